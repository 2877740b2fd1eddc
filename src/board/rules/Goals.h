#pragma once

#include <span>

#include "board/rules/Board.h"

namespace Tumbo::Rules {

/// Puts a level on the board: completes its weights, counts the goals that depend on its layout and sets the
/// starting gravity.
void TakeLevel(BoardState& board, std::shared_ptr<LevelData> level);

/// Logs and changes nothing unless there are exactly three numbers.
void SetLevelGoal(LevelData& level, std::span<const int> acts);

/// Meaningful once every record has been played, because that is when elements are counted.
bool IsQuestWon(const LevelData& level);

} // namespace Tumbo::Rules
