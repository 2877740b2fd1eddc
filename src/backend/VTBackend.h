#pragma once

#include "backend/EventLog.h"
#include "backend/EventsSendErrorID.h"
#include "backend/IVTInterface.h"
#include "backend/Notifications.h"
#include "backend/VTResourceID.h"
#include "engine/core/Component.h"
#include "engine/core/PerRun.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace Tumbo::Backend {

/// The backend client. It holds the backend document (the player and the six data files), logs every game event and
/// applies it at once, uploads the log, applies the grants that come back and tells the game what changed. The backend
/// adapter owns the one that lives for the whole run.
///
/// Its promise is that play is never lost, with or without a network: an event is on the disk before it is applied, a
/// log is deleted only when the game backend has accepted it, and the server's player replaces ours only when the
/// server has seen all of our events. A full disk alone breaks the first: the event is applied all the same, waits in
/// memory until a write finds room, and the player is told.
///
/// Each section below has its own file in client/.
class VTBackend : public Component, public IVTInterface {
public:
    enum class LoadType {
        Normal,
        DisregardCacheAge, ///< The player is fetched however fresh its cached copy is.
        GetFromCache,      ///< A data file is not requested.
    };
    /// Whether the server's player may replace one that has events which the server has not seen.
    enum class UnsentPlay { Protect, Overwrite };

    /// `data` is null when there is none. `loadedFromCache` is true for a built-in copy too.
    using ResourceLoadCallback = std::function<void(Json data, bool loadedFromCache)>;
    /// `status` is 0 when none arrived; `text` is the body, or after a failure an error text.
    using HttpCallback = std::function<void(bool failed, long status, const std::string& text)>;
    using SendCallback = std::function<void(EventsSendErrorID)>;

    VTBackend();

    // Start-up.

    /// Adds the player of full-screen video advertisements to the client's object. That component belongs to a higher
    /// room, so the application sets this before the start-up.
    static inline PerRun<std::function<Component&(Object&)>> addAdPlayer;

    /// Loads the document and starts the uploader. Calls back on a later frame, with false only when a resource is not
    /// to be had anywhere.
    void StartBackend(std::function<void(bool ready)> backendIsReady);
    bool isReady() const { return ready; }
    /// Only the rules and the game backend's grants change it. Hold no reference into it across a call to the client.
    Json& DOM() { return document; }
    const Json& DOM() const { return document; }
    static void DebugJSONNode(const Json& node);

    // Transport.

    void HttpGet(std::string url, HttpCallback callback);
    using Headers = std::vector<std::pair<std::string, std::string>>;
    void HttpPostJSON(std::string url, std::string jsonStr, HttpCallback callback, Headers headers = {});
    static Routine RoutineHttpGet(std::string url, HttpCallback callback);
    static Routine RoutineHttpPostJSON(std::string url, std::string jsonStr, HttpCallback callback,
                                       Headers headers = {});

    // Resources.

    Routine LoadAllResourcesAsync(Action callback);
    Routine ResourceLoad(VTResourceID resID, ResourceLoadCallback callback, LoadType loadType,
                         UnsentPlay unsentPlay = UnsentPlay::Protect);
    Routine LoadResourceFromServer(VTResourceID resID, ResourceLoadCallback callback,
                                   UnsentPlay unsentPlay = UnsentPlay::Protect);
    /// The cached copy, else the built-in one, which is then cached.
    static Json LoadResourceFromCache(VTResourceID resID);
    static Json ReadResourceFromCacheFile(VTResourceID resID);
    static Json LoadResourceFromResources(VTResourceID resID);
    /// The player is saved with the place in the event log up to which it holds the events (by default, before every
    /// event that is in the log now) and the level's state at that place, which events that leave the player as it was
    /// still change.
    static void SaveResourceToCache(VTResourceID resID, const Json& data, const EventLog::Position& logged = {},
                                    const Json& levelState = nullptr);
    /// Where the saved player says it stands in the log; nothing for a player saved before players said so.
    static std::optional<EventLog::Position> CachedPlayerLogPlace();
    /// The level's state saved with the player; null for a player saved before players kept it.
    static Json CachedPlayerLevelState();
    static int ResourceTimestamp(VTResourceID resID);
    static void DeleteResourceFromCache(VTResourceID resID);

