/*
 * Builds levels for tests from a random generator, so the same generator state gives the same
 * level. A plain level is filled cell by cell with colours that make no match. The random one then
 * scatters special tiles and jelly over it, may add changes of gravity, and ends with a quest.
 */
#include "support/board/RandomLevel.h"

#include <numeric>

#include "support/board/TextGrid.h"

namespace Tumbo::Testing {
namespace {

// Whether the colour would complete a line or a square with the cells laid before this one.
bool WouldMatch(const TileGrid& tiles, Pos2D p, int color) {
    // Looks only towards lower x and y, so those cells must be laid first. The square needs the
    // colour of both direct neighbours.
    const auto same = [&](int dx, int dy) {
        const TileElement* tile = tiles.GetTile(p + Pos2D{dx, dy});
        return tile && tile->basicElement == color;
    };
    return (same(-1, 0) && same(-2, 0)) || (same(0, -1) && same(0, -2)) || (same(-1, 0) && same(0, -1) && same(-1, -1));
}

void AddQuest(RandomGenerator& random, LevelData& level) {
    using enum ElementType;
    // The upper end of `Range` is excluded, so this picks one of four quest types.
    switch (const auto type = static_cast<QuestObjectiveType>(random.Range(0, 4))) {
    case QuestObjectiveType::Match_Elements: return SetQuest(level, type, {{Basic, 60, 0}, {Blocker_Spreading, 3, -1}});
    case QuestObjectiveType::Remove_All_Of_Type:
        return SetQuest(level, type, {{Blocker_Simple, 0, -1}, {Blocker_Alt_Spreading, 0, -1}, {Blocker_Lock, 0, 1}});
    case QuestObjectiveType::Move_To_Bottom: return SetQuest(level, type, {{Quest_Tile, 6, -1}});
    case QuestObjectiveType::Remove_Jelly: return SetQuest(level, type);
    }
}

} // namespace

std::shared_ptr<LevelData> PlainLevel(RandomGenerator& random, Pos2D size, int colorCount) {
    auto level = MakeLevel(".");
    level->colors.resize(colorCount);
    std::iota(level->colors.begin(), level->colors.end(), 0);
    level->tileMap = TileGrid(size);
    level->jellyMap = JellyGrid(size);
    for (const Pos2D p : level->tileMap.Cells()) {
        int color = random.Range(0, colorCount);
        // At most two colours can be ruled out, that of the neighbour on the left and that of the
        // one below, so three colours are enough for this loop to end.
        while (WouldMatch(level->tileMap, p, color))
            color = (color + 1) % colorCount;
        level->tileMap[p] = TileElement(ElementType::Basic, color);
    }
    SpawnFromTop(*level);
    return level;
}

std::shared_ptr<LevelData> RandomLevel(RandomGenerator& random) {
    // Sides run from 4 to 12 cells, and the plain level gets 4 to 6 colours.
    const Pos2D size{random.Range(4, 13), random.Range(4, 13)};
    auto level = PlainLevel(random, size, random.Range(4, 7));
    for (int& weight : level->colorSpawnChances)
        weight = random.Range(0, 3);

    // A symbol that is repeated here is drawn more often.
    const TileGrid features = ParseGrid("###..-|*%@V1236ABCSTNMMQQ");
    // Between 0 and 34 percent of the cells, on average, are replaced.
    const int featurePercent = random.Range(0, 35);
    for (const Pos2D p : level->tileMap.Cells()) {
        if (random.Range(0, 100) < featurePercent)
            level->tileMap[p] = features[{random.Range(0, features.Size().x), 0}];
        if (level->tileMap[p])
            level->jellyMap[p] = random.Range(0, 3);
    }

    // Half of the levels change gravity, and these need spawn points on the other sides as well.
    if (random.Range(0, 2) == 0) {
        for (const auto direction : {GravityDirection::Left, GravityDirection::Up, GravityDirection::Right})
            SpawnFromTop(*level, direction);
        // Turns rise by 1 to 3 and stay below 8, for example 0, 3, 4, 7, so no turn has two
        // changes.
        for (int turn = 0; turn < 8; turn += random.Range(1, 4))
            level->gravityChange.push_back({turn, static_cast<GravityDirection>(random.Range(0, 4))});
    }
    AddQuest(random, *level);
    return level;
}

} // namespace Tumbo::Testing
