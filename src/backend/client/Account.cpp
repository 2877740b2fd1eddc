#include "backend/VTBackend.h"
#include "backend/VTLog.h"
#include "backend/VTSettings.h"
#include "backend/VTStorage.h"
#include "backend/VTToken.h"
#include "backend/identity/IIdentity.h"
#include "engine/core/Log.h"
#include "engine/io/Preferences.h"

namespace Tumbo::Backend {
namespace {

AuthCallback OrNothing(AuthCallback callback) {
    return callback ? std::move(callback) : [](bool, const std::optional<std::string>&) {};
}

/// Whether the same events could still be delivered by a later attempt under this account.
bool MaySucceedLater(EventsSendErrorID result) {
    using enum EventsSendErrorID;
    return result == NoNetwork || result == SendInProgress || result == ServerError;
}

} // namespace

void VTBackend::LoginSucceeded(AuthCallback callback, bool isSignup) {
    StartRoutine(LoginSucceededCo(std::move(callback), isSignup));
}

Routine VTBackend::LoginSucceededCo(AuthCallback callback, bool isSignup) {
    return Login(OrNothing(std::move(callback)), isSignup ? LoginKind::SignUp : LoginKind::ExistingAccount);
}

void VTBackend::LoginAtStartup(AuthCallback callback) {
    StartRoutine(Login(OrNothing(std::move(callback)), LoginKind::Startup));
}

Routine VTBackend::Login(AuthCallback callback, LoginKind kind) {
    if (!VTSettings::vtDeviceRegistered()) {
        bool refused = true;
        const HttpCallback onReply = [&refused](bool failed, long, const std::string&) { refused = failed; };
        auto request =
            StartRoutine(RoutineHttpGet(VTSettings::vtGameBackendBaseURL() + "/api/device/register", onReply));
        co_yield request;
        if (refused) {
            VTSettings::vtAuthToken(std::nullopt);
            callback(false, std::nullopt);
            co_return;
        }
        VTSettings::vtDeviceRegistered(true);
        // The start-up's own upload came before the device was registered, and so sent nothing; without this the
        // play kept from before would wait for the next attempt, minutes away.
        if (kind == LoginKind::Startup)
            EventsTrySend(nullptr);
    }

    // Nothing but a login gives a new token, so the player is asked while the old one still carries the play.
    if (kind == LoginKind::Startup && VTToken::IsDueForRenewal(VTSettings::vtAuthToken()))
        (*signInNeeded)(SignInNeed::Soon);

    const ResourceLoadCallback adopt = [this, callback, kind](Json player, bool loadedFromCache) {
        if (kind != LoginKind::SignUp)
            Log::Info("Is player loaded from cache? {}", loadedFromCache ? "True" : "False");
        if (player.is_null() || loadedFromCache)
            return callback(false, std::nullopt);
        document["player"] = std::move(player);
        callback(true, VTSettings::vtAuthToken());
    };

    if (kind == LoginKind::SignUp) {
        Log::Info("LoginSucceeded() - new Player SignUp - SEND EVENTS.");
        // The guest's record is saved after every move, so its cache is always fresh; by its age alone the new
        // account's record, with the number the game backend gave it, would not come until the next start. Once
        // the guest's play is uploaded the server's record holds it, and while it is not, the fetch keeps ours.
        EventsTrySend([this, adopt](EventsSendErrorID) {
            StartRoutine(ResourceLoad(VTResourceID::player, adopt, LoadType::DisregardCacheAge));
        });
        co_return;
    }

    // A login that renews the token of the account that is signed in already: its play waits for the new token, and
    // the record from the game backend would not hold it yet.
    if (kind == LoginKind::ExistingAccount && VTSettings::AccountReplacedByToken() &&
        VTSettings::AccountReplacedByToken() == VTToken::decodeTokenData(VTSettings::vtAuthToken().value_or("")).id) {
        Log::Info("LoginSucceeded() - the same Player again - SEND EVENTS.");
        toldSignInRunOut = false;
        EventsTrySend([this, adopt](EventsSendErrorID) {
            StartRoutine(ResourceLoad(VTResourceID::player, adopt, LoadType::DisregardCacheAge));
        });
        co_return;
    }
    if (kind == LoginKind::ExistingAccount) {
        Log::Info("LoginSucceeded() - existing Player LogIn - DROP EVENTS.");
        EventsDrop();
    } else {
        Log::Info("LoginSucceeded() - existing Player LogIn - KEEP EVENTS.");
        while (vtEventsSendInProgress)
            co_yield NextFrame{};
    }
    const UnsentPlay unsentPlay = kind == LoginKind::ExistingAccount ? UnsentPlay::Overwrite : UnsentPlay::Protect;
    auto load = StartRoutine(ResourceLoad(VTResourceID::player, adopt, LoadType::DisregardCacheAge, unsentPlay));
    co_yield load;
}

void VTBackend::Logout(AuthCallback callback, bool evenLosingPlay) {
    VTLog::Log("VTPLugin Logout () called.");
    callback = OrNothing(std::move(callback));
    if (!Network::IsReachable())
        return callback(false, std::nullopt);
    // What the logout tells says more than a token that ran out would.
    const bool toldBefore = std::exchange(toldSignInRunOut, true);
    EventsTrySend([this, callback, evenLosingPlay, toldBefore](EventsSendErrorID result) {
        if (MaySucceedLater(result)) {
            toldSignInRunOut = toldBefore;
            return callback(false, std::nullopt);
        }
        // The reset would throw away play that the account has not had: a token that ran out, say, which a login
        // mends. The player is told so, and chooses.
        if (result != EventsSendErrorID::OK && HasPendingPlay() && !evenLosingPlay) {
            (*signInNeeded)(SignInNeed::PlayNotSent);
            return callback(false, std::nullopt);
        }
        // The answer to the age question goes with the rest.
        Preferences::DeleteAll();
        ResetPlayer();
        callback(true, std::nullopt);
    });
}

void VTBackend::ResetPlayer() {
    VTLog::Log("RESET THE PLAYER!");
    VTSettings::vtAuthToken(std::nullopt);
    VTSettings::vtDeviceRegistered(false);
    // The address that signed up is the account's, and is not kept for the next player of this device.
    VTStorage::DeleteKey(kSignupEmailKey);
    EventsDrop();
    DeleteResourceFromCache(VTResourceID::player);
    document["player"] = LoadResourceFromResources(VTResourceID::player);
    SaveResourceToCache(VTResourceID::player, document["player"]);
}

} // namespace Tumbo::Backend
