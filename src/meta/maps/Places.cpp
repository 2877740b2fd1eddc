#include "meta/maps/Places.h"

#include "engine/core/PerRun.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"

namespace Tumbo::Places {

const Json& All() {
    static PerRun<Json> places{[] { return Resources::ReadJson("data/places.json"); }};
    return *places;
}

Vec2 FromMiddle(const Json& point, Vec2 pictureSize) {
    return {point.at(0).get<float>() - pictureSize.x / 2, pictureSize.y / 2 - point.at(1).get<float>()};
}

Vec2 OfLevel(std::string_view hubId, int index, int levelCount) {
    if (const Json* hub = FindMember(Member(All(), "hubs"), hubId))
        if (const Json& path = Member(*hub, "levels"); levelCount <= std::ssize(path))
            return FromMiddle(path.at(static_cast<std::size_t>(index)), kScreenSize);

    constexpr int kPerRow = 5;
    constexpr Vec2 kFirst{-270, -430}, kStep{135, 130};
    const int row = index / kPerRow, along = index % kPerRow;
    return kFirst + kStep * Vec2(row % 2 == 0 ? along : kPerRow - 1 - along, row);
}

} // namespace Tumbo::Places
