#pragma once

namespace Tumbo {

/// Enters the windows that start, pause and end a level, and the alerts. Once, before any scene.
void RegisterLevelPanels();

} // namespace Tumbo
