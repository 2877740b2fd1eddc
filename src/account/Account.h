#pragma once

namespace Tumbo {

/// Enters the panels for signing up and in, in every scene.
void RegisterAccount();

} // namespace Tumbo
