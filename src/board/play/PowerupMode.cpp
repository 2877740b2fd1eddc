/*
 * Collects cells for the chosen power-up and runs its effect as soon as there are enough.
 * StartUsePowerup opens the mode, PowerupClickTile fills the list, and ExecutePowerup closes the
 * mode before applying the effect. The double-decker goes straight to the last step. Markers
 * outlive the use for a while, and a routine on the owner takes them down.
 */
#include "board/play/PowerupMode.h"

#include "board/TileMap.h"
#include "board/rules/Powerups.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"

namespace Tumbo {
namespace {

// The beefeater marks its cells with the second half of the indicators, other power-ups with the
// first.
constexpr int kIndicatorsPerKind = RecordPlayer::kIndicatorCount / 2;
constexpr float kIndicatorZ = -3.f;
constexpr float kIndicatorLingerSeconds = 3.f;

} // namespace

bool PowerupMode::StartUsePowerup(PowerupType powerup) {
    if (player.IsAnimating())
        return false;

    powerupClicks.clear();
    TurnOffPowerupIndicators();
    powerupUsed = powerup;
    if (powerup == PowerupType::doubleDecker)
        ExecutePowerup();
    else
        isUsingAPowerup = true;
    return true;
}

void PowerupMode::PowerupClickTile(Pos2D p) {
    const TileElement* tile = board.Tiles().GetTile(p);
    if (!isUsingAPowerup || player.IsAnimating() || !tile)
        return;
    if (powerupUsed == PowerupType::raven && tile->elementType == ElementType::Quest_Tile)
        return;

    host.PlaySound("Menu_Click", 0.f);
    // Nothing erased means the cell was not picked yet. A second click on the same cell takes it
    // back, so the beefeater's two cells always differ.
    if (std::erase(powerupClicks, p) == 0)
        powerupClicks.push_back(p);
    // Comes before the execution so that the last cell picked gets its marker too.
    UpdateIndicators();

    if (powerupUsed != PowerupType::beefeater && powerupUsed != PowerupType::raven)
        Log::Error("[TileMap] Invalid PowerupType: {}", EnumName(powerupUsed));
    else if (powerupClicks.size() >= (powerupUsed == PowerupType::beefeater ? 2 : 1))
        ExecutePowerup();
}

void PowerupMode::CancelPowerup() {
    powerupClicks.clear();
    isUsingAPowerup = false;
    TurnOffPowerupIndicators();
}

void PowerupMode::ExecutePowerup() {
    // Copies, because whoever hears of the use may cancel or start a power-up.
    const PowerupType powerup = powerupUsed;
    const std::vector<Pos2D> cells = powerupClicks;

    host.SendEvent("EvtUsePowerUp", {{"powerupType", EnumName(powerup)}});
    owner.StartRoutine(DelayedTurnOffIndicators(kIndicatorLingerSeconds));
    // Cleared before the effect and the notifications; doing it at the end would switch off a
    // power-up that a listener had just started.
    isUsingAPowerup = false;
    // Without any cells, as for the double-decker, the zero position stands in.
    player.PowerupMove({cells.empty() ? std::vector{Pos2D::zero} : cells, powerup});

    switch (powerup) {
    case PowerupType::beefeater: Rules::ExecuteBeefeater(board, cells.at(0), cells.at(1)); break;
    case PowerupType::raven: Rules::ExecuteRaven(board, cells.at(0)); break;
    case PowerupType::doubleDecker: ExecuteDoubleDecker(); break;
    default: Log::Error("[TileMap] ExecutePowerup - non-existing PowerupType: {}", EnumName(powerup));
    }
    host.UsePowerup(powerup, cells);
    (*TileMap::powerupCanceled)();
}

// The star thresholds move up with the limit.
void PowerupMode::ExecuteDoubleDecker() {
    for (int& acts : board.level->goalActs) {
        if (board.level->levelGoalType == LevelGoalType::Time) {
            // Sends no event here: the running countdown reports the time left once it sees a
            // changed value.
            acts += host.DoubleDeckerTime();
        } else {
            acts += host.DoubleDeckerMoves();
            (*TileMap::goalActionsChanged)(LevelGoalType::Turns, board.GetTurnsRemaining());
        }
    }
    player.ExecuteQueue(board.gravDir);
}

void PowerupMode::UpdateIndicators() {
    const int first = powerupUsed == PowerupType::beefeater ? kIndicatorsPerKind : 0;
    // Goes over the whole half, not just the picked cells, so that a cell let go of loses its
    // marker.
    for (int i = 0; i < kIndicatorsPerKind; ++i) {
        if (i < std::ssize(powerupClicks))
            player.ShowIndicator(first + i, TileMap::TileToWorldPos(powerupClicks[i]), kIndicatorZ);
        else
            player.HideIndicator(first + i);
    }
}

// Also announces powerupCanceled, so listeners hear it at the start of a power-up and after a
// successful use, not just on a cancel.
void PowerupMode::TurnOffPowerupIndicators() {
    for (int i = 0; i < RecordPlayer::kIndicatorCount; ++i)
        player.HideIndicator(i);
    (*TileMap::powerupCanceled)();
}

Routine PowerupMode::DelayedTurnOffIndicators(float waitTime) {
    co_yield Seconds{waitTime};
    // By now the markers may belong to the next power-up.
    if (!isUsingAPowerup)
        TurnOffPowerupIndicators();
}

} // namespace Tumbo
