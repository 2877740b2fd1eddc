#pragma once

#include "engine/core/Math.h"
#include "state/content/ContentJson.h"

namespace Tumbo {

/// A place on a map. Despite the names the numbers are map units: latitude is x and longitude is y, from the bottom
/// left of a map as large as the world's. Places on an area's map are measured about the same centre.
struct GPS {
    static inline const Vec2 kWorldMapSize{3072, 2048};

    GPS() = default;
    explicit GPS(const GpsJSON& json) : Longitude(json.lon), Latitude(json.lat) {}

    Vec2 GetLonLatPosition() const { return {Latitude, Longitude}; }
    /// From -0.5 to 0.5 across the map.
    Vec2 GetNormalizedPosition() const { return GetPosition() / kWorldMapSize; }
    /// From the map's centre.
    Vec2 GetPosition() const { return GetLonLatPosition() - kWorldMapSize / 2.f; }

    float Longitude = 0;
    float Latitude = 0;
};

struct GPSRect {
    Vec2 GetDiagonal() const {
        return LowLeftCornerPosition.GetLonLatPosition() - UpperRightCornerPosition.GetLonLatPosition();
    }

    GPS LowLeftCornerPosition;
    GPS LowRightCornerPosition;
    GPS UpperLeftCornerPosition;
    GPS UpperRightCornerPosition;
};

} // namespace Tumbo
