/*
 * Decides from the configured addresses whether a service can be used, and shows the offline alert
 * when it cannot.
 */
#include "state/BackendAdapter.h"

#include "backend/VTSettings.h"
#include "framekeep/panels/CanvasController.h"

#include <algorithm>
#include <span>

namespace Tumbo {
namespace {

using Backend::VTSettings;

/// The identity service signs the player in; the game backend then brings the account's record.
constexpr std::string_view kAccountAddresses[] = {"backend.gameUrl", "identity.usersUrl", "identity.applicantsUrl",
                                                  "identity.authUrl", "identity.socialLoginUrl"};
constexpr std::string_view kGameAddresses[] = {"backend.gameUrl"};

// A single empty address makes the whole service count as not configured.
bool AllSet(std::span<const std::string_view> addresses) {
    return std::ranges::none_of(addresses, [](std::string_view key) { return VTSettings::BaseURL(key).empty(); });
}

} // namespace

// Checks settings only and does not contact a server. On false the alert has already been opened,
// so the caller only has to stop.
bool BackendAdapter::RequireService(Service service) {
    if (service == Service::Account ? AllSet(kAccountAddresses) : AllSet(kGameAddresses))
        return true;
    CanvasController::OpenPanel(Panels::Alert::OffLine, Action(), true);
    return false;
}

} // namespace Tumbo
