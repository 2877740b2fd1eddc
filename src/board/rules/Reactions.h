#pragma once

#include "board/rules/Board.h"

namespace Tumbo::Rules {

/// The match test: removes every match on the board, with the advanced elements that they make and the layers that
/// they knock off their neighbours. False when there was none.
bool CheckForPatterns(Board& board);

/// Both add a sequence to the pending ones.
void QueueCharacterReaction(Board& board, CharAnimType anim, bool addHyperText = false);
void QueueSound(Board& board, SoundType sound);

} // namespace Tumbo::Rules
