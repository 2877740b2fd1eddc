#pragma once

#include "engine/core/Math.h"
#include "engine/io/JsonFwd.h"

#include <string_view>

/// Where things stand in the pictures of the maps and hubs, as assets/data/places.json has it.
namespace Tumbo::Places {

inline constexpr std::string_view kFile = "data/places.json";

/// The whole file, or an empty object when it cannot be read. Its points are measured from a picture's top left corner,
/// with y downwards.
const Json& All();
/// One of its points, from the middle of a picture of that size and with y upwards.
Vec2 FromMiddle(const Json& point, Vec2 pictureSize);
/// From the middle of the screen. A hub without a path of that length has its levels in rows.
Vec2 OfLevel(std::string_view hubId, int index, int levelCount);

} // namespace Tumbo::Places
