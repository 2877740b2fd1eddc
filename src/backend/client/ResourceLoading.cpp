#include "backend/ResourceShape.h"
#include "backend/VTBackend.h"
#include "backend/VTLog.h"
#include "backend/VTSettings.h"
#include "backend/VTStorage.h"
#include "backend/VTToken.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"

namespace Tumbo::Backend {
namespace {

constexpr int kCacheIndent = 2;
/// The member of the saved player that says how much of the event log it holds. It is the last, and it is the
/// device's own: the player is read without it.
constexpr char kLogPlaceMember[] = "deviceLogPlace";
/// Within the place: the level's state there, which the log's events go on from.
constexpr char kLevelStateMember[] = "level";

std::string NameOf(VTResourceID id) {
    return InfoOf(id).name;
}

std::string CacheKey(VTResourceID id) {
    return "VTPlugin.cache." + NameOf(id);
}

std::string TimestampKey(VTResourceID id) {
    return "VTPlugin.timestamp." + NameOf(id);
}

/// Present while a data file's cached copy was taken from the built-in one; holds that one's fingerprint.
std::string OriginKey(VTResourceID id) {
    return "VTPlugin.builtIn." + NameOf(id);
}

std::string BuiltInText(VTResourceID id) {
    return Resources::Read(BuiltInResourceName(id));
}

std::string BuiltInFingerprint(VTResourceID id) {
    return std::to_string(std::hash<std::string>{}(BuiltInText(id)));
}

bool IsCopyOfOlderBuiltIn(VTResourceID id) {
    return VTStorage::HasKey(OriginKey(id)) && VTStorage::GetString(OriginKey(id)) != BuiltInFingerprint(id);
}

/// A resource that cannot be cached is still good for this run.
void IgnoringStorageErrors(const Action& change) {
    try {
        change();
    } catch (const StorageError& error) {
        VTLog::LogError(error.what());
    }
}

void CacheBuiltIn(VTResourceID id, const Json& data) {
    if (id == VTResourceID::player) {
        // A damaged player may still be somebody's only copy of their progress.
        if (!VTStorage::HasKey(CacheKey(id)) || Files::SetAside(VTStorage::PathOf(CacheKey(id))))
            VTBackend::SaveResourceToCache(id, data);
        return;
    }
    // The origin first matches nothing, so that a copy is replaced again if the game dies between these writes.
    VTStorage::SetString(OriginKey(id), "");
    VTBackend::SaveResourceToCache(id, data);
    VTStorage::SetString(OriginKey(id), BuiltInFingerprint(id));
}

bool IsCachedPlayerStale() {
    const std::int64_t savedAt = VTBackend::ResourceTimestamp(VTResourceID::player);
    return VTSettings::getTime() > savedAt + VTSettings::vtCacheUpdateInterval();
}

} // namespace

Routine VTBackend::LoadAllResourcesAsync(Action callback) {
    LoadType dataFileMode = LoadType::Normal;
    const ResourceLoadCallback keepPlayer = [this](Json data, bool) { document["player"] = std::move(data); };
    auto load = StartRoutine(ResourceLoad(VTResourceID::player, keepPlayer, LoadType::DisregardCacheAge));
    co_yield load;

    for (const VTResourceID id : kDataFiles) {
        // After one failure the rest come from the cache, so that a slow network costs the start one time-out.
        const ResourceLoadCallback keep = [this, id, &dataFileMode](Json data, bool loadedFromCache) {
            document[NameOf(id)] = std::move(data);
            if (loadedFromCache)
                dataFileMode = LoadType::GetFromCache;
        };
        load = StartRoutine(ResourceLoad(id, keep, dataFileMode));
        co_yield load;
    }
    if (callback)
        callback();
}

Routine VTBackend::ResourceLoad(VTResourceID resID, ResourceLoadCallback callback, LoadType loadType,
                                UnsentPlay unsentPlay) {
    if (resID == VTResourceID::all) {
        VTLog::LogError("LOAD_NOT_IMPLEMENTED: " + NameOf(resID));
        callback(nullptr, false);
        co_return;
    }

    bool askServer = false;
    if (resID != VTResourceID::player)
        askServer = loadType != LoadType::GetFromCache;
    else if (!VTToken::isGoodToken(VTSettings::vtAuthToken()))
        VTLog::Log("NO VALID TOKEN. LOAD FROM CACHE.");
    else
        askServer = loadType == LoadType::DisregardCacheAge || IsCachedPlayerStale();

    if (!askServer) {
        callback(LoadResourceFromCache(resID), true);
        co_return;
    }
    auto load = StartRoutine(LoadResourceFromServer(resID, std::move(callback), unsentPlay));
    co_yield load;
}

Routine VTBackend::LoadResourceFromServer(VTResourceID resID, ResourceLoadCallback callback, UnsentPlay unsentPlay) {
    const bool isPlayer = resID == VTResourceID::player;
    // The game goes on while the request is in flight, so this is asked again when the reply has come.
    const auto serverIsBehind = [=, this, revision = playerRevision, drops = eventLog.DropCount()] {
        const bool hasUnsentPlay = eventLog.HasPendingEvents() || playerRevision != revision;
        return isPlayer && (eventLog.DropCount() != drops || (hasUnsentPlay && unsentPlay == UnsentPlay::Protect));
    };
    const auto useCache = [&](const std::string& reason) {
        VTLog::Log(reason);
        callback(LoadResourceFromCache(resID), true);
    };
    const HttpCallback onReply = [&](bool failed, long status, const std::string& text) {
        if (failed)
            return useCache(fmt::format("NETWORK ERROR. {}. {}", status, text));
        std::optional<Json> data = ParseResource(resID, text);
        if (!data)
            return useCache(fmt::format("NETWORK ERROR. {}. ERROR: The reply is no {} record", status, NameOf(resID)));
        if (serverIsBehind())
            return useCache("PENDING EVENTS. LOAD FROM CACHE.");
        VTLog::Log("LOADED FROM NETWORK " + NameOf(resID));
        IgnoringStorageErrors([&] {
            SaveResourceToCache(resID, *data);
            VTStorage::DeleteKey(OriginKey(resID));
        });
        callback(std::move(*data), false);
    };

    if (!Network::IsReachable()) {
        useCache("NO NETWORK. LOADED FROM CACHE " + NameOf(resID));
    } else if (serverIsBehind()) {
        useCache("PENDING EVENTS. LOAD FROM CACHE.");
    } else {
        const std::string base = isPlayer ? VTSettings::vtGameBackendBaseURL() : VTSettings::vtCDNBaseURL();
        auto request = StartRoutine(RoutineHttpGet(base + InfoOf(resID).serverPath, onReply));
        co_yield request;
    }
}

Json VTBackend::LoadResourceFromCache(VTResourceID resID) {
    Json data = IsCopyOfOlderBuiltIn(resID) ? Json() : ReadResourceFromCacheFile(resID);
    if (data.is_null()) {
        data = LoadResourceFromResources(resID);
        if (!data.is_null())
            IgnoringStorageErrors([&] { CacheBuiltIn(resID, data); });
    }
    VTLog::Log("LOAD_FROM_CACHE: " + NameOf(resID));
    return data;
}

Json VTBackend::ReadResourceFromCacheFile(VTResourceID resID) {
    const std::optional<std::string> text = VTStorage::FindString(CacheKey(resID));
    if (!text)
        return nullptr;
    std::optional<Json> data = ParseResource(resID, *text);
    if (!data)
        Log::Warning("Could not read {}. It is no {} record.", VTStorage::PathOf(CacheKey(resID)).string(),
                     NameOf(resID));
    else if (resID == VTResourceID::player)
        data->erase(kLogPlaceMember);
    return data ? std::move(*data) : Json();
}

namespace {

Json CachedLogPlaceMember() {
    const std::optional<Json> player = ParseJson(VTStorage::FindString(CacheKey(VTResourceID::player)).value_or(""));
    if (!player || !player->is_object() || !player->contains(kLogPlaceMember))
        return nullptr;
    return std::move((*player)[kLogPlaceMember]);
}

} // namespace

std::optional<EventLog::Position> VTBackend::CachedPlayerLogPlace() {
    const Json place = CachedLogPlaceMember();
    if (!place.is_object() || !place.value("file", Json()).is_string() || !place.value("bytes", Json()).is_number())
        return std::nullopt;
    return EventLog::Position{place["file"], place["bytes"]};
}

Json VTBackend::CachedPlayerLevelState() {
    Json place = CachedLogPlaceMember();
    if (!place.is_object() || !place.contains(kLevelStateMember) ||
        !HasResourceShape(VTResourceID::level, place[kLevelStateMember]))
        return nullptr;
    return std::move(place[kLevelStateMember]);
}

Json VTBackend::LoadResourceFromResources(VTResourceID resID) {
    // Held to the same shape as its cached copy will be, or a fault here would only show as lost progress.
    std::optional<Json> data = ParseResource(resID, BuiltInText(resID));
    if (!data) {
        VTLog::LogError("LOAD_ERROR: " + NameOf(resID));
        return nullptr;
    }
    VTLog::Log("LOAD_FROM_DEFAULT: " + NameOf(resID));
    return std::move(*data);
}

void VTBackend::SaveResourceToCache(VTResourceID resID, const Json& data, const EventLog::Position& logged,
                                    const Json& levelState) {
    if (resID != VTResourceID::player || !data.is_object() || data.empty()) {
        // This runs again for data that has not changed; reading is far cheaper than replacing.
        if (const std::string text = ToText(data, kCacheIndent); VTStorage::FindString(CacheKey(resID)) != text)
            VTStorage::SetString(CacheKey(resID), text);
    } else {
        // Written after every event, a swap of two tiles too: the place has to be the one that the player and the
        // level's state really reflect, or a start after a kill would apply again what they already hold, on a level
        // whose state is not the one that the play had.
        Json record = data;
        Json& place = record[kLogPlaceMember] = {{"file", logged.file}, {"bytes", logged.bytes}};
        if (levelState.is_object())
            place[kLevelStateMember] = levelState;
        VTStorage::SetString(CacheKey(resID), ToText(record, kCacheIndent));
    }
    // A lost stamp only makes the copy count as stale, so a disk with no room for it fails nothing that was saved.
    IgnoringStorageErrors([&] {
        VTStorage::SetString(TimestampKey(resID), std::to_string(VTSettings::getTime()), Files::Worth::Expendable);
    });
}

int VTBackend::ResourceTimestamp(VTResourceID resID) {
    return VTStorage::GetInt(TimestampKey(resID), 0);
}

void VTBackend::DeleteResourceFromCache(VTResourceID resID) {
    if (resID == VTResourceID::all)
        return VTStorage::DeleteAll();
    for (const std::string& key : {CacheKey(resID), TimestampKey(resID), OriginKey(resID)})
        VTStorage::DeleteKey(key);
}

} // namespace Tumbo::Backend
