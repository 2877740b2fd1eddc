/*
 * Turns the points of the places file into positions with the origin in the middle and y upwards.
 * A level takes its place from its hub's path when that is long enough, and from a computed grid
 * otherwise, so every level has a place even without the file.
 */
#include "meta/maps/Places.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"

namespace Tumbo::Places {

const Json& All() {
    static PerRun<Json> places{[] {
        Json read = Resources::ReadJson(kFile);
        if (!read.is_object()) {
            Log::Error("[Places] {} holds no object, so the maps show without their scenery", kFile);
            read = Json::object();
        }
        return read;
    }};
    return *places;
}

Vec2 FromMiddle(const Json& point, Vec2 pictureSize) {
    // In a picture of 1000 by 800, the point (100, 100) becomes (-400, 300).
    return {point.at(0).get<float>() - pictureSize.x / 2, pictureSize.y / 2 - point.at(1).get<float>()};
}

Vec2 OfLevel(std::string_view hubId, int index, int levelCount) {
    const Json* hubs = FindMember(All(), "hubs");
    if (const Json* hub = hubs ? FindMember(*hubs, hubId) : nullptr)
        if (const Json* path = FindMember(*hub, "levels"); path && path->is_array() && levelCount <= std::ssize(*path))
            try {
                return FromMiddle(path->at(static_cast<std::size_t>(index)), kScreenSize);
            } catch (const Json::exception& fault) {
                Log::Error("[Places] Level {} of the hub \"{}\" in {} could not be read, so it stands in a row: {}",
                           index + 1, hubId, kFile, fault.what());
            }

    constexpr int kPerRow = 5;
    constexpr Vec2 kFirst{-270, -430}, kStep{135, 130};
    const int row = index / kPerRow, along = index % kPerRow;
    // Every other row runs backwards, so the path winds upwards without a jump. Index 4 stands at
    // (270, -430), and index 5, the first of row 1, right above it at (270, -300).
    return kFirst + kStep * Vec2(row % 2 == 0 ? along : kPerRow - 1 - along, row);
}

} // namespace Tumbo::Places
