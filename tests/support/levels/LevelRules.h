#pragma once

#include "board/level/LevelData.h"

namespace Tumbo::Testing {

/// Every way in which a level breaks the rules for shipped levels (see docs/levels.md), a sentence each. These go
/// beyond what the loader asks, which is only that a level is safe to play.
std::vector<std::string> FindBrokenRules(const LevelData& level);

} // namespace Tumbo::Testing
