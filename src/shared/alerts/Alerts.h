#pragma once

namespace Tumbo {

/// Enters the alerts, the notices and the gem confirmation in every scene. Once, before any scene.
void RegisterAlerts();

} // namespace Tumbo
