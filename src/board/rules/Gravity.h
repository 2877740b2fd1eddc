#pragma once

#include "board/model/CellSet.h"
#include "board/rules/Board.h"

namespace Tumbo::Rules {

/// Queues the reactions so far, raises the multiplier, and lets elements fall, slide and spawn, one cell in each
/// pass, until the board is at rest.
void SettleTiles(Board& board);

/// Collects the quest tiles on the edge that gravity pulls towards. True when that left a gap.
bool RemoveQuestItemsOnFloor(Board& board);

bool IsTileMovableByGravity(const Board& board, Pos2D p);
/// Whether a hole or a blocker lies anywhere above the cell, so that it cannot be filled by a straight fall.
bool HasInvalidOrBlockerAbove(const Board& board, Pos2D p);
bool CanBeMovedDiagonallyToPosByGravity(const Board& board, Pos2D p);
/// Whether the cell is something firm to slide off: no gap, and no tile that has only just arrived.
bool TileBelowIsFilledAndValidForDiagonalMove(const Board& board, Pos2D p, const CellSet& movedCells);

} // namespace Tumbo::Rules
