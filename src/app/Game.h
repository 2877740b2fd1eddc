#pragma once

namespace Tumbo {

/// Registers the game's templates and scenes with the running application, and asks for scene 0, which does the rest.
void StartGame();

} // namespace Tumbo
