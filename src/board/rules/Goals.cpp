/*
 * Prepares a level for play and tells whether its quest is won. TakeLevel fills in what the level
 * data leaves open, in place, and hands the level to the board as its last step, since the steps
 * before still use the pointer.
 */
#include "board/rules/Goals.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Tumbo::Rules {
namespace {

// Every colour in play must be able to come.
void CompleteWeights(LevelData& level) {
    // Missing weights start at 0 and colours in play are raised to at least 1; larger weights
    // stay. Colours outside the table are passed over.
    auto& weights = level.colorSpawnChances;
    if (weights.empty())
        weights.assign(kBasicColorCount, 0);
    for (const int color : level.colors)
        if (color >= 0 && color < std::ssize(weights))
            weights[color] = std::max(weights[color], 1);
}

// Removal goals are overwritten with counts from the layout, while the jelly goal is appended as a
// new objective.
void CountGoals(const LevelData& level, QuestObjective& quest) {
    if (quest.questType == QuestObjectiveType::Remove_All_Of_Type)
        for (Objective& objective : quest.objectives)
            objective.amountGoal = level.GetAmountOfElement(objective.element, objective.basicColor);
    if (quest.questType == QuestObjectiveType::Remove_Jelly)
        quest.objectives.emplace_back(ElementType::Basic, level.GetAmountOfJelly(), kNoColor);
}

} // namespace

void TakeLevel(BoardState& board, std::shared_ptr<LevelData> level) {
    CompleteWeights(*level);
    // The acts are swapped for three zeros and put back only if valid, so goalActs.front() exists
    // even after a bad goal.
    SetLevelGoal(*level, std::exchange(level->goalActs, std::vector<int>(kGoalActCount)));
    CountGoals(*level, *level->questObjective);
    // If several changes name turn 0, the last one counts.
    for (const TileGravityChange& change : level->gravityChange)
        if (change.turn == 0)
            board.gravDir = change.direction;
    board.level = std::move(level);
}

void SetLevelGoal(LevelData& level, std::span<const int> acts) {
    if (acts.size() == kGoalActCount)
        level.goalActs = std::vector<int>(acts.begin(), acts.end());
    else if (acts.empty())
        Log::Error("[TileMap] Invalid level goal! == null");
    else
        Log::Error("[TileMap] Invalid level goal! Should be precisely 3 values (but got {})", acts.size());
}

bool IsQuestWon(const LevelData& level) {
    const QuestObjective& quest = *level.questObjective;
    // Any one of the three tests is enough.
    return quest.QuestCompleted() || quest.HasRemovedAllElements(level.tileMap) ||
           quest.HasRemovedAllJelly(level.tileMap, level.jellyMap);
}

} // namespace Tumbo::Rules
