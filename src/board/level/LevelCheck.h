#pragma once

#include "board/level/LevelData.h"

namespace Tumbo {

/// A colour's weight is the number of its tiles in each fifth of the refill bag, so it must stay small.
inline constexpr int kMaxColorWeight = 100;

/// Throws LevelFault unless every number of the level is one that the rules and the view can work with.
/// Whether the level can be won is its designer's business.
void CheckLevel(const LevelData& level);

/// The same for a single element and what is inside it.
void CheckElement(const TileElement& element);

} // namespace Tumbo
