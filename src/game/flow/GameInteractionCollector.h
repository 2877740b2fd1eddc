#pragma once

#include "state/GameEventManager.h"

#include <vector>

namespace Tumbo {
namespace Backend {

/// What the player did in one level. Times are those of `Interaction::TicksNow`.
struct MovesData {
    std::int64_t StartTimeTick = 0;
    std::int64_t EndTimeTick = 0; ///< 0 until the level ends.
    int RandomSeed = 0;
    /// Copies of the record share these two. Both are null until a level has started.
    std::shared_ptr<std::vector<Interaction>> Moves;
    std::shared_ptr<const std::vector<BoosterType>> Boosters;
};

} // namespace Backend

/// Keeps the record of the level that started last, in memory only. It lasts for the run.
class GameInteractionCollector : public SingletonPersistent<GameInteractionCollector> {
public:
    /// Only the first call counts.
    void Initialize();
    /// A lost level goes on, with moves or time that the player bought.
    void ResumePlay() { Record(Interaction::Now(InteractionType::ResumeLevel)); }
    Backend::MovesData GetLastMoveData() const { return moves; }

private:
    void GameStarted(GameEventManager::Sender sender, const GameStatePtr& e);
    void InGameInteraction(GameEventManager::Sender sender, const GameEventManager::InteractionEvent& e);
    void GameComplete(GameEventManager::Sender sender, const GameStatePtr& e);
    void Record(const Interaction& interaction);

    Backend::MovesData moves;
    std::vector<BoosterType> SelectedBoosters;
    bool initialized = false;
};

} // namespace Tumbo
