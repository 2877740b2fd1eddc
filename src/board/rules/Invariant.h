#pragma once

#include <optional>
#include <string>

#include "board/rules/Board.h"

namespace Tumbo::Rules {

/// What holds for every board whose cascade has ended: nothing is left half done, every element is well formed, and
/// nothing can fall or spawn. Gives the first thing that is wrong. Development builds assert it after each move.
std::optional<std::string> FindFault(const Board& board);

} // namespace Tumbo::Rules
