/*
 * Turns the game's events into the record of one level. The start event makes a fresh record with
 * the seed and the boosters, interactions are appended as they come, and the end event adds a
 * closing entry and the end time. Initialize has to run before a level starts, or that start is
 * missed and Record drops what follows.
 */
#include "game/flow/GameInteractionCollector.h"

#include "state/GameData.h"

namespace Tumbo {

void GameInteractionCollector::Initialize() {
    // A second subscription would enter each interaction twice.
    if (std::exchange(initialized, true))
        return;
    GameEventManager& bus = *GameEventManager::Instance();
    bus.IngameInteractionEvent.Add(this, &GameInteractionCollector::InGameInteraction);
    bus.GameStartedEvent.Add(this, &GameInteractionCollector::GameStarted);
    bus.GameCompletedEvent.Add(this, &GameInteractionCollector::GameComplete);
    GameData::ActivatedBoostersModified->Add(
        this, [this](const std::vector<BoosterType>& boosters) { SelectedBoosters = boosters; });
}

void GameInteractionCollector::GameStarted(GameEventManager::Sender /*sender*/, const GameStatePtr& e) {
    // New lists are made instead of clearing the old ones, so a copy handed out earlier keeps its
    // own level's moves. The boosters are copied because the choice is emptied soon after the
    // start.
    moves = {.StartTimeTick = Interaction::TicksNow(),
             .RandomSeed = e->GameSeed,
             .Moves = std::make_shared<std::vector<Interaction>>(),
             .Boosters = std::make_shared<std::vector<BoosterType>>(SelectedBoosters)};
}

void GameInteractionCollector::InGameInteraction(GameEventManager::Sender /*sender*/,
                                                 const GameEventManager::InteractionEvent& e) {
    Record(e.Interact);
}

void GameInteractionCollector::GameComplete(GameEventManager::Sender /*sender*/, const GameStatePtr& e) {
    if (!moves.Moves)
        return;
    Interaction end = Interaction::Now(InteractionType::GameOver);
    end.Won = e->LevelWon;
    Record(end);
    moves.EndTimeTick = end.DateTimeTick;
}

void GameInteractionCollector::Record(const Interaction& interaction) {
    if (moves.Moves)
        moves.Moves->push_back(interaction);
}

} // namespace Tumbo
