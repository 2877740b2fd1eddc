#pragma once

namespace Tumbo {

/// Tunes the allocator for a long run in which worker threads make pictures that the main thread frees. Call it first.
void SetUpAllocator();

/// Registers the game's templates and scenes with the running application, and asks for scene 0, which does the rest.
void StartGame();

} // namespace Tumbo
