/*
 * Turns what the player does into JSON events and hands them to the backend client. Send builds an
 * event from a name and its fields, and SendEvent passes it on, turning a storage failure into a
 * logged false. Handlers on the game's event bus and direct calls such as purchases both end in
 * SendEvent, so the backend must have been created before an event is sent.
 */
#include "state/BackendAdapter.h"

#include "backend/TimeStampUtils.h"
#include "backend/VTStorage.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "state/content/Area.h"

namespace Tumbo {
namespace {

using namespace Backend;

constexpr std::int64_t kMinutesPerDay = 1440;

} // namespace

// Lets the caller write the JSON with apostrophes: {'number':3} is parsed as {"number":3}. The
// swap covers the whole text, so a value must not contain an apostrophe itself.
Json BackendAdapter::CreateEvt(std::string_view eventName, std::string js) {
    return CreateEvtFrom(eventName, Json::parse(ReplaceAll(std::move(js), "'", "\"")));
}

// The name and time are written last and replace members of the same name.
Json BackendAdapter::CreateEvtFrom(std::string_view eventName, Json members) {
    members["evt"] = eventName;
    members["time"] = TimeStampUtils::CurrentTimeTS();
    return members;
}

bool BackendAdapter::SendEvent(const Json& evt) {
    // The client keeps what a full disk turns away and tells the player itself; a write failing in a listener to the
    // change is all that can still arrive here.
    try {
        return backend->SendEvent(evt);
    } catch (const StorageError& error) {
        Log::Error("Could not save {}: {}", evt.value("evt", "an event"), error.what());
        return false;
    }
}

bool BackendAdapter::Send(std::string_view eventName, const Json& fields) {
    Json evt = CreateEvtFrom(eventName, Json::object());
    // Copied in after the name and time, so here a field called "evt" or "time" would win, the
    // reverse of CreateEvtFrom.
    for (const auto& [name, value] : fields.items())
        evt[name] = value;
    return SendEvent(evt);
}

void BackendAdapter::StartLevel(GameEventManager::Sender, const GameStatePtr& e) {
    if (!e)
        return;
    if (e->LoadIdentifier.empty())
        return Log::Error("We are trying to log an EvtStartLevel with an empty level name");
    // The game backend reads the golden flag from a member named like the event.
    Send(Evt::kStartLevel,
         {{"levelName", e->LoadIdentifier}, {"randomSeed", e->GameSeed}, {Evt::kStartLevel, e->IsGolden}});
}

// Resuming is reported as another start of the game that was started last; StartLevel ignores it
// when that event is null.
void BackendAdapter::IngameInteraction(GameEventManager::Sender sender, const GameEventManager::InteractionEvent& e) {
    if (e.Interact.Type == InteractionType::ResumeLevel)
        StartLevel(sender, GameEventManager::Instance()->LastGameStartEvent);
}

void BackendAdapter::LevelSkipped(GameEventManager::Sender, const GameStatePtr& e) {
    Send(Evt::kSkipLevel, {{"levelName", e->LoadIdentifier}});
}

void BackendAdapter::CompleteGame(const LevelResult& result) {
    if (result.LevelWon)
        Send(Evt::kWin, {{"score", result.Score}, {"stars", result.Stars}});
    else
        Send(Evt::kLose);
}

void BackendAdapter::LevelQuit() {
    Send(Evt::kQuitLevel);
}

void BackendAdapter::EnterArea(const AreaPtr& area) {
    if (area)
        Send(Evt::kEnterArea, {{"area", area->AreaIdentifierString}});
}

void BackendAdapter::LeaveArea() {
    Send(Evt::kLeaveArea);
}

void BackendAdapter::EnterHub(const HubPtr& hub) {
    if (hub)
        Send(Evt::kEnterHub, {{"hub", hub->HubIdentifierString}});
}

void BackendAdapter::LeaveHub() {
    Send(Evt::kLeaveHub);
}

// As with the other purchases that return a result, false also stands for an event that could not
// be saved.
bool BackendAdapter::BuyBooster(int amount, BoosterType type) {
    return Send(Evt::kBuyBooster, {{"boosterType", EnumName(type)}, {"number", amount}});
}

bool BackendAdapter::BuyPowerup(int amount, PowerupType type) {
    return Send(Evt::kBuyPowerUp, {{"powerupType", EnumName(type)}, {"number", amount}});
}

bool BackendAdapter::BuyLives(int amount) {
    return Send(Evt::kBuyLife, {{"number", amount}});
}

bool BackendAdapter::BuyFullLife() {
    return Send(Evt::kBuyMaxLife);
}

bool BackendAdapter::BuyExtraMoves(int amount) {
    return Send(Evt::kBuyExtraMoves, {{"number", amount}});
}

bool BackendAdapter::BuyInfiniteLife(int days) {
    // The constant is 64 bits wide, so the product is too: 2 days give 2880 minutes.
    return SendEvent(CreateEvtFrom(Evt::kBuyUnlimitedLives, {{"minutes", days * kMinutesPerDay}}));
}

bool BackendAdapter::OpenChest(const std::string& chestID) {
    return Send(Evt::kChestOpen, {{"chestID", chestID}});
}

void BackendAdapter::SendWatchAd() {
    Send(Evt::kWatchAd);
}

} // namespace Tumbo
