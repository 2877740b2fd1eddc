#pragma once

#include "board/rules/Board.h"

/// The ways in which a move begins, and the cascade that they all end in. Each computes the whole move at once,
/// up to and including the end of the turn, and then starts the animator.
namespace Tumbo::Rules {

/// The player's swipe from one cell to its neighbour. Two advanced elements combine; anything else changes places,
/// and changes back without costing a turn if that makes no match. Refused while the board is busy, and when either
/// cell cannot be moved. Without `checkPattern` the cells only change places.
void SwapTiles(Board& board, Pos2D tile1, Pos2D tile2, bool checkPattern = true);

/// The player's double tap. `p` must hold an advanced element.
void FireTappedElement(Board& board, Pos2D p);

/// Falls, collected quest tiles and new matches follow each other until the board is still; then the turn ends.
void ExecuteGravity(Board& board);

/// The bonus of a won level: fires what is left on the board, and what that makes, for a limited number of rounds.
void BlowAllRemainingAdvancedTiles(Board& board);

} // namespace Tumbo::Rules
