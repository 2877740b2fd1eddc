#pragma once

#include "board/rules/Board.h"

namespace Tumbo::Rules {

/// Fires the advanced elements of two cells as one of the fifteen combinations, and then all that it sets off.
/// `other`, where the swipe began, is cleared first. Nothing falls yet.
void ExecuteHyperAdvancedReaction(Board& board, Pos2D center, Pos2D other);

} // namespace Tumbo::Rules
