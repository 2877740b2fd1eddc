#pragma once

#include "engine/core/Object.h"

namespace Tumbo {

/// Registers the templates of the loading controller, with its screen, and of that screen's Mr Tumbo.
void RegisterLoadingScreen();

/// What scene 0 shows until the loading screen takes over: the same picture, so that the change is not seen.
void BuildStartUpDisplay(Object& root);

} // namespace Tumbo
