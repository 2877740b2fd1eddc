/*
 * Reads, rewrites and checks the player's record, and sends events to the rules. Until the player
 * is loaded the record lives in the backend's cache; afterwards the adapter's copy is the one to
 * read, and a replacement goes to both. The setup commands copy the whole record, change the copy
 * and hand it to ReplacePlayer. The checks and the event commands go through LoadedAdapter, which
 * first waits for the player to be loaded.
 */
#include "support/driver/commands/PlayerCommands.h"

#include "backend/VTStorage.h"
#include "engine/core/Text.h"
#include "state/BackendAdapter.h"
#include "support/driver/Driver.h"

namespace Tumbo::Testing {
namespace {

using Backend::VTBackend;
using Backend::VTResourceID;

constexpr int kSeededStars = 2;
constexpr int kSeededScore = 5000;

bool IsLoaded() {
    return *BackendAdapter::Connected;
}

BackendAdapter& LoadedAdapter(Driver& driver) {
    driver.WaitUntilClear([] { return IsLoaded() ? "" : "the player has not been loaded"; });
    return *BackendAdapter::Instance();
}

/// As if the game backend had sent this record: no event is logged.
void ReplacePlayer(const Json& player) {
    // The cache is written before the live copy. A storage error may be dropped once the player is
    // loaded, because the live copy is still replaced below; before that the cache is the record's
    // one home, so the error is passed on.
    try {
        VTBackend::SaveResourceToCache(VTResourceID::player, player);
    } catch (const Backend::StorageError&) {
        // On a full disk the game holds it in memory, as it would a grant, until its next save.
        if (!IsLoaded())
            throw;
    }
    if (IsLoaded()) {
        BackendAdapter::Instance()->DOM()["player"] = player;
        BackendAdapter::Instance()->Client().UpdatePlayer();
    }
}

void SetPlayer(Driver&, const Arguments& arguments) {
    // The whole record is read, changed in one member and written back. Indexing by a JSON pointer
    // makes a member that is missing, so this can add as well as change.
    Json player = CurrentPlayer();
    player[Json::json_pointer(arguments[0])] = ValueOf(arguments, 1);
    ReplacePlayer(player);
}

/// Wins the level that the hub would offer next. False when the hub is full.
bool CompleteNextLevel(Json& progression, const Json& hub, const Json& gameData) {
    // The levels already completed in this hub give the next one's place, counted from 0: with
    // three entries the place is 3, the fourth level, and it is golden if goldIndices holds 3.
    const auto place = std::ranges::count(progression, hub.at("id"), [](const Json& entry) { return entry.at("hub"); });
    if (place >= hub.at("totalLevelCount").get<int>())
        return false;
    const bool golden = std::ranges::count(hub.at("goldIndices"), Json(place)) > 0;
    // Takes the first level of the order that the record lacks. The record is searched whole, not
    // by hub, so a level completed in one hub is not used again in another.
    for (const Json& level : gameData.at(golden ? "goldenLevelOrder" : "levelOrder"))
        if (const auto id = level.get<std::string>(); !progression.contains(id)) {
            progression[id] = {{"id", id},
                               {"score", kSeededScore},
                               {"stars", kSeededStars},
                               {"isGolden", golden},
                               {"hub", hub.at("id")}};
            return true;
        }
    // Also false when the order has no unused level left, even if the hub still has room.
    return false;
}

void CompleteLevels(Driver&, const Arguments& arguments) {
    const Json gameData = VTBackend::LoadResourceFromCache(VTResourceID::gameData);
    Json player = CurrentPlayer();
    int left = arguments.Int(0);
    // Hubs fill in the order of the game data. Asked for 5 levels, with room for 3 in the first
    // hub and 10 in the second, this puts 3 in the first and 2 in the second. When a hub is named,
    // the others are passed over.
    for (const Json& area : gameData.at("areaList"))
        for (const Json& hub : area.at("hubList"))
            if (arguments.Count() == 1 || hub.at("id") == arguments[1])
                while (left > 0 && CompleteNextLevel(player.at("progression"), hub, gameData))
                    --left;
    // Thrown before the record is replaced, so a request that does not fit leaves the player as it
    // was.
    if (left > 0)
        throw JourneyFailure(fmt::format("there is no place for {} of them", left));
    ReplacePlayer(player);
}

void ExpectOfPlayer(Driver& driver, const std::function<std::string(const Json& player)>& obstacle) {
    BackendAdapter& adapter = LoadedAdapter(driver);
    driver.WaitUntilClear([&] { return obstacle(adapter.Player()); });
}

void ExpectPlayer(Driver& driver, const Arguments& arguments) {
    // Worked out once, before the wait, so "now" stays the moment at which the command began.
    const Json expected = ValueOf(arguments, 1);
    ExpectOfPlayer(driver, [&](const Json& player) { return Mismatch(player, arguments[0], expected); });
}

void ExpectPlayerAbove(Driver& driver, const Arguments& arguments) {
    ExpectOfPlayer(driver, [&](const Json& player) {
        const Json value = player.value(Json::json_pointer(arguments[0]), Json());
        // A missing member reads as null, which is not a number and so never passes. An equal
        // value does not pass either. The bound is worked out at each try, so a bound of "now"
        // moves on with the clock.
        return value.is_number() && value > ValueOf(arguments, 1) ? "" : "it is " + ToText(value);
    });
}

void ExpectNoPlayer(Driver& driver, const Arguments& pointer) {
    ExpectOfPlayer(driver, [&](const Json& player) {
        // A member that is present but null still counts as present.
        return player.contains(Json::json_pointer(pointer[0])) ? "the record has it" : "";
    });
}

void ExpectCompleted(Driver& driver, const Arguments& count) {
    ExpectOfPlayer(driver, [&](const Json& player) {
        const auto completed = std::ssize(player.at("progression"));
        return completed == count.Int(0) ? "" : fmt::format("{} are complete", completed);
    });
}

void SendEvent(Driver& driver, const Arguments& arguments) {
    if (!LoadedAdapter(driver).SendEvent(EventOf(arguments)))
        throw JourneyFailure("the rules rejected it");
}

void SendRejectedEvent(Driver& driver, const Arguments& arguments) {
    if (LoadedAdapter(driver).SendEvent(EventOf(arguments)))
        throw JourneyFailure("the rules accepted it");
}

/// Whatever its result. Another upload may be in flight, which would not carry the latest events.
void Upload(Driver& driver, const Arguments&) {
    VTBackend& client = LoadedAdapter(driver).Client();
    driver.WaitUntilClear([] { return Http::PendingCount() > 0 ? "a request is in flight" : ""; });
    driver.RunFrame();
    // The callback shares ownership of the flag, so a result that comes after the wait has given
    // up still writes to live memory.
    const auto ended = std::make_shared<bool>();
    client.EventsTrySend([ended](Backend::EventsSendErrorID) { *ended = true; });
    driver.WaitUntilClear([&] { return *ended ? "" : "the upload has not ended"; });
}

const Commands kCommands{
    {"set player POINTER VALUE", SetPlayer},
    {"complete COUNT levels", CompleteLevels},
    {"complete COUNT levels in HUB", CompleteLevels},
    {"expect player POINTER VALUE", ExpectPlayer},
    {"expect player POINTER above NUMBER", ExpectPlayerAbove},
    {"expect no player POINTER", ExpectNoPlayer},
    {"expect COUNT levels complete", ExpectCompleted},
    {"send event NAME [MEMBERS]", SendEvent},
    {"send rejected event NAME [MEMBERS]", SendRejectedEvent},
    {"upload", Upload},
};

} // namespace

Json CurrentPlayer() {
    return IsLoaded() ? BackendAdapter::Instance()->Player() : VTBackend::LoadResourceFromCache(VTResourceID::player);
}

Json ValueOf(const Arguments& arguments, std::size_t index) {
    constexpr std::string_view kNow = "now";
    const std::string& word = arguments[index];
    // Quotes are looked at before anything else, so a quoted 5 is a text while a bare 5 is a
    // number.
    if (arguments.IsQuoted(index))
        return word;
    // For "now-60" the offset is what follows the first three letters, -60. The bare "now" has
    // nothing left to parse and takes 0. A word such as "nowhere" has no number there and falls
    // through to the last line.
    if (word.starts_with(kNow))
        if (const auto offset = word == kNow ? 0 : ParseInt(word.substr(kNow.size())))
            return Clock::UnixSeconds() + *offset;
    // Single quotes stand for double ones, so {'a':1} is read as {"a":1}. The fallback uses the
    // word as it was written, so a text that is not JSON, such as don't, keeps its apostrophe.
    return ParseJson(ReplaceAll(word, "'", "\"")).value_or(Json(word));
}

Json EventOf(const Arguments& arguments) {
    return BackendAdapter::CreateEvt(arguments[0], arguments.Count() > 1 ? arguments[1] : "{}");
}

std::string Mismatch(const Json& record, const std::string& pointer, const Json& expected) {
    const Json::json_pointer member(pointer);
    // Tested first because at() throws on a missing member.
    if (!record.contains(member))
        return "there is no " + pointer;
    return record.at(member) == expected ? "" : fmt::format("{} is {}", pointer, ToText(record.at(member)));
}

} // namespace Tumbo::Testing
