#pragma once

#include "board/rules/PatternCheck.h"

namespace Tumbo::PatternCheck {

/// Groups of three equal tiles that one swap would line up, at most ten for each colour. This is not every move:
/// swaps that only make a square, or that need a lock, go unseen.
std::vector<FoundPattern> FindHints(const TileGrid& tiles);

/// The cell that the odd tile of a hint would be swapped into.
Pos2D HintTarget(const PatternCells& hint);

} // namespace Tumbo::PatternCheck
