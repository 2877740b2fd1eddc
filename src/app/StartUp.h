#pragma once

namespace Tumbo {

/// What scene 0 does when it comes to life: it loads the player and the game's data, and then makes the managers and
/// opens the world map.
void BeginStartUp();

} // namespace Tumbo