    // Events and their upload.

    bool SendEvent(const Json& event) override;
    /// As SendEvent, but a rejection is thrown as a VTException.
    void OnGameEvent(const Json& event);
    /// Applies one element of the reply to an upload.
    void OnExternalEvent(const Json& event);
    /// Appends to the log. On a full disk the event waits in memory, in its place, until the next write.
    void EventPush(const Json& event);
    /// Writes what a full disk turned away, the waiting events and the player; true when nothing is left unsaved.
    bool SaveWhatWaits();
    /// Saves the player, with the level's state, as holding every event in the log.
    void SavePlayerAtLogEnd();
    bool HasUnsavedPlay() const { return !unlogged.empty() || playerUnsaved; }
    /// Play that the game backend has not yet accepted, whether or not it is on the disk.
    bool HasPendingPlay() const { return !unlogged.empty() || eventLog.HasPendingEvents(); }
    /// Raised once each time that play begins to go unsaved: the player is to be told that progress could not be
    /// saved. It is kept in memory, and saved at the next write that finds room.
    static inline PerRun<Event<>> progressNotSaved;
    /// Why a signed-in player is to sign in again, which only a login can mend: the token is near the end of its good
    /// time (told at the start-up login), past it (told the first time in a run that an upload finds so; the play waits
    /// on the device), or a logout found play that it could not deliver (told at each such logout, which then changes
    /// nothing; `Logout` with `evenLosingPlay` signs out all the same).
    enum class SignInNeed { Soon, RunOut, PlayNotSent };
    static inline PerRun<Event<SignInNeed>> signInNeeded;
    /// One attempt to upload all pending events. The callback hears its result exactly once.
    void EventsTrySend(SendCallback callback);
    Routine EventsTrySendRoutine();
    void EventsDrop();
    int vtEventsActiveLogFile() { return eventLog.ActiveNumber(); }

    // The account.

    void LoginSucceeded(AuthCallback callback, bool isSignup) override;
    Routine LoginSucceededCo(AuthCallback callback, bool isSignup);
    /// The login of a start with a stored token. Unlike a login by hand it keeps the pending events, which are this
    /// account's own, and it reloads the player only once they have all been uploaded.
    void LoginAtStartup(AuthCallback callback);
    /// Uploads, wipes the preferences and resets the player. Reports false, having changed nothing, when the upload
    /// could succeed later, or when it left play undelivered and not `evenLosingPlay`.
    void Logout(AuthCallback callback, bool evenLosingPlay = false);
    /// Forgets the account and returns to the built-in player, without notifications.
    void ResetPlayer();

    // Notifications.

    HandlerId RegisterCallback(std::string_view callbackId, NotificationCallback callback) override {
        return Register(callbackId, std::move(callback));
    }
    /// `handler` is a member function of the owner, or a lambda. It is dropped when the owner is destroyed.
    template <class Owner, class Handler>
    HandlerId RegisterCallback(std::string_view callbackId, Owner* owner, Handler handler) {
        return Register(callbackId, owner, std::move(handler));
    }
    void UnregisterCallback(std::string_view callbackId, HandlerId registration) override {
        Unregister(callbackId, registration);
    }
    void UnregisterCallback(std::string_view callbackId, void (*function)(const Json&)) {
        Unregister(callbackId, function);
    }
    template <class Owner, class Method>
    void UnregisterCallback(std::string_view callbackId, Owner* owner, Method method) {
        Unregister(callbackId, owner, method);
    }

