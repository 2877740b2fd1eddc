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

} // namespace

bool BackendAdapter::HasAddress(Service service) {
    const std::span<const std::string_view> addresses = service == Service::Account
                                                            ? std::span<const std::string_view>(kAccountAddresses)
                                                            : std::span<const std::string_view>(kGameAddresses);
    return std::ranges::none_of(addresses, [](std::string_view key) { return VTSettings::BaseURL(key).empty(); });
}

bool BackendAdapter::RequireService(Service service) {
    if (HasAddress(service))
        return true;
    CanvasController::OpenPanel(Panels::Alert::OffLine, Action(), true);
    return false;
}

} // namespace Tumbo
