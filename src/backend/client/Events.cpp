#include "backend/JsonTree.h"
#include "backend/VTBackend.h"
#include "backend/VTException.h"
#include "backend/VTLog.h"
#include "backend/VTSettings.h"
#include "backend/VTStorage.h"
#include "backend/VTToken.h"
#include "backend/rules/Rules.h"
#include "engine/core/Log.h"

namespace Tumbo::Backend {
namespace {

using enum EventsSendErrorID;

constexpr long kStatusInvalidToken = 401;
constexpr long kStatusOtherDevice = 409;

std::optional<EventsSendErrorID> ReasonNotToUpload() {
    if (!Network::IsReachable())
        return NoNetwork;
    if (!VTToken::isGoodToken(VTSettings::vtAuthToken()))
        return InvalidToken;
    if (!VTSettings::vtDeviceRegistered())
        return DeviceNotRegistered;
    return std::nullopt;
}

EventsSendErrorID ResultOfReply(bool failed, long status) {
    if (!failed)
        return OK;
    if (status == kStatusInvalidToken)
        return ServerInvalidToken;
    return status == kStatusOtherDevice ? ServerDevicesMutualConflict : ServerError;
}

void LogResult(LogLevel level, EventsSendErrorID result, std::string_view remark = "") {
    Log::Write(level, fmt::format("EventsTrySend() = {}{}", ToString(result), remark));
}

} // namespace

bool VTBackend::SendEvent(const Json& event) {
    try {
        OnGameEvent(event);
        return true;
    } catch (const VTException& rejection) {
        Log::Error("SendEvent(): {}\n  in the rule for {}", rejection.what(), TextAt(event, "evt"));
        return false;
    }
}

void VTBackend::OnGameEvent(const Json& event) {
    // Before the rules see it: the game backend receives every event, and judges for itself.
    EventPush(event);
    ApplyAndAnnounce(event, Rules::ApplyGameEvent);
}

void VTBackend::OnExternalEvent(const Json& event) {
    ApplyAndAnnounce(event, Rules::ApplyServerEvent);
}

void VTBackend::ApplyAndAnnounce(const Json& event, bool (*apply)(Json&, const Json&)) {
    const Json& player = Member(document, "player");
    const Json oldPlayer = player;
    ++playerRevision;
    if (!apply(document, event))
        Log::Error("UNKNOWN: {}", ToText(event));
    // Applied, the event is accepted: the screens are told, also when the disk has no room to keep it yet.
    playerUnsaved = true;
    SaveWhatWaits();
    ComparePlayers(player, oldPlayer, Member(document, "gameSettings"), TextAt(event, "evt"));
}

void VTBackend::EventPush(const Json& event) {
    unlogged.push_back(ToText(event));
    SaveWhatWaits();
}

bool VTBackend::SaveWhatWaits() {
    try {
        // The events in order, and the player only after them, so that the saved player never has more than the log.
        for (; !unlogged.empty(); unlogged.pop_front())
            eventLog.Append(unlogged.front());
        // Every event logged so far is in the player now.
        if (playerUnsaved)
            SavePlayerAtLogEnd();
        playerUnsaved = false;
        toldNotSaved = false;
        return true;
    } catch (const StorageError& error) {
        Log::Error("Could not save the play: {}", error.what());
        if (!std::exchange(toldNotSaved, true))
            (*progressNotSaved)();
        return false;
    }
}

void VTBackend::SavePlayerAtLogEnd() {
    const Json* level = FindMember(document, "level");
    SaveResourceToCache(VTResourceID::player, Member(document, "player"), eventLog.End(), level ? *level : Json());
}

void VTBackend::EventsDrop() {
    vtEventsSendInProgress = false;
    unlogged.clear();
    eventLog.Drop();
}

void VTBackend::EventsTrySend(SendCallback callback) {
    if (!callback)
        callback = [](EventsSendErrorID) {};
    Log::Info("EventsTrySend() called.");
    // Each attempt is also a chance to find the room that a full disk lacked before.
    if (HasUnsavedPlay())
        SaveWhatWaits();
    if (vtEventsSendInProgress) {
        LogResult(LogLevel::Warning, SendInProgress);
        return callback(SendInProgress);
    }
    vtEventsSendInProgress = true;
    if (const auto refusal = ReasonNotToUpload()) {
        // Nothing gives a new token but a login, and a signed-in player does not know that the old one has run out.
        if (*refusal == InvalidToken && VTSettings::IsLoggedIn())
            TellSignInRunOut();
        return EndUpload(*refusal, callback);
    }

    std::string body;
    Headers headers;
    try {
        body = eventLog.BeginUpload();
        // An upload of nothing only asks for grants; it is no file's, and repeating it applies nothing.
        if (body != "[]")
            headers.emplace_back("Idempotency-Key", eventLog.UploadKey());
    } catch (const StorageError& error) {
        Log::Error("EventsTrySend() {}", error.what());
        return EndUpload(ServerError, callback);
    }

    const auto onReply = [this, callback, drops = eventLog.DropCount()](bool failed, long status,
                                                                        const std::string& text) {
        const EventsSendErrorID result = ResultOfReply(failed, status);
        // After a drop, the files, the flag and the player are no longer the ones that this reply is about.
        if (eventLog.DropCount() != drops)
            return callback(result);
        if (result == OK)
            return OnUploadAccepted(text, callback);
        if (result == ServerDevicesMutualConflict)
            OnDeviceConflict();
        if (result == ServerInvalidToken)
            TellSignInRunOut();
        EndUpload(result, callback);
    };
    // The same file goes with the same key however often it is sent, so that an upload whose reply was late or lost,
    // or that the game was killed before it could delete, is applied once. The body is the same as without it.
    HttpPostJSON(VTSettings::vtGameBackendBaseURL() + "/api/events", std::move(body), onReply, std::move(headers));
}

void VTBackend::OnUploadAccepted(const std::string& reply, const SendCallback& callback) {
    bool fileIsGone = true;
    try {
        eventLog.FinishUpload();
    } catch (const StorageError&) {
        fileIsGone = false;
    }
    ApplyUploadReply(reply);
    // Going on would send the same file again and again.
    if (!fileIsGone)
        return EndUpload(ServerError, callback);
    if (!eventLog.HasPendingEvents())
        return EndUpload(OK, callback);

    LogResult(LogLevel::Warning, OK, ". Found more pending Events to send!");
    vtEventsSendInProgress = false;
    EventsTrySend(callback);
}

void VTBackend::ApplyUploadReply(const std::string& reply) {
    const std::optional<Json> events = ParseJson(reply);
    if (!events || !events->is_array())
        return Log::Error("ERR in External Events: {}", reply);
    for (std::size_t i = 0; i < events->size(); ++i) {
        try {
            OnExternalEvent((*events)[i]);
        } catch (const std::exception&) {
            Log::Error("Err on External Events[{}]: {}", i, ToText((*events)[i]));
        }
    }
}

void VTBackend::OnDeviceConflict() {
    Log::Error("EventsTrySend() HTTP 409 Conflict. We're on old device, while the same Player logged in from new "
               "device! Resetting...");
    try {
        ResetPlayer();
        UpdatePlayer();
    } catch (const std::exception& error) {
        Log::Error("UI not redrawn properly! UpdatePlayer() exception: {}", error.what());
    }
}

void VTBackend::TellSignInRunOut() {
    if (!std::exchange(toldSignInRunOut, true))
        (*signInNeeded)(SignInNeed::RunOut);
}

void VTBackend::EndUpload(EventsSendErrorID result, const SendCallback& callback) {
    LogResult(result == OK ? LogLevel::Info : LogLevel::Error, result);
    vtEventsSendInProgress = false;
    callback(result);
}

/// One chain of attempts: each wait begins when the attempt before it has ended.
void VTBackend::UploadPeriodically() {
    EventsTrySend([this](EventsSendErrorID) { StartRoutine(EventsTrySendRoutine()); });
}

Routine VTBackend::EventsTrySendRoutine() {
    const auto interval = static_cast<float>(VTSettings::vtEventsTrySendInterval());
    co_yield Seconds{interval};
    UploadPeriodically();
}

void VTBackend::OnDestroy() {
    if (!HasUnsavedPlay())
        return;
    // The screens are going, and there is nobody left to tell.
    toldNotSaved = true;
    SaveWhatWaits();
}

void VTBackend::OnApplicationPause(bool paused) {
    if (!paused)
        return;
    VTLog::Log("VTPLugin OnApplicationPause(true) called.");
    // The reply's grants need a player to go to; the start-up makes its own upload.
    if (ready)
        EventsTrySend(nullptr);
}

} // namespace Tumbo::Backend
