#pragma once

#include "board/BoardHost.h"
#include "board/RecordPlayer.h"
#include "board/rules/Board.h"
#include "engine/core/Component.h"

namespace Tumbo {

/// A power-up from the press of its button to its effect: waits for the cells that it needs, marks them, and reports
/// the use. Part of TileMap, on which it runs its routine.
class PowerupMode {
public:
    PowerupMode(Component& owner, Board& board, RecordPlayer& player, BoardHost& host)
        : owner(owner), board(board), player(player), host(host) {}

    /// The double-decker needs no cell and acts at once. False, and nothing happens, while the animator plays.
    bool StartUsePowerup(PowerupType powerup);
    /// Picks the cell, or lets go of it if it was picked.
    void PowerupClickTile(Pos2D p);
    void CancelPowerup();

    bool IsUsingAPowerup() const { return isUsingAPowerup; }
    bool IsUsingPowerup(PowerupType powerup) const { return isUsingAPowerup && powerupUsed == powerup; }

private:
    void ExecutePowerup();
    void ExecuteDoubleDecker();

    void UpdateIndicators();
    void TurnOffPowerupIndicators();
    Routine DelayedTurnOffIndicators(float waitTime);

    Component& owner;
    Board& board;
    RecordPlayer& player;
    BoardHost& host;
    bool isUsingAPowerup = false;
    PowerupType powerupUsed = PowerupType::None;
    std::vector<Pos2D> powerupClicks;
};

} // namespace Tumbo
