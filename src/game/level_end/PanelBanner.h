#pragma once

#include "engine/core/Object.h"
#include "services/ads/AdHelpers.h"

namespace Tumbo {

/// A panel's hold on the advert at the bottom of the screen. The panel shows it, and removes it when it is disabled.
class PanelBanner {
public:
    /// Nothing, while it is showing already.
    void Show(AdLocation location);
    void Remove();

private:
    Ref<Object> banner;
};

} // namespace Tumbo
