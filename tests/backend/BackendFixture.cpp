#include "backend/BackendFixture.h"

#include "engine/core/Text.h"
#include "platform/CurlHttpClient.h"

namespace Tumbo::Testing {

BackendFixture::BackendFixture() {
    Log::SetTerminalLevel(LogLevel::Missing);
    // The test's folder goes to the front because SetBuiltIn writes into the first root.
    config.resourceRoots.insert(config.resourceRoots.begin(), folder.Path() / "resources");
    SetBuiltIn(SampleContent());
}

void BackendFixture::SetBuiltIn(const Json& content) {
    WriteBuiltInContent(content, config.resourceRoots.front());
}

void BackendFixture::StartClient() {
    Restart();
    Network::OverrideReachable(online);
    client = Spawn<VTBackendHelper>();
    client->StartPlugin(nullptr);
    if (!RunUntil([this] { return client->isReady(); }))
        throw std::runtime_error("The client never became ready");
}

void BackendFixture::RecordNotifications() {
    for (const std::string name : {"LIFEFORMULA", "DIAMONDS", "VP", "BOOSTERS", "POWERUP", "PROGRESSION", "AUTH"}) {
        client->RegisterCallback(name + "CHANGED", [this, name](const Json& change) {
            notifications += notifications.empty() ? "" : " ";
            // A life change with updateLives true, followed by a diamond change, reads "LIFE!
            // DIAMONDS".
            if (name == "LIFEFORMULA")
                notifications += change["newValue"]["updateLives"] == true ? "LIFE!" : "LIFE";
            else
                notifications += name;
        });
    }
}

// The text 'id': 1 becomes {"id": 1}. An apostrophe inside a value would turn into a quote as
// well, so values cannot contain one.
Json BackendFixture::Object(const std::string& members) {
    return Json::parse("{" + ReplaceAll(members, "'", "\"") + "}");
}

Json BackendFixture::Send(const std::string& name, const std::string& fields) {
    Json event = Object(fields);
    // The name and the time are set after the caller's fields, so they win over members called the
    // same.
    event["evt"] = name;
    event["time"] = VTSettings::getTime();
    client->SendEvent(event);
    return event;
}

EventsSendErrorID BackendFixture::Upload() {
    std::optional<EventsSendErrorID> result;
    client->EventsTrySend([&result](EventsSendErrorID reported) { result = reported; });
    RunUntil([&result] { return result.has_value(); });
    return result.value();
}

Json BackendFixture::CachedPlayer() {
    Json player = Json::parse(VTStorage::GetString("VTPlugin.cache.player"));
    player.erase("deviceLogPlace");
    return player;
}

Json BackendFixture::LoggedEvents() {
    Json events = Json::array();
    const int active = client->vtEventsActiveLogFile();
    // The logs are numbered 1 and 2, so 3 - active is the other one: while log 1 is active, log 2
    // is read first.
    for (const int number : {3 - active, active}) {
        if (auto text = VTStorage::FindString("VTPlugin.events.log." + std::to_string(number))) {
            EXPECT_TRUE(text->ends_with(','));
            // A log is stored as an array left open, with a comma after each event. Turning the
            // last comma into a bracket makes it parse.
            text->back() = ']';
            for (const Json& event : Json::parse(*text))
                events.push_back(event);
        }
    }
    return events;
}

void OnlineFixture::Serve(const StandInOptions& options) {
    standIn.emplace(SampleContent(), options);
    standIn->SetTime(VTSettings::getTime());
    Files::Write(config.settingsFile, ToText(standIn->GameSettings()));
    config.devices.Set<HttpClient>(Platform::MakeCurlHttpClient());
    online = true;
}

void OnlineFixture::StartSignedIn() {
    StartClient();
    VTSettings::vtAuthToken(standIn->SignIn(kEmail));
    if (!Await([this](AuthCallback done) { client->LoginSucceeded(std::move(done), false); }))
        throw std::runtime_error("The login failed");
}

void OnlineFixture::StartAgain() {
    StartClient();
    Await([this](AuthCallback done) { client->LoginAtStartup(std::move(done)); });
}

bool OnlineFixture::Await(const std::function<void(AuthCallback)>& begin) {
    std::optional<bool> result;
    begin([&result](bool success, const std::optional<std::string>&) { result = success; });
    RunUntil([&result] { return result.has_value(); });
    return result.value();
}

void OnlineFixture::SetOnline(bool reachable) {
    // The field serves later starts of the client, and the override the one that runs now.
    online = reachable;
    Network::OverrideReachable(reachable);
}

void OnlineFixture::AwaitRequests(const std::string& path, std::size_t count) {
    if (!RunUntil([&] { return standIn->Requests(path).size() >= count; }))
        throw std::runtime_error("No request came for " + path);
}

} // namespace Tumbo::Testing
