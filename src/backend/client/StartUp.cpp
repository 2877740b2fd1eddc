#include "backend/VTBackend.h"
#include "backend/VTSettings.h"
#include "backend/VTStorage.h"
#include "backend/rules/Rules.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <algorithm>

namespace Tumbo::Backend {
namespace {

void KeepRootAcrossScenes(Object& object) {
    Object* root = &object;
    while (root->Parent())
        root = root->Parent();
    root->KeepAcrossScenes();
}

} // namespace

void VTBackendHelper::StartPlugin(std::function<void(bool)> isReadyCallBack) {
    KeepRootAcrossScenes(GetObject());
    StartBackend(std::move(isReadyCallBack));
}

void VTBackend::StartBackend(std::function<void(bool)> backendIsReady) {
    try {
        VTSettings::EnsureInstallID();
        eventLog.Repair();
    } catch (const StorageError& error) {
        Log::Error("[VTBackend] Starting all the same: {}", error.what());
    }
    if (*addAdPlayer) {
        aph = (*addAdPlayer)(GetObject());
        KeepRootAcrossScenes(aph->GetObject());
    }
    StartRoutine(StartUp(std::move(backendIsReady)));
}

Routine VTBackend::StartUp(std::function<void(bool)> backendIsReady) {
    // Also offline, where nothing has to be waited for: the caller is still being created.
    co_yield NextFrame{};
    auto loading = StartRoutine(LoadAllResourcesAsync(nullptr));
    co_yield loading;

    ready = document.size() == kDataFiles.size() + 1 && std::ranges::all_of(document, &Json::is_object);
    if (ready) {
        CatchUpWithLog();
        UploadPeriodically();
    }
    if (backendIsReady)
        backendIsReady(ready);
}

void VTBackend::CatchUpWithLog() {
    // An event is logged before it is applied, and the player saved after: a kill between the two leaves an event that
    // only the log has. The saved player names the place in the log that it has reached.
    try {
        const std::optional<EventLog::Position> place = CachedPlayerLogPlace();
        if (!place)
            return;
        // The level's state is no part of the player, and the content store's copy is not the one that the play had.
        if (Json level = CachedPlayerLevelState(); level.is_object())
            document["level"] = std::move(level);
        const std::vector<std::string> missed = eventLog.EventsAfter(*place);
        if (missed.empty())
            return;
        Log::Warning("[VTBackend] The saved player lacks {} logged events. Applying them now.", missed.size());
        for (const std::string& text : missed) {
            try {
                ++playerRevision;
                Rules::ApplyGameEvent(document, Json::parse(text));
            } catch (const std::exception& rejection) {
                // Refused now as it was then; the game backend judges it for itself.
                Log::Info("[VTBackend] {}", rejection.what());
            }
        }
        SavePlayerAtLogEnd();
    } catch (const StorageError& error) {
        Log::Error("[VTBackend] Starting all the same: {}", error.what());
    }
}

void VTBackend::DebugJSONNode(const Json& node) {
    constexpr std::pair<const char*, bool (Json::*)() const> kKinds[] = {
        {"Array", &Json::is_array},   {"Boolean", &Json::is_boolean}, {"Null", &Json::is_null},
        {"Number", &Json::is_number}, {"Object", &Json::is_object},   {"String", &Json::is_string},
    };
    for (const auto& [name, isKind] : kKinds)
        if ((node.*isKind)())
            Log::Error("JSONNode: {}", name);
    Log::Error("JSONNode content = {}", ToText(node));
}

} // namespace Tumbo::Backend
