#pragma once

namespace Tumbo::Testing {

/// Loads, in place of the game, a scene with one of each thing that screens are made of. Journeys and the real-window
/// check try the engine on it, so that those tests depend on no screen of the game.
void StartShowroom();

} // namespace Tumbo::Testing
