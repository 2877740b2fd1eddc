#pragma once

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/io/JsonFwd.h"

#include <optional>
#include <string>

namespace Tumbo::Backend {

/// The backend client's addresses, fixed identifiers and stored values. A stored value is read by calling its name, and
/// written by calling it with the new value.
struct VTSettings {
    /// Seconds after which a request to the game backend or the content store fails.
    static constexpr int vtNetworkTimeout = 3;
    static constexpr Clock::TimePoint EpochStart{};

    static std::string vtApplicationID() { return "1"; }
    static std::string vtShopID() { return "2"; }
    static std::string vtWebPluginId() { return "2"; }

    // From the settings file, without a trailing "/". Empty while the service is not set up.
    static std::string vtGameBackendBaseURL();
    static std::string vtCDNBaseURL();
    static std::string vtAuthWebBaseURL();
    /// The address of a service, from the settings; none when it is neither https nor on this machine.
    static std::string BaseURL(std::string_view settingKey);
    static bool IsSafeServiceAddress(std::string_view url);

    /// The access token. It lies in the system's keyring where one answers, else in a file that only its owner can
    /// read. An empty token is not an absent one. Never log it.
    static std::optional<std::string> vtAuthToken();
    /// Raises AUTHChanged, also when nothing changes.
    static void vtAuthToken(const std::optional<std::string>& token);
    /// The account of the token that the one stored last replaced, when it replaced one rather than a guest's none:
    /// a login that only renews the token of the same account keeps that account's waiting play.
    static std::optional<std::string> AccountReplacedByToken();
    /// The token is neither absent nor empty. It need not be a good one.
    static bool IsLoggedIn();

    static std::optional<std::string> vtInstallID();
    static void vtInstallID(const std::string& id);
    /// Makes one up when none is stored. One that merely cannot be read stays: a new one would be another device.
    static void EnsureInstallID();
    /// The game backend knows this installation for the current account.
    static bool vtDeviceRegistered();
    static void vtDeviceRegistered(bool registered);
    /// Seconds of game time between two periodic uploads.
    static int vtEventsTrySendInterval();
    static void vtEventsTrySendInterval(int seconds);
    /// Seconds for which a cached player counts as fresh.
    static int vtCacheUpdateInterval();
    static void vtCacheUpdateInterval(int seconds);

    /// Whole seconds since EpochStart.
    static int getTime();

    /// Carries {"logged_in": bool}.
    static Event<const Json&>& AUTHChanged();
    static void RaiseAUTHChanged();
};

} // namespace Tumbo::Backend