    /// Announces the whole player again, so that every open screen redraws.
    void UpdatePlayer();
    void UpdateLifeFormulaOnStartup();
    void ComparePlayers(const Json& player, const Json& oldPlayer, const Json& game, std::string_view eventTitle);
    static Json convLifeFormula(int newLives, int oldLives, int newLivesUnlim, int oldLivesUnlim, int newFirstLifeLost,
                                int oldFirstLifeLost, float lifePrSec, int maxLives, bool updateLives);
    static Json convJson(Json newValue, Json oldValue);

protected:
    void OnApplicationPause(bool paused) override;
    /// The last chance for what a full disk turned away.
    void OnDestroy() override;

private:
    enum class LoginKind { SignUp, ExistingAccount, Startup };

    Routine StartUp(std::function<void(bool)> backendIsReady);
    /// Applies the logged events that the saved player does not hold, which a kill between logging and saving leaves.
    void CatchUpWithLog();

    void ApplyAndAnnounce(const Json& event, bool (*apply)(Json& document, const Json& event));
    void UploadPeriodically();
    void OnUploadAccepted(const std::string& reply, const SendCallback& callback);
    void OnDeviceConflict();
    void ApplyUploadReply(const std::string& reply);
    void EndUpload(EventsSendErrorID result, const SendCallback& callback);
    /// Once a run.
    void TellSignInRunOut();

    Routine Login(AuthCallback callback, LoginKind kind);

    /// Logs an error when the client is not ready.
    bool IsReadyFor(std::string_view operation) const;
    bool MayUnregister() const;
    NotificationEvent* FindNotification(std::string_view callbackId);
    void RaiseLifeFormula(const Json& player, const Json& oldPlayer, const Json& game, bool updateLives);

    template <class... Handler>
    HandlerId Register(std::string_view callbackId, Handler... handler) {
        if (!IsReadyFor("RegisterCallback"))
            return HandlerId::None;
        if (NotificationEvent* notification = FindNotification(callbackId))
            return notification->Add(std::move(handler)...);
        TellNoSuchCallback(std::move(handler)...);
        return HandlerId::None;
    }

    template <class... Handler>
    void Unregister(std::string_view callbackId, Handler... handler) {
        if (!MayUnregister())
            return;
        if (NotificationEvent* notification = FindNotification(callbackId))
            notification->Remove(handler...);
        else if constexpr (!(std::is_same_v<Handler, HandlerId> || ...))
            TellNoSuchCallback(handler...);
    }

    template <class... Handler>
    static void TellNoSuchCallback(Handler... handler) {
        NotificationEvent once;
        once.Add(std::move(handler)...);
        once(Json{{"message", "no such callback found."}});
    }

    Json document = Json::object();
    bool ready = false;
    Ref<Component> aph;

    EventLog eventLog{&VTBackend::CachedPlayerLogPlace};
    /// Events that were applied, but that the disk had no room to log, oldest first.
    std::deque<std::string> unlogged;
    /// The player in the document has changes that are not in its cached copy.
    bool playerUnsaved = false;
    /// Since the last write that left nothing unsaved.
    bool toldNotSaved = false;
    bool toldSignInRunOut = false;
    bool vtEventsSendInProgress = false;
    /// Counts the events and grants applied, so that a player which was requested before one can be told to be stale.
    std::int64_t playerRevision = 0;

    NotificationEvent UpdateRecieved;
    NotificationEvent lifeFormulaDelegate;
    NotificationEvent diamondsDelegate;
    NotificationEvent vpDelegate;
    NotificationEvent boostersDelegate;
    NotificationEvent powerupDelegate;
    NotificationEvent progressionDelegate;
};

/// The form in which the backend adapter creates the client.
class VTBackendHelper : public VTBackend {
public:
    /// Keeps the client across scene loads, and starts it.
    void StartPlugin(std::function<void(bool ready)> isReadyCallBack);
    /// Leaves the cache as it is: it holds a guest's only copy of their progress.
    void ClearPluginData(const std::vector<VTResourceID>&) {}
};

} // namespace Tumbo::Backend
