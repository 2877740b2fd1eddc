/*
 * Turns settings and stored keys into the values the backend client works with, such as service
 * addresses, the access token and the installation's id. An address that fails the check in
 * IsSafeServiceAddress reaches the caller as an empty string. The token lies either in a key file
 * or in the keyring, and a read prefers the file, so a write to one place has to clear the other.
 * Storing a token first notes the account it replaces and raises AUTHChanged last, so that
 * listeners find both already up to date.
 */
#include "backend/VTSettings.h"

#include "backend/JsonTree.h"
#include "backend/VTStorage.h"
#include "backend/VTToken.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/io/Http.h"
#include "engine/io/Keyring.h"
#include "engine/io/Settings.h"

#include <set>

namespace Tumbo::Backend {
namespace {

constexpr char kTokenKey[] = "VTPlugin.AuthToken";
/// Present while the token lies in the keyring. Without it the keyring is not asked, so a guest never sees its unlock
/// prompt, and a logout holds even when the keyring does not answer.
constexpr char kTokenInKeyringKey[] = "VTPlugin.AuthToken.inKeyring";
constexpr char kInstallIdKey[] = "VTPlugin.settings.vtInstallID";
constexpr char kDeviceRegisteredKey[] = "VTPlugin.settings.vtDeviceRegistered";
constexpr char kSendIntervalKey[] = "VTPlugin.settings.vtEventsTrySendInterval";
constexpr char kCacheIntervalKey[] = "VTPlugin.settings.vtCacheUpdateInterval";

constexpr int kDefaultSendIntervalSeconds = 600;
constexpr int kDefaultCacheIntervalSeconds = 3600;

PerRun<Event<const Json&>> authChanged;
PerRun<std::optional<std::string>> replacedAccount;

/// Each data folder has a token of its own.
std::string NameInKeyring() {
    // The resolved path of the token's key file serves as the name, so one folder reached by two
    // spellings still gives one keyring entry.
    return std::filesystem::weakly_canonical(std::filesystem::absolute(VTStorage::PathOf(kTokenKey))).string();
}

/// The keyring is slow to ask, so it is asked once a run.
PerRun<std::optional<std::string>> tokenInKeyring{[] {
    Keyring* keyring = Application::Device<Keyring>();
    return keyring && VTStorage::HasKey(kTokenInKeyringKey) ? keyring->Find(NameInKeyring()) : std::nullopt;
}};

bool StoreInKeyring(const std::string& token) {
    Keyring* keyring = Application::Device<Keyring>();
    // An empty token is turned away here and ends up in the key file, where it reads as present
    // but not as logged in.
    if (token.empty() || !keyring || !keyring->Store(NameInKeyring(), "Tumbo's Tour sign-in", token))
        return false;
    // The keyring is not asked again in this run, so the remembered copy has to follow by hand.
    tokenInKeyring = token;
    VTStorage::SetBool(kTokenInKeyringKey, true);
    return true;
}

void EraseFromKeyring() {
    if (!VTStorage::HasKey(kTokenInKeyringKey))
        return;
    // DeleteKey can throw. Coming first, it then leaves the remembered copy and the keyring entry
    // as they were.
    VTStorage::DeleteKey(kTokenInKeyringKey);
    tokenInKeyring = std::nullopt;
    if (Keyring* keyring = Application::Device<Keyring>())
        keyring->Erase(NameInKeyring());
}

} // namespace

/// Tokens, passwords and the player's record travel to these addresses.
bool VTSettings::IsSafeServiceAddress(std::string_view url) {
    return Http::IsSafeAddress(url);
}

std::string VTSettings::BaseURL(std::string_view settingKey) {
    std::string url = Settings::Text(settingKey);
    // One slash is dropped because the server paths in kResourceInfo begin with their own.
    if (url.ends_with('/'))
        url.pop_back();
    if (url.empty() || IsSafeServiceAddress(url))
        return url;
    // As with no address at all, the request fails at once and nothing leaves the machine.
    static PerRun<std::set<std::string, std::less<>>> refused;
    // The second member is true only for a key not yet in the set, so a setting is reported once a
    // run although its address is refused on every call.
    if (refused->emplace(settingKey).second)
        Log::Error("The setting {} is refused: a service is reached by https, or on this machine alone", settingKey);
    return {};
}

std::string VTSettings::vtGameBackendBaseURL() {
    return BaseURL("backend.gameUrl");
}

std::string VTSettings::vtCDNBaseURL() {
    return BaseURL("backend.contentUrl");
}

std::string VTSettings::vtAuthWebBaseURL() {
    return BaseURL("backend.siteUrl");
}

std::optional<std::string> VTSettings::vtAuthToken() {
    const std::optional<std::string> inFile = VTStorage::FindString(kTokenKey);
    return inFile ? inFile : *tokenInKeyring;
}

void VTSettings::vtAuthToken(const std::optional<std::string>& token) {
    // Has to be read before the branches below overwrite it. A guest's absent token and an empty
    // one both become "", which records no account, as does a logout.
    const std::string replaced = vtAuthToken().value_or("");
    *replacedAccount = token && !replaced.empty() ? VTToken::decodeTokenData(replaced).id : std::nullopt;
    if (!token) {
        EraseFromKeyring();
        VTStorage::DeleteKey(kTokenKey);
    } else if (StoreInKeyring(*token)) {
        // A key file left from an earlier login would win over the keyring in the next read and
        // bring the old token back.
        VTStorage::DeleteKey(kTokenKey);
    } else {
        // The file is written before the keyring entry is erased. If the write throws, that entry
        // has not yet been given up.
        VTStorage::SetString(kTokenKey, *token);
        EraseFromKeyring();
    }
    RaiseAUTHChanged();
}

std::optional<std::string> VTSettings::AccountReplacedByToken() {
    return *replacedAccount;
}

bool VTSettings::IsLoggedIn() {
    return !vtAuthToken().value_or("").empty();
}

std::optional<std::string> VTSettings::vtInstallID() {
    return VTStorage::FindString(kInstallIdKey);
}

void VTSettings::vtInstallID(const std::string& id) {
    VTStorage::SetString(kInstallIdKey, id);
}

void VTSettings::EnsureInstallID() {
    if (!VTStorage::HasKey(kInstallIdKey))
        vtInstallID(Random::NewGuid());
}

bool VTSettings::vtDeviceRegistered() {
    return VTStorage::GetBool(kDeviceRegisteredKey, false);
}

void VTSettings::vtDeviceRegistered(bool registered) {
    VTStorage::SetBool(kDeviceRegisteredKey, registered);
}

int VTSettings::vtEventsTrySendInterval() {
    // The default also stands in for stored text that is no whole number.
    return VTStorage::GetInt(kSendIntervalKey, kDefaultSendIntervalSeconds);
}

void VTSettings::vtEventsTrySendInterval(int seconds) {
    VTStorage::SetInt(kSendIntervalKey, seconds);
}

int VTSettings::vtCacheUpdateInterval() {
    return VTStorage::GetInt(kCacheIntervalKey, kDefaultCacheIntervalSeconds);
}

void VTSettings::vtCacheUpdateInterval(int seconds) {
    VTStorage::SetInt(kCacheIntervalKey, seconds);
}

int VTSettings::getTime() {
    // Fractions are cut off, so 12.9 seconds give 12. VTToken compares the result with a token's
    // iat and exp.
    return TruncateToInt(std::chrono::duration<double>(Clock::UtcNow() - EpochStart).count());
}

Event<const Json&>& VTSettings::AUTHChanged() {
    return *authChanged;
}

void VTSettings::RaiseAUTHChanged() {
    // The state is read at the moment of raising, so a change must be stored before this is
    // called.
    AUTHChanged()(Json{{"logged_in", IsLoggedIn()}});
}

} // namespace Tumbo::Backend
