#pragma once

namespace Tumbo {

/// Tells the engine what each of the seven scenes is made of.
void RegisterScenes();

} // namespace Tumbo
