#pragma once

#include <string>

namespace Tumbo {

class Object;

/// A full-screen object on the game's canvas, above the in-game bars and any earlier cover, and below the windows.
/// The canvas outlives the scene, so whoever asks for one must destroy it.
Object& AddBarCover(std::string name);

} // namespace Tumbo
