#pragma once

#include "board/rules/Board.h"

/// What boosters and power-ups do to the cells. Picking the cells is PowerupMode's business.
namespace Tumbo::Rules {

/// Queues its records without playing them: boosters act before the first move.
void ExecuteBooster(Board& board, BoosterType booster);
/// Does nothing on a board without basic elements.
void ConvertRandomBasicIntoAdvanced(Board& board, ElementType advancedElement);

/// Both are whole moves that cost no turn, though blockers and gravity carry on as after any other.
/// The beefeater exchanges any two cells; the raven blasts one, whatever blocks it.
void ExecuteBeefeater(Board& board, Pos2D first, Pos2D second);
void ExecuteRaven(Board& board, Pos2D target);

} // namespace Tumbo::Rules
