#include "backend/BackendFixture.h"
#include "platform/CurlHttpClient.h"

namespace Tumbo::Testing {
namespace {

using testing::ElementsAre;

class Loading : public OnlineFixture {
protected:
    std::vector<std::string> Targets() {
        std::vector<std::string> targets;
        for (const RecordedRequest& request : standIn->Requests())
            targets.push_back(request.target);
        return targets;
    }

    // Serves as a marker of the source: the sample content has 5, and the tests give the server 9
    // and later built-in files 6 or 7.
    int MaxLives() { return client->DOM()["gameSettings"]["maxLives"]; }

    static Json WithMaxLives(int lives) {
        Json content = SampleContent();
        content["gameSettings"]["maxLives"] = lives;
        return content;
    }

    // Makes one normal load of the player and returns the flag that its callback gets. A load that
    // was not from the cache may renew the saved copy, so the order of calls matters.
    bool LoadsPlayerFromCache() {
        std::optional<bool> fromCache;
        client->StartRoutine(client->ResourceLoad(
            VTResourceID::player, [&](const Json&, bool cached) { fromCache = cached; }, VTBackend::LoadType::Normal));
        RunUntil([&] { return fromCache.has_value(); });
        return fromCache.value();
    }
};

TEST_F(Loading, AFirstStartOfflineIsReadyOnALaterFrameWithTheBuiltInData) {
    Restart();
    SetOnline(false);
    client = Spawn<VTBackendHelper>();
    std::optional<bool> ready;
    client->StartPlugin([&](bool isReady) { ready = isReady; });
    // The callback must not run inside StartPlugin, which is why this test spawns the client
    // itself instead of calling StartClient.
    EXPECT_EQ(ready, std::nullopt);
    RunUntil([&] { return ready.has_value(); });

    EXPECT_EQ(ready, true);
    EXPECT_EQ(client->DOM(), SampleContent());
    EXPECT_EQ(CachedPlayer(), Player());
    EXPECT_EQ(VTBackend::ResourceTimestamp(VTResourceID::dynamicText), VTSettings::getTime());
    EXPECT_EQ(CountLogged("NO NETWORK. LOADED FROM CACHE level"), 1);
    EXPECT_THAT(VTSettings::vtInstallID().value(), testing::MatchesRegex("[0-9a-f-]{36}"));
    EXPECT_THAT(Targets(), testing::IsEmpty());
}

TEST_F(Loading, AfterOneDataFileFailsTheRestComeFromTheCache) {
    standIn->SetContent("level", Object("'vp':3"));
    standIn->SetContent("gameSettings", WithMaxLives(9)["gameSettings"]);
    // 204 is a success in HTTP but brings no content, so it has to count as a failure here.
    standIn->AddFault({.path = "/content/levels.json", .status = 204});
    StartClient();

    EXPECT_THAT(Targets(), ElementsAre("/content/level.json", "/content/levels.json"));
    EXPECT_EQ(client->DOM()["level"]["vp"], 3);
    // The server's 9 was never asked for, as the requests stop at the failed file.
    EXPECT_EQ(MaxLives(), 5);
    EXPECT_TRUE(Logged("NETWORK ERROR. 204. ERROR: HTTP=204"));
    const auto headers = standIn->Requests().at(0).headers;
    EXPECT_EQ(headers.at("X-VT-Install-ID"), VTSettings::vtInstallID());
    EXPECT_FALSE(headers.contains("Authorization"));
}

TEST_F(Loading, AReplyThatTheGameCannotUseIsAFailureAndIsNotCached) {
    StartSignedIn();
    const Json player = Player();
    // Valid JSON of the right type, but short of one booster: parsing alone is not enough to
    // accept a player.
    Json lacking = player;
    lacking["boosters"].erase("corgi");
    standIn->SetContent("gameSettings", WithMaxLives(9)["gameSettings"]);

    for (const std::string& body : {std::string("<html>"), std::string(), std::string("[]"), lacking.dump()}) {
        // Used up by one request, so each start meets just its own bad reply, and only for the
        // player.
        standIn->AddFault({.path = "/api/player", .kind = Fault::Kind::Rubbish, .body = body, .times = 1});
        StartClient();
        EXPECT_EQ(Player(), player);
        EXPECT_EQ(CachedPlayer(), player);
        EXPECT_EQ(MaxLives(), 9) << "the player's source does not decide the data files'";
    }
}

TEST_F(Loading, ANewerBuiltInFileReplacesACopyOfTheOlderButNotTheServersOrThePlayer) {
    SetOnline(false);
    StartClient();
    Send("EvtBuyLuckySpin");
    SetBuiltIn(WithMaxLives(6));
    StartClient();
    EXPECT_EQ(MaxLives(), 6);
    // The spin took 5 from 100. A player replaced along with the built-in file would be back at
    // 100.
    EXPECT_EQ(Player()["diamonds"], 95);

    standIn->SetContent("gameSettings", WithMaxLives(9)["gameSettings"]);
    SetOnline(true);
    // This start caches the server's 9, which the built-in 7 must not replace afterwards.
    StartClient();
    SetOnline(false);
    SetBuiltIn(WithMaxLives(7));
    StartClient();
    EXPECT_EQ(MaxLives(), 9);
}

TEST_F(Loading, ADamagedPlayerIsSetAside) {
    VTStorage::SetString("VTPlugin.cache.player", R"({"lives": 5, "diam)");
    StartClient();
    // The cut-off text cannot be parsed, so the built-in player takes its place, and the damaged
    // text is kept under another key.
    EXPECT_EQ(CachedPlayer(), SampleContent()["player"]);
    EXPECT_TRUE(VTStorage::HasKey("VTPlugin.cache.player.unreadable"));
}

TEST_F(Loading, AFreshPlayerIsFetchedAtStartUpButNotByANormalLoad) {
    StartSignedIn();
    Json richer = Player();
    richer["diamonds"] = 500;
    standIn->SetPlayer(kEmail, richer);
    StartClient();
    EXPECT_EQ(Player(), richer);

    const int savedAt = VTBackend::ResourceTimestamp(VTResourceID::player);
    // Brings the copy's age to exactly 3600 seconds: saved at 1000 with the clock at 1010, it
    // moves on by 3590. That age still counts as fresh, and one second more does not.
    AdvanceClock(savedAt + 3600 - VTSettings::getTime());
    EXPECT_TRUE(LoadsPlayerFromCache());
    AdvanceClock(1);
    EXPECT_FALSE(LoadsPlayerFromCache());
}

TEST_F(Loading, OverTlsOnlyATrustedCertificateIsAccepted) {
    const Files::Path trusted = folder.Path() / "trusted.pem";
    // The certificate of another, short-lived server, so the one served below is not the one that
    // the client trusts.
    Files::Write(trusted, StandIn(SampleContent(), {.tls = true}).CertificatePem());
    Serve({.tls = true});
    config.devices.Set<HttpClient>(Platform::MakeCurlHttpClient(trusted));
    StartClient();
    // Status 0 means that no HTTP reply came: the connection failed before a request was sent, so
    // the server has recorded none.
    EXPECT_TRUE(Logged("NETWORK ERROR. 0. ERROR: "));
    EXPECT_THAT(Targets(), testing::IsEmpty());

    Files::Write(trusted, standIn->CertificatePem());
    config.devices.Set<HttpClient>(Platform::MakeCurlHttpClient(trusted));
    StartSignedIn();
    const Json event = Send("EvtBuyLuckySpin");
    EXPECT_EQ(Upload(), EventsSendErrorID::OK);
    EXPECT_EQ(standIn->ReceivedEvents(kEmail), Json::array({event}));
}

} // namespace
} // namespace Tumbo::Testing
