#pragma once

#include <string>

namespace Tumbo::Testing {

/// Whether the scene's animator is idle, and no tile is moving or shrinking.
bool BoardIsStill();

/// Says how the views of a still board differ from its grid, in element, picture, place or jelly, or that a tile shows
/// which belongs to no cell. Empty when all is well.
std::string FindViewMismatch();

} // namespace Tumbo::Testing
