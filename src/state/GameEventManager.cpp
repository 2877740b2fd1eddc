/*
 * Turns calls from the parts of a level into events. Starts and ends pass on a shared record and
 * remember it, while moves, powerups, boosters and pauses are built as time-stamped interactions
 * that go out through Raise. Skipping a level and starting the next challenge need an earlier
 * GameCompleted, whose record they send again.
 */
#include "state/GameEventManager.h"

#include <stdexcept>

namespace Tumbo {
namespace {

Interaction Move(InteractionType type, GridPosition from, GridPosition to) {
    Interaction interaction = Interaction::Now(type);
    interaction.MoveFrom = from;
    interaction.MoveTo = to;
    return interaction;
}

} // namespace

// The record is kept before the event goes out, so a handler can already read it from
// `LastGameStartEvent`.
void GameEventManager::GameStarted(Sender caller, GameStatePtr e) {
    LastGameStartEvent = e;
    GameStartedEvent(caller, e);
}

void GameEventManager::GameCompleted(Sender caller, GameStatePtr e) {
    lastGameCompleteEvent = e;
    GameCompletedEvent(caller, e);
}

GameStatePtr GameEventManager::LastCompleted() const {
    if (!lastGameCompleteEvent)
        throw std::logic_error("No level has ended yet");
    return lastGameCompleteEvent;
}

void GameEventManager::StartNextChallenge(Sender caller) {
    ChallengeCompletedEvent(caller, LastCompleted());
}

// Marks the shared record itself as won before the handlers run, so a later StartNextChallenge
// passes on the same, now won, record.
void GameEventManager::LevelSkipped(Sender caller) {
    const GameStatePtr skipped = LastCompleted();
    skipped->LevelWon = true;
    LevelSkippedEvent(caller, skipped);
}

void GameEventManager::TilesSwapped(int tile1_x, int tile1_y, int tile2_x, int tile2_y) {
    Raise(Move(InteractionType::BasicMove, {tile1_x, tile1_y}, {tile2_x, tile2_y}));
}

// Start and end are the same cell, since the tile is set off where it stands.
void GameEventManager::ExecuteAdvanced(int pos_x, int pos_y, ElementType elementType) {
    Interaction interaction = Move(InteractionType::Advanced, {pos_x, pos_y}, {pos_x, pos_y});
    interaction.Advanced = elementType;
    Raise(interaction);
}

void GameEventManager::ExecuteHyperAdvanced(int tile1_x, int tile1_y, int tile2_x, int tile2_y, HyperAdvanced type) {
    Interaction interaction = Move(InteractionType::HyperAdvanced, {tile1_x, tile1_y}, {tile2_x, tile2_y});
    interaction.HyperAdvanced = type;
    Raise(interaction);
}

void GameEventManager::PauseGame(bool paused) {
    Raise(Interaction::Now(paused ? InteractionType::PauseGame : InteractionType::UnPauseGame));
}

// Clicks after the second are ignored. A position without a click stays empty, which tells it
// apart from cell 0, 0.
void GameEventManager::UsePowerup(PowerupType powerupUsed, const std::vector<Pos2D>& powerupClicks) {
    Interaction interaction = Interaction::Now(InteractionType::UsePowerup);
    interaction.Powerup = powerupUsed;
    if (!powerupClicks.empty())
        interaction.MoveFrom = {powerupClicks[0].x, powerupClicks[0].y};
    if (powerupClicks.size() > 1)
        interaction.MoveTo = {powerupClicks[1].x, powerupClicks[1].y};
    Raise(interaction);
}

void GameEventManager::UseBooster(BoosterType boosterUsed) {
    Interaction interaction = Interaction::Now(InteractionType::UseBooster);
    interaction.Booster = boosterUsed;
    Raise(interaction);
}

void GameEventManager::BoosterPowerupAnimationOver() {
    InteractionAnimationDoneEvent(this, nullptr);
}

} // namespace Tumbo
