#pragma once

#include <memory>

namespace Tumbo {

class BoardHost;

/// The board's way to the real game: the level manager, the player's data, the canvas, the backend and the event bus.
std::shared_ptr<BoardHost> MakeGameBoardHost();

} // namespace Tumbo
