/*
 * Keeps the goals of the level being played and decides when they are met. Removed elements come
 * in through CollectedTile and spread blockers through SpawnedTile; both move the counters of the
 * objectives and then raise questObjectiveChanged. QuestCompleted judges by those counters, while
 * the other win tests scan the board itself. The current quest is handed out as a shared pointer,
 * so whoever kept one still holds the old quest after SetCurrentQuest.
 */
#include "board/level/QuestObjective.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace Tumbo {
namespace {

PerRun<std::shared_ptr<QuestObjective>> currentQuest;

// Elements on the board that pass the test, those locked inside others included.
template <typename Test>
int CountElements(const TileGrid& tiles, Test test) {
    int count = 0;
    for (const auto& tile : tiles) {
        if (!tile || tile->IsEmpty())
            continue;
        if (test(*tile))
            ++count;
        // A holder and its content are tested separately, so a lock with a matching element inside
        // can add 2 for one cell.
        if (tile->elementInside && test(*tile->elementInside))
            ++count;
    }
    return count;
}

} // namespace

bool Objective::IsSameType(const TileElement& tile) const {
    if (tile.elementType != element)
        return false;
    // Other kinds match by type alone: a Quest_Tile counts whatever its colour field holds, while
    // a basic element of colour 2 fails a goal for colour 3.
    const bool hasColor = tile.IsBasicElement() || tile.elementType == ElementType::Blocker_Lock;
    return !hasColor || tile.basicElement == basicColor;
}

bool Objective::TryReduceAmountToGet(const TileElement& tile) {
    if (!IsSameType(tile) || (tile.IsBlocker() && tile.layers > 1))
        return false;
    // A full goal still returns true, so at 10 of 10 the counter stays put but CollectedTile
    // raises the event all the same.
    if (amountCollected < amountGoal)
        ++amountCollected;
    return true;
}

bool Objective::TryIncreaseAmountGoal(const TileElement& tile) {
    if (!IsSameType(tile))
        return false;
    ++amountGoal;
    return true;
}

std::shared_ptr<QuestObjective> QuestObjective::GetCurrentQuest() {
    if (!*currentQuest)
        SetCurrentQuest(QuestObjectiveType::Match_Elements, {});
    return *currentQuest;
}

void QuestObjective::SetCurrentQuest(std::shared_ptr<QuestObjective> quest) {
    *currentQuest = std::move(quest);
}

void QuestObjective::SetCurrentQuest(QuestObjectiveType type, std::vector<Objective> goals) {
    SetCurrentQuest(std::make_shared<QuestObjective>(type, std::move(goals)));
}

std::vector<int> QuestObjective::GetObjectiveElementIndices() const {
    std::vector<int> colors(objectives.size());
    std::ranges::transform(objectives, colors.begin(), &Objective::basicColor);
    return colors;
}

bool QuestObjective::MatchElement(const TileElement& element) const {
    return std::ranges::any_of(objectives, [&](const Objective& objective) { return objective.IsSameType(element); });
}

bool QuestObjective::ElementAtBottom(const TileElement& element) const {
    return questType == QuestObjectiveType::Move_To_Bottom && MatchElement(element);
}

bool QuestObjective::HasRemovedAllQuestItems(const TileGrid& tiles) const {
    // The first Quest_Tile objective sets the number expected: with a goal of 3 and 1 collected,
    // exactly 2 must be on the board. Without such an objective the board must hold none.
    const auto objective = std::ranges::find(objectives, ElementType::Quest_Tile, &Objective::element);
    const bool needsAny = questType == QuestObjectiveType::Move_To_Bottom && objective != objectives.end();
    const int onBoard =
        CountElements(tiles, [](const TileElement& tile) { return tile.elementType == ElementType::Quest_Tile; });
    return onBoard == (needsAny ? objective->GetAmountLeft() : 0);
}

bool QuestObjective::QuestCompleted() const {
    if (questType != QuestObjectiveType::Match_Elements && questType != QuestObjectiveType::Move_To_Bottom)
        return false;
    // An empty list of objectives counts as completed, because all_of is true when there is
    // nothing to test.
    return std::ranges::all_of(objectives, [](const Objective& objective) { return objective.GetAmountLeft() <= 0; });
}

bool QuestObjective::HasRemovedAllElements(const TileGrid& tiles) const {
    if (questType != QuestObjectiveType::Remove_All_Of_Type)
        return false;
    // An empty grid would otherwise count 0 matching elements and pass as a win.
    if (tiles.Size() == Pos2D::zero) {
        Log::Error("[QuestObjective] TileMap is null??");
        return false;
    }
    return CountElements(tiles, [this](const TileElement& tile) { return MatchElement(tile); }) == 0;
}

bool QuestObjective::HasRemovedAllJelly(const TileGrid& tiles, const JellyGrid& jelly) const {
    if (questType != QuestObjectiveType::Remove_Jelly)
        return false;
    // Both grids are indexed by the same position, so the jelly grid must cover each cell of the
    // board.
    for (const Pos2D p : tiles.Cells())
        if (tiles[p] && jelly[p] > 0)
            return false;
    return true;
}

void QuestObjective::CollectedTile(const TileElement* element, Pos2D position) {
    if (questType == QuestObjectiveType::Remove_Jelly) {
        if (objectives.empty())
            return;
        ++objectives.front().amountCollected;
        questObjectiveChanged(*this, element, position);
        return;
    }
    // The loop does not stop at the first match: one element can count for several objectives,
    // with one event for each, raised after its counter has moved.
    for (Objective& objective : objectives)
        if (element && objective.TryReduceAmountToGet(*element))
            questObjectiveChanged(*this, element, position);
}

void QuestObjective::SpawnedTile(const TileElement& element) {
    if (questType == QuestObjectiveType::Remove_Jelly)
        return;
    // With 3 of 5 collected, a spawned element makes the goal 6 and the amount left 3. Listeners
    // get a null element, as nothing was collected.
    for (Objective& objective : objectives)
        if (objective.TryIncreaseAmountGoal(element))
            questObjectiveChanged(*this, nullptr, Pos2D::zero);
}

} // namespace Tumbo
