#pragma once

#include "board/rules/Board.h"

namespace Tumbo::Rules {

/// Gives every basic element of the level's colours a new colour, in place, avoiding its neighbours' so that a match
/// is unlikely. Nothing moves, and the number of tiles of each colour is not kept. Returns the cells.
std::vector<Pos2D> ShuffleTiles(Board& board);

} // namespace Tumbo::Rules
