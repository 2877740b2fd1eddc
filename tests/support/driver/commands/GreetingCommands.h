#pragma once

namespace Tumbo::Testing {

struct JourneyState;

/// Starts the game, with maps that greet the player only if the journey has asked for that.
void StartGameFor(const JourneyState& journey);

} // namespace Tumbo::Testing
