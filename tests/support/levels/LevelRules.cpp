/*
 * Checks a tuned level against a table of rules and returns a sentence for each one that it
 * breaks. FindBrokenRules goes through the whole table in order and does not stop at the first
 * breach, so a level can collect several. The checks only read the level, and those that look at
 * single cells mostly share EveryCell. The quest objective and the goal acts must be set
 * beforehand, because the checks read both.
 */
#include "support/levels/LevelRules.h"

#include <algorithm>

#include "board/rules/Hints.h"
#include "support/levels/LevelBuilder.h"
#include "support/levels/LevelTuning.h"

namespace Tumbo::Testing {
namespace {

using enum QuestObjectiveType;
using TileGravity::GetDirectionPos2D;

constexpr int kMaxSide = 12;
constexpr int kMinColors = 4;
constexpr int kMaxJellyLayers = 2;
constexpr int kMaxObjectives = 3;

// Holes have no tile and are passed over, so a test can rely on a tile at its position. The first
// failure ends the walk, and a board without tiles passes.
template <typename Test>
bool EveryCell(const LevelData& level, Test test) {
    for (const Pos2D p : level.tileMap.Cells())
        if (level.tileMap[p] && !test(p, *level.tileMap[p]))
            return false;
    return true;
}

bool IsInPlay(const LevelData& level, int color) {
    return std::ranges::count(level.colors, color) > 0;
}

bool IsWrittenOut(const LevelData& level) {
    return EveryCell(level, [&](Pos2D, const TileElement& tile) {
        return !tile.IsEmpty() && (!tile.IsAbleToMatchPattern() || IsInPlay(level, tile.basicElement));
    });
}

bool CanMatchEverywhere(const LevelData& level) {
    return EveryCell(level, [&](Pos2D p, const TileElement&) {
        const auto has = [&](Pos2D offset) { return !level.tileMap.IsTileInvalid(p + offset); };
        return std::ranges::any_of(std::array{Pos2D::up, Pos2D::right, Pos2D::down, Pos2D::left}, [&](Pos2D step) {
            // A match here is three in a row, with p at an end or in the middle, or a two by two
            // square. The side turns along with the step, so the four squares around p are all
            // tried: step (1, 0) gives side (0, -1), and step (0, -1) gives side (-1, 0).
            const Pos2D side{step.y, -step.x};
            return has(step) && (has(step * 2) || has(-step) || (has(side) && has(step + side)));
        });
    });
}

bool RefillsEverywhere(const LevelData& level) {
    return std::ranges::all_of(GravityDirectionsOf(level), [&](GravityDirection gravity) {
        return EveryCell(level, [&](Pos2D p, const TileElement&) {
            // Only the first cell of a run, whose neighbour against gravity is a hole or off the
            // board, has to be a spawn cell. This must hold for each direction that gravity takes.
            return level.tileMap.GetTile(p - GetDirectionPos2D(gravity)) || level.spawnLocations.Spawns(p, gravity);
        });
    });
}

bool HasSoundJelly(const LevelData& level) {
    for (const Pos2D p : level.tileMap.Cells())
        if (level.jellyMap[p] > (level.tileMap[p] ? kMaxJellyLayers : 0))
            return false;
    return (level.GetAmountOfJelly() > 0) == (level.questObjective->questType == Remove_Jelly);
}

bool HasSoundObjectives(const LevelData& level) {
    const QuestObjective& quest = *level.questObjective;
    if (quest.questType == Remove_Jelly)
        return quest.objectives.empty();

    // With 6 bricks on the board, a quest to clear them must ask for exactly 6, while one to
    // collect them may ask for 1 to 6. Basic tiles just need a colour in play. A delivery needs at
    // least one quest tile on the board and may ask for more than are there.
    const auto isWithinReach = [&](const Objective& goal) {
        const int onBoard = level.GetAmountOfElement(goal.element, goal.basicColor);
        if (quest.questType == Remove_All_Of_Type)
            return goal.amountGoal == onBoard;
        if (quest.questType == Move_To_Bottom)
            return goal.element == ElementType::Quest_Tile && onBoard > 0 && onBoard <= goal.amountGoal;
        return goal.element == ElementType::Basic ? IsInPlay(level, goal.basicColor) : goal.amountGoal <= onBoard;
    };
    return !quest.objectives.empty() && quest.objectives.size() <= kMaxObjectives &&
           std::ranges::all_of(quest.objectives,
                               [&](const Objective& goal) { return goal.amountGoal > 0 && isWithinReach(goal); });
}

bool ReachesFloor(const LevelData& level, Pos2D start) {
    return std::ranges::any_of(GravityDirectionsOf(level), [&](GravityDirection gravity) {
        Pos2D p = start;
        // The walk ends at the first position without a tile. Off the board, that is the floor;
        // inside it, a hole, which rules out this direction. One direction that works is enough.
        while (level.tileMap.GetTile(p))
            p.Add(GetDirectionPos2D(gravity));
        return !level.tileMap.Contains(p);
    });
}

/// Quest tiles beyond those on the board may enter at any spawn cell.
bool CanDeliver(const LevelData& level) {
    const QuestObjective& quest = *level.questObjective;
    const bool moreWillCome = quest.questType == Move_To_Bottom && !quest.HasRemovedAllQuestItems(level.tileMap);
    return EveryCell(level, [&](Pos2D p, const TileElement& tile) {
        return !(tile.IsQuestElement() || (moreWillCome && level.spawnLocations.Find(p))) || ReachesFloor(level, p);
    });
}

bool LocksShowTheirTile(const LevelData& level) {
    return EveryCell(level, [](Pos2D, const TileElement& tile) {
        return tile.elementType != ElementType::Blocker_Lock ||
               (tile.elementInside && *tile.elementInside == TileElement(ElementType::Basic, tile.basicElement));
    });
}

bool HasDescendingActs(const LevelData& level) {
    const auto& acts = level.goalActs;
    // The order is the limit, the two-star threshold and the three-star threshold: 60, 45, 36
    // passes, and 60, 60, 36 fails.
    return acts.size() == 3 && acts[0] > acts[1] && acts[1] > acts[2] && acts[2] > 0;
}

// No check keeps any state, so plain function pointers do: lambdas without captures convert to
// them, and the table can be constexpr.
struct Rule {
    const char* breach;
    bool (*holds)(const LevelData&);
};

constexpr Rule kRules[] = {
    {"it is too large",
     [](const LevelData& level) { return level.tileMap.Size().MagnitudeOfLongestAxis() <= kMaxSide; }},
    {"it has too few colours", [](const LevelData& level) { return level.colors.size() >= kMinColors; }},
    {"a cell is empty or of a colour that is not in play", IsWrittenOut},
    {"it starts with a match",
     [](const LevelData& level) { return PatternCheck::FindPatterns(level.tileMap).empty(); }},
    {"it has no first move", [](const LevelData& level) { return !PatternCheck::FindHints(level.tileMap).empty(); }},
    {"a cell can be part of no match", CanMatchEverywhere},
    {"a run of cells has no spawn cell", RefillsEverywhere},
    {"its jelly is too thick, under a hole or at odds with its quest", HasSoundJelly},
    {"its objectives are miscounted or out of reach", HasSoundObjectives},
    {"a quest tile cannot reach the floor", CanDeliver},
    {"a lock differs from the tile inside", LocksShowTheirTile},
    {"its goal acts are not three descending numbers", HasDescendingActs},
    {"it is too short or too long",
     [](const LevelData& level) { return MoveLimit(level) >= kMinMoves && MoveLimit(level) <= kMaxMoves; }},
};

} // namespace

std::vector<std::string> FindBrokenRules(const LevelData& level) {
    std::vector<std::string> breaches;
    for (const Rule& rule : kRules)
        if (!rule.holds(level))
            breaches.emplace_back(rule.breach);
    return breaches;
}

} // namespace Tumbo::Testing
