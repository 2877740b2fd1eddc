#pragma once

namespace Tumbo {

/// Registers this room's templates. Once a run, before the first scene.
void RegisterState();

} // namespace Tumbo
