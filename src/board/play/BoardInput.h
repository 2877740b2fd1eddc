#pragma once

#include "board/BoardHost.h"
#include "board/RecordPlayer.h"
#include "board/play/BoardTutorial.h"
#include "board/play/LevelReferee.h"
#include "board/play/PowerupMode.h"

namespace Tumbo {

/// Turns touches, given as cells, into what they mean: a swipe swaps, a double tap fires an advanced element, a tap
/// picks a cell for a waiting power-up, and in the level editor a touch edits. Part of TileMap.
class BoardInput {
public:
    BoardInput(Board& board, RecordPlayer& player, BoardHost& host, const LevelReferee& referee,
               const BoardTutorial& tutorial, PowerupMode& powerups)
        : board(board), player(player), host(host), referee(referee), tutorial(tutorial), powerups(powerups) {}

    BoardEditor* editor = nullptr;

    void TouchStart(Pos2D cell);
    /// On every frame while the touch lasts.
    void TouchHold(Pos2D cell);
    void TouchEnd(Pos2D cell);

private:
    bool IsBusy() const;
    bool IsEditing() const { return editor && editor->Mode() > 0; }
    void Edit(Pos2D cell);
    void Tap(Pos2D cell);

    Board& board;
    RecordPlayer& player;
    BoardHost& host;
    const LevelReferee& referee;
    const BoardTutorial& tutorial;
    PowerupMode& powerups;

    bool isInteracting = false; ///< The touch may still become a swipe or a tap.
    Pos2D startInteractionTile;
    Pos2D powerupTappedTile;             ///< The advanced element that was tapped last...
    float powerupLastTileTappedTile = 0; ///< ...and when.
};

} // namespace Tumbo
