#pragma once

namespace Tumbo {

/// Enters the shops' panels in every scene.
void RegisterShops();

} // namespace Tumbo
