#pragma once

namespace Tumbo {

/// Registers this room's templates, and answers what the rooms below it ask for. Once a run, before the first scene.
void RegisterState();

} // namespace Tumbo
