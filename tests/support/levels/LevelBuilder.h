#pragma once

#include "support/levels/LevelDesign.h"

namespace Tumbo::Testing {

/// Turns a drawing into a level that lacks only its limits and its reward. The same design always gets the same
/// colours: no ready match, and a choice of first moves. Throws LevelFault when the drawing allows no such colouring.
LevelData BuildLevel(const LevelDesign& design);

/// Every direction that gravity takes in the level.
std::vector<GravityDirection> GravityDirectionsOf(const LevelData& level);

} // namespace Tumbo::Testing
