#pragma once

#include <memory>
#include <vector>

#include "board/model/Grid.h"
#include "engine/core/Event.h"

namespace Tumbo {

/// One goal of a quest: so many of a kind of element.
struct Objective {
    ElementType element = ElementType::Basic;
    int basicColor = kNoColor; ///< compared for basic elements and locks only
    int amountGoal = 0;
    int amountCollected = 0;

    Objective() = default;
    Objective(ElementType type, int amount, int color) : element(type), basicColor(color), amountGoal(amount) {}

    bool IsSameType(const TileElement& tile) const;
    /// Counts a removed element, up to the goal; of a blocker only the last layer. False when it does not count.
    bool TryReduceAmountToGet(const TileElement& tile);
    bool TryIncreaseAmountGoal(const TileElement& tile);
    int GetAmountLeft() const { return amountGoal - amountCollected; }
};

/// What must be done to win a level. The level's record owns it and shares it with the panels that show it.
/// Its counters follow the animation, not the rules: they move when the records of a move are played.
class QuestObjective {
public:
    QuestObjective(QuestObjectiveType type, std::vector<Objective> goals)
        : questType(type), objectives(std::move(goals)) {}

    QuestObjectiveType questType;
    std::vector<Objective> objectives;
    /// The quest, the element that was collected (or null) and its cell.
    Event<const QuestObjective&, const TileElement*, Pos2D> questObjectiveChanged;

    /// The quest of the level being played. Never null: before the first level it is a quest without objectives.
    static std::shared_ptr<QuestObjective> GetCurrentQuest();
    static void SetCurrentQuest(std::shared_ptr<QuestObjective> quest);
    static void SetCurrentQuest(QuestObjectiveType type, std::vector<Objective> goals);

    /// Each objective's colour, in order.
    std::vector<int> GetObjectiveElementIndices() const;

    /// Whether removing the element is of interest to any objective.
    bool MatchElement(const TileElement& element) const;
    /// Whether the element is collected by reaching the floor.
    bool ElementAtBottom(const TileElement& element) const;
    /// True when the board holds exactly the quest tiles still to be collected, so that no more need to come.
    bool HasRemovedAllQuestItems(const TileGrid& tiles) const;

    /// The three ways to win; each is false for the kinds of quest that it does not apply to.
    bool QuestCompleted() const;
    bool HasRemovedAllElements(const TileGrid& tiles) const;
    /// Jelly under a hole can never go, so it does not count, just as it is left out of the jelly goal.
    bool HasRemovedAllJelly(const TileGrid& tiles, const JellyGrid& jelly) const;

    /// Counts one removed element (or, in a jelly quest, one layer of jelly). `element` may be null.
    void CollectedTile(const TileElement* element, Pos2D position);
    /// A blocker has spread: a goal that counts its kind grows.
    void SpawnedTile(const TileElement& element);
};

} // namespace Tumbo
