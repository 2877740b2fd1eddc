// Whatever the game backend answers to an upload, the upload ends and leaves a player that the next start can load.

#include "backend/JsonTree.h"
#include "backend/VTSettings.h"
#include "engine/io/Settings.h"
#include "support/standin/Credentials.h"
#include "support/standin/OfflineClient.h"

using namespace Tumbo;
using namespace Tumbo::Backend;

namespace {

struct ScriptedBackend : HttpClient {
    void Start(std::weak_ptr<HttpTransfer> transfer) override {
        // The reply is in place before Start returns, so Poll has nothing left to do.
        transfer.lock()->response = {.status = 200, .body = reply};
    }
    void Poll() override {}
    bool IsReachable() override { return true; }

    std::string reply;
};

struct SignedInGame : Testing::OfflineClient {
    SignedInGame() : OfflineClient(Testing::SampleContent()) {
        App().GetDevices().Set<HttpClient>(backend);
        Settings::Set("backend.gameUrl", "https://backend.invalid");
        // A JWT's exp counts seconds from 1970, and 2e9 falls in May 2033, so the session has not
        // run out before then.
        VTSettings::vtAuthToken(Testing::MakeJwt({{"id", "1"}, {"role", ""}, {"iat", 2e9}, {"exp", 2e9}}, "key"));
        VTSettings::vtDeviceRegistered(true);
        // Or the periodic uploader would get in the way after ten minutes of frames.
        Time::SetScale(0);
    }

    // Members are built after the OfflineClient base and before the constructor's body, so the
    // backend exists when it is registered, and startingPlayer copies the player before an upload
    // can change it.
    std::shared_ptr<ScriptedBackend> backend = std::make_shared<ScriptedBackend>();
    Json startingPlayer = client->DOM()["player"];
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const auto* data = reinterpret_cast<const char*>(bytes);
    // One game serves all inputs, so the log lines, the player and the reply are set afresh for
    // each.
    static SignedInGame game;
    game.logLines.clear();
    game.client->DOM()["player"] = game.startingPlayer;
    game.backend->reply.assign(data, size);

    // Stays empty, and so unequal to OK, if the upload has not reported within the two steps.
    std::optional<EventsSendErrorID> result;
    game.client->EventsTrySend([&result](EventsSendErrorID reported) { result = reported; });
    game.Step(2);

    const Json saved = VTBackend::ReadResourceFromCacheFile(VTResourceID::player);
    // The object test stands before the field reads, so a saved null or array ends the check
    // there.
    const bool sound = result == EventsSendErrorID::OK && game.TakeFaults().empty() && saved.is_object() &&
                       IntAt(saved, "diamonds") >= 0 && IntAt(saved, "vp") >= 0 && IntAt(saved, "lives") >= 0 &&
                       IntAt(saved, "lives") <= 5;
    if (!sound)
        std::abort();
    return 0;
}
