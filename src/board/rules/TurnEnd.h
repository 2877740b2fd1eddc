#pragma once

#include "board/rules/Board.h"

namespace Tumbo::Rules {

/// Closes a turn on a settled board: counts it, turns gravity, lets the blockers act, makes sure that there is a
/// next move, and starts the animator. Winning and running out of moves are decided later, once the turn has been
/// played, because the goals are counted as it plays.
void TurnCompleted(Board& board);

} // namespace Tumbo::Rules
