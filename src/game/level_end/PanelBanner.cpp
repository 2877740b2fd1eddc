/*
 * Holds at most one banner: a second show creates nothing, and removal clears the hold before
 * destroying the object.
 */
#include "game/level_end/PanelBanner.h"

#include "services/ads/AdHandlers.h"

namespace Tumbo {

void PanelBanner::Show(AdLocation location) {
    if (!banner)
        banner = BannerAdHandler::Create(location).GetObject();
}

void PanelBanner::Remove() {
    if (const auto shown = std::exchange(banner, nullptr))
        shown->Destroy();
}

} // namespace Tumbo
