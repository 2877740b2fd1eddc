#pragma once

#include <memory>

#include "board/level/LevelData.h"
#include "engine/core/Random.h"

namespace Tumbo::Testing {

/// A full board of basic elements with no ready match, fed from the top; otherwise as `MakeLevel`.
/// Needs four colours or more.
std::shared_ptr<LevelData> PlainLevel(RandomGenerator& random, Pos2D size, int colorCount);

/// A level of any size, with a random share of every feature. It is valid, but need not be fair.
std::shared_ptr<LevelData> RandomLevel(RandomGenerator& random);

} // namespace Tumbo::Testing
