#pragma once

#include "backend/VTBackend.h"
#include "backend/VTSettings.h"
#include "backend/VTStorage.h"
#include "engine/io/Files.h"
#include "support/EngineFixture.h"
#include "support/standin/Content.h"
#include "support/standin/StandIn.h"

namespace Tumbo::Testing {

using namespace Backend;

/// An engine whose built-in data is the sample content, and a backend client on it.
class BackendFixture : public EngineFixture {
protected:
    BackendFixture();

    /// Starts the game again, and waits for the client to be ready.
    void StartClient();
    /// Records the names of the client's notifications in `notifications`.
    void RecordNotifications();
    void SetBuiltIn(const Json& content);

    /// The object of these members, with apostrophes for quotes.
    static Json Object(const std::string& members);
    /// Sends the event, and returns it.
    Json Send(const std::string& name, const std::string& fields = "");
    EventsSendErrorID Upload();

    Json& Player() { return client->DOM()["player"]; }
    static Json CachedPlayer();
    /// The events of both logs, the older first. Throws when one does not parse.
    Json LoggedEvents();
    void ClearLog() { logLines.clear(); }

    Ref<VTBackendHelper> client;
    std::string notifications;
    bool online = false;
};

/// The same, over real HTTP against the stand-in.
class OnlineFixture : public BackendFixture {
protected:
    static constexpr char kEmail[] = "ann@example.com";

    OnlineFixture() { Serve(); }

    void Serve(const StandInOptions& options = {});
    /// Starts the client and logs in to kEmail's account.
    void StartSignedIn();
    /// Starts the game again as the backend adapter would, with the start-up login.
    void StartAgain();
    /// Runs a login or a logout to its end, and returns what it reports.
    bool Await(const std::function<void(AuthCallback)>& begin);
    void SetOnline(bool reachable);
    void AwaitRequests(const std::string& path, std::size_t count);

    std::optional<StandIn> standIn;
};

} // namespace Tumbo::Testing
