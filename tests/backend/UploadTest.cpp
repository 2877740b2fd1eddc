#include "backend/BackendFixture.h"
#include "backend/identity/IIdentity.h"
#include "engine/io/Preferences.h"

#include <map>
#include <set>

namespace Tumbo::Testing {
namespace {

using enum EventsSendErrorID;
using namespace std::chrono_literals;

constexpr char kEventsPath[] = "/api/events";

class Uploads : public OnlineFixture {
protected:
    /// Sends an event that costs 5 gems and can be told from every other.
    void Play() { played.push_back(Send("EvtBuyLuckySpin", "'turn':" + std::to_string(played.size()))); }

    /// Starts an upload that the stand-in holds until its faults are cleared.
    void BeginHeldUpload() {
        const std::size_t before = standIn->Requests(kEventsPath).size();
        standIn->AddFault({.path = kEventsPath, .kind = Fault::Kind::Late, .delay = 1h, .times = 1});
        client->EventsTrySend([this](EventsSendErrorID result) { heldResults.push_back(result); });
        AwaitRequests(kEventsPath, before + 1);
    }

    void ReleaseHeldUpload() {
        standIn->ClearFaults();
        RunUntil([this] { return !heldResults.empty(); });
    }

    bool LogIn(bool isSignup) {
        return Await([&](AuthCallback done) { client->LoginSucceeded(std::move(done), isSignup); });
    }

    bool LogOut() {
        return Await([this](AuthCallback done) { client->Logout(std::move(done)); });
    }

    void ExpectReset() {
        EXPECT_EQ(VTSettings::vtAuthToken(), std::nullopt);
        EXPECT_FALSE(VTSettings::vtDeviceRegistered());
        EXPECT_EQ(LoggedEvents(), Json::array());
        EXPECT_EQ(client->vtEventsActiveLogFile(), 1);
        EXPECT_EQ(Player(), SampleContent()["player"]);
        EXPECT_EQ(CachedPlayer(), Player());
        // The address that signed up leaves with the account.
        EXPECT_FALSE(VTStorage::HasKey(kSignupEmailKey));
    }

    Json played = Json::array();
    std::vector<EventsSendErrorID> heldResults;
};

TEST_F(Uploads, OfflinePlaySurvivesRestartsAndArrivesInOrder) {
    StartSignedIn();
    const std::string token = VTSettings::vtAuthToken().value();
    SetOnline(false);
    Play();
    EXPECT_EQ(Upload(), NoNetwork);
    StartAgain();
    Play();

    // Back online with the uploads failing: the server's player, which is behind, must not replace ours.
    SetOnline(true);
    standIn->AddFault({.path = kEventsPath});
    StartAgain();
    EXPECT_EQ(Player()["diamonds"], 90);
    Play();
    played.push_back(Send("EvtWin", "'score':1,'stars':1")); // Rejected, and uploaded all the same.

    standIn->ClearFaults();
    StartAgain();
    EXPECT_EQ(standIn->ReceivedEvents(kEmail), played);
    EXPECT_EQ(Player()["diamonds"], 85);
    EXPECT_EQ(Player(), standIn->Player(kEmail));
    EXPECT_EQ(LoggedEvents(), Json::array());
    EXPECT_EQ(standIn->Requests(kEventsPath).back().headers.at("Content-Type"), "application/json");
    EXPECT_FALSE(Logged(token));
}

TEST_F(Uploads, AreRefusedWithoutAGoodTokenOrARegisteredDevice) {
    StartClient();
    Play();
    EXPECT_EQ(VTStorage::GetString("VTPlugin.events.log.1"), "[" + played[0].dump() + ",");
    EXPECT_EQ(Upload(), InvalidToken);
    VTSettings::vtAuthToken(standIn->SignIn(kEmail));
    EXPECT_EQ(Upload(), DeviceNotRegistered);
    EXPECT_THAT(standIn->Requests(kEventsPath), testing::IsEmpty());
}

TEST_F(Uploads, AFailureKeepsTheTokenAndEveryEvent) {
    StartSignedIn();
    const std::pair<Fault, EventsSendErrorID> cases[] = {{{.status = 401}, ServerInvalidToken},
                                                         {{.status = 500}, ServerError},
                                                         {{.status = 204}, ServerError},
                                                         {{.kind = Fault::Kind::Never}, ServerError}};
    for (const auto& [fault, result] : cases) {
        Play();
        standIn->AddFault(fault);
        EXPECT_EQ(Upload(), result);
        EXPECT_EQ(standIn->Requests(kEventsPath).back().body, Json::array({played[0]}).dump());
        EXPECT_EQ(LoggedEvents(), played);
        standIn->ClearFaults();
    }
    EXPECT_EQ(Upload(), OK);
    EXPECT_EQ(standIn->ReceivedEvents(kEmail), played);
}

TEST_F(Uploads, AnotherDevicesLoginResetsThisOne) {
    StartSignedIn();
    VTStorage::SetString(kSignupEmailKey, kEmail);
    Play();
    RecordNotifications();
    standIn->SetDevice(kEmail, "another");
    EXPECT_EQ(Upload(), ServerDevicesMutualConflict);
    ExpectReset();
    EXPECT_EQ(notifications, "AUTH LIFE! DIAMONDS VP BOOSTERS POWERUP PROGRESSION AUTH");
}

TEST_F(Uploads, EventsSentDuringAnUploadFollowItAtOnce) {
    StartSignedIn();
    Play();
    BeginHeldUpload();
    Play();
    EXPECT_EQ(Upload(), SendInProgress);
    ReleaseHeldUpload();
    EXPECT_THAT(heldResults, testing::ElementsAre(OK));
    EXPECT_EQ(standIn->Requests(kEventsPath).size(), 2u);
    EXPECT_EQ(standIn->ReceivedEvents(kEmail), played);
}

TEST_F(Uploads, TheReplyToAnUploadBegunBeforeADropDeletesNothing) {
    StartSignedIn();
    Play();
    BeginHeldUpload();
    client->EventsDrop();
    // The same file as the held upload's is waiting to be uploaded again.
    const Json later = Send("EvtLeaveHub");
    standIn->AddFault({.path = kEventsPath, .times = 1});
    EXPECT_EQ(Upload(), ServerError);
    ReleaseHeldUpload();
    EXPECT_EQ(LoggedEvents(), Json::array({later}));
}

TEST_F(Uploads, GrantsAreAppliedOneByOneAndABadReplyStillCountsAsAccepted) {
    StartSignedIn();
    standIn->Grant(kEmail, Object("'evt':'EvtAddVP'"));
    standIn->Grant(kEmail, Object("'evt':'EvtAddVP','vp':7"));
    EXPECT_EQ(Upload(), OK);
    EXPECT_EQ(standIn->Requests(kEventsPath).back().body, "[]");
    EXPECT_TRUE(Logged(R"(Err on External Events[0]: {"evt":"EvtAddVP"})"));
    EXPECT_EQ(Player()["vp"], 57);

    Send("EvtChestOpen", "'chestID':'box'");
    EXPECT_EQ(Upload(), OK);
    EXPECT_EQ(Player()["diamonds"], 100 - 25 + 40);
    EXPECT_EQ(Player(), standIn->Player(kEmail));

    Play();
    standIn->AddFault({.kind = Fault::Kind::Rubbish});
    EXPECT_EQ(Upload(), OK);
    EXPECT_TRUE(Logged("ERR in External Events: <html>rubbish"));
    EXPECT_EQ(LoggedEvents(), Json::array());
}

TEST_F(Uploads, ComePeriodicallyInGameTimeAndOnPause) {
    VTSettings::vtEventsTrySendInterval(2);
    SetOnline(false);
    StartClient();
    const auto attempts = [this] { return CountLogged("EventsTrySend() called."); };
    RunFor(4.5f);
    EXPECT_EQ(attempts(), 3);
    Time::SetScale(0);
    RunFor(4);
    App().SetPaused(true);
    App().SetPaused(false);
    EXPECT_EQ(attempts(), 4);
}

TEST_F(Uploads, AFileIsAppliedOnceWhateverBecameOfTheReplyToItsFirstUpload) {
    const auto failRemovingLogs = [](bool fail) {
        Files::InjectFaults([fail](Files::Operation operation, const Files::Path& file) {
            return fail && operation == Files::Operation::Remove &&
                   file.filename().string().starts_with("VTPlugin.events.log.");
        });
    };
    struct Case {
        const char* what;
        std::optional<Fault> fault;
    };
    const Case cases[] = {
        {"late", Fault{.path = kEventsPath, .kind = Fault::Kind::Late, .delay = 1h, .times = 1}},
        {"lost", Fault{.path = kEventsPath, .kind = Fault::Kind::Lost, .times = 1}},
        {"delivered twice", Fault{.path = kEventsPath, .kind = Fault::Kind::Twice, .times = 1}},
        // As a kill between the server's applying the upload and the game's deleting the file.
        {"not deleted", std::nullopt},
    };
    StartSignedIn();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Play();
        if (test.fault)
            standIn->AddFault(*test.fault);
        failRemovingLogs(!test.fault);
        const EventsSendErrorID first = Upload();
        failRemovingLogs(false);
        standIn->ClearFaults();
        RunUntil([&] { return standIn->ReceivedEvents(kEmail).size() >= played.size(); });
        if (first != OK)
            StartAgain();
        EXPECT_EQ(LoggedEvents(), Json::array());
    }
    EXPECT_EQ(standIn->ReceivedEvents(kEmail), played);
    EXPECT_EQ(Player()["diamonds"], 80);
    EXPECT_EQ(standIn->Player(kEmail)["diamonds"], 80);

    // Every attempt at a file bears its key and the same body; each file has a key of its own.
    std::map<std::string, std::set<std::string>> bodiesByKey;
    for (const RecordedRequest& request : standIn->Requests(kEventsPath))
        if (request.body != "[]")
            bodiesByKey[request.headers.at("Idempotency-Key")].insert(request.body);
    EXPECT_EQ(bodiesByKey.size(), std::size(cases));
    for (const auto& [key, bodies] : bodiesByKey)
        EXPECT_EQ(bodies.size(), 1u) << key;
}

// The active file's number or a file's identifier taken away or spoilt while a file that the service has applied waits
// for the reply that was lost, with play after it or none: the files tell them again, so that the device applies no
// event twice at the start, new play does not join the file that was applied, and the service takes every event once.
TEST_F(Uploads, ALogsLostNumberOrIdentifierIsFoundAgainAndNothingIsAppliedTwice) {
    constexpr char kNumberKey[] = "VTPlugin.events.vtEventsActiveLogFile";
    constexpr int kGemsEach = 5;
    enum class Taken { Number, SentId, ActiveId, All };
    struct Case {
        const char* what;
        Taken taken;
        const char* left = nullptr; ///< What is left in place of it; nothing for a key taken away.
        bool playsAfterTheSend = true;
        bool playsAfterTheLoss = true;
        double clockMoves = 0; ///< Before the play after the send.
    };
    constexpr double kTwoDays = 2 * 86400;
    const Case cases[] = {
        {"number gone, nothing after the send", Taken::Number, nullptr, false},
        {"number gone", Taken::Number},
        {"number spoilt", Taken::Number, "x"},
        {"number spoilt, clock put back", Taken::Number, "7", true, true, -kTwoDays},
        {"identifier of the sent file gone", Taken::SentId, nullptr, false, false},
        {"identifier of the sent file spoilt", Taken::SentId, "d3adb33f", true, false},
        {"identifier of the active file gone", Taken::ActiveId, nullptr, true, false},
        {"all three gone", Taken::All},
    };
    StartSignedIn();
    const int gemsBefore = Player()["diamonds"];
    std::set<int> sentNumbers;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Play();
        standIn->AddFault({.path = kEventsPath, .kind = Fault::Kind::Lost, .times = 1});
        ASSERT_EQ(Upload(), ServerError);
        const int active = client->vtEventsActiveLogFile();
        sentNumbers.insert(3 - active);
        AdvanceClock(test.clockMoves);
        if (test.playsAfterTheSend)
            Play();
        const auto idKey = [](int number) { return "VTPlugin.events.id." + std::to_string(number); };
        std::vector<std::string> keys;
        if (test.taken == Taken::Number || test.taken == Taken::All)
            keys.push_back(kNumberKey);
        if (test.taken == Taken::SentId || test.taken == Taken::All)
            keys.push_back(idKey(3 - active));
        if (test.taken == Taken::ActiveId || test.taken == Taken::All)
            keys.push_back(idKey(active));
        for (const std::string& key : keys) {
            ASSERT_TRUE(VTStorage::HasKey(key)) << key;
            if (test.left)
                VTStorage::SetString(key, test.left);
            else
                VTStorage::DeleteKey(key);
        }

        SetOnline(false);
        StartClient();
        EXPECT_EQ(Player()["diamonds"], gemsBefore - kGemsEach * static_cast<int>(played.size()));
        if (test.playsAfterTheLoss)
            Play();
        SetOnline(true);
        StartAgain();
        RunUntil([this] { return LoggedEvents().empty(); });
        EXPECT_EQ(LoggedEvents(), Json::array());
        EXPECT_EQ(standIn->ReceivedEvents(kEmail), played);
        EXPECT_EQ(Player()["diamonds"], gemsBefore - kGemsEach * static_cast<int>(played.size()));
        EXPECT_EQ(standIn->Player(kEmail)["diamonds"], Player()["diamonds"]);
    }
    EXPECT_EQ(sentNumbers, (std::set{1, 2}));
}

using Account = Uploads;

TEST_F(Account, ASignUpSendsTheGuestsPlayAndALoginDropsIt) {
    StartClient();
    Play();
    VTSettings::vtAuthToken(standIn->SignIn(kEmail));
    // The guest's record was saved a moment ago, and the new account's still comes, with its number.
    EXPECT_TRUE(LogIn(true));
    EXPECT_EQ(standIn->ReceivedEvents(kEmail), played);
    EXPECT_EQ(Player()["playerID"], standIn->Player(kEmail)["playerID"]);
    EXPECT_NE(Player()["playerID"], "");
    EXPECT_EQ(Player()["diamonds"], 95);

    Preferences::SetInt("over18", 1);
    VTStorage::SetString(kSignupEmailKey, kEmail);
    Play();
    EXPECT_TRUE(LogOut());
    ExpectReset();
    EXPECT_FALSE(Preferences::HasKey("over18"));

    Send("EvtBuyMaxLife");
    VTSettings::vtAuthToken(standIn->SignIn(kEmail));
    EXPECT_TRUE(LogIn(false));
    EXPECT_EQ(Player()["diamonds"], 90);
    EXPECT_EQ(LoggedEvents(), Json::array());
}

TEST_F(Account, ASignUpWhoseUploadFailsKeepsTheGuestsPlayer) {
    StartClient();
    Play();
    AdvanceClock(7200);
    VTSettings::vtAuthToken(standIn->SignIn(kEmail));
    standIn->AddFault({.path = kEventsPath});
    EXPECT_FALSE(LogIn(true));
    EXPECT_EQ(CachedPlayer()["diamonds"], 95);
}

// The stand-in's tokens last a year, and are good for half of it. Nothing but a login replaces one: the start-up login
// asks for it while the old token still carries the play; past half the play waits on the device, and the player is
// told once a run. A logout then asks rather than losing that play, and loses it only when told to; signing in to the
// same account again sends it.
TEST_F(Account, AnAgedTokenAsksForASignInAndItsPlayWaitsForOne) {
    using enum VTBackend::SignInNeed;
    constexpr double kDay = 24 * 3600;
    std::vector<VTBackend::SignInNeed> told;
    // Each start is a new run, which hears afresh.
    const auto startAgainAfterDays = [&](double days) {
        AdvanceClock(days * kDay);
        standIn->SetTime(VTSettings::getTime());
        StartClient();
        VTBackend::signInNeeded->Add([&told](VTBackend::SignInNeed need) { told.push_back(need); });
        Await([this](AuthCallback done) { client->LoginAtStartup(std::move(done)); });
    };
    StartSignedIn();
    Play();
    EXPECT_EQ(Upload(), OK);
    startAgainAfterDays(130);
    EXPECT_THAT(told, testing::IsEmpty());
    startAgainAfterDays(10);
    EXPECT_THAT(told, testing::ElementsAre(Soon));
    // A logout that a later attempt may carry through leaves the player to be told all the same.
    Play();
    standIn->AddFault({.path = kEventsPath, .status = 500});
    EXPECT_FALSE(LogOut());
    standIn->ClearFaults();
    EXPECT_EQ(Upload(), OK);

    AdvanceClock(50 * kDay);
    standIn->SetTime(VTSettings::getTime());
    Play();
    Play();
    EXPECT_EQ(Upload(), InvalidToken);
    EXPECT_EQ(Upload(), InvalidToken);
    EXPECT_THAT(told, testing::ElementsAre(Soon, RunOut));
    EXPECT_FALSE(LogOut());
    EXPECT_FALSE(LogOut());
    EXPECT_THAT(told, testing::ElementsAre(Soon, RunOut, PlayNotSent, PlayNotSent));
    EXPECT_TRUE(VTSettings::IsLoggedIn());
    EXPECT_EQ(LoggedEvents().size(), 2u);
    EXPECT_EQ(standIn->ReceivedEvents(kEmail).size(), 2u);

    VTSettings::vtAuthToken(standIn->SignIn(kEmail));
    LogIn(false);
    EXPECT_EQ(LoggedEvents(), Json::array());
    EXPECT_EQ(standIn->ReceivedEvents(kEmail), played);
    EXPECT_EQ(Player()["diamonds"], standIn->Player(kEmail)["diamonds"]);
    EXPECT_EQ(Upload(), OK);

    startAgainAfterDays(200);
    told.clear();
    Play();
    EXPECT_FALSE(LogOut());
    EXPECT_TRUE(Await([this](AuthCallback done) { client->Logout(std::move(done), true); }));
    ExpectReset();
    EXPECT_THAT(told, testing::ElementsAre(PlayNotSent));
}

TEST_F(Account, AFailedRegistrationClearsTheTokenAndNothingElse) {
    StartClient();
    Play();
    VTSettings::vtAuthToken(standIn->SignIn(kEmail));
    standIn->AddFault({.path = "/api/device/register"});
    EXPECT_FALSE(LogIn(false));
    EXPECT_EQ(VTSettings::vtAuthToken(), std::nullopt);
    EXPECT_EQ(LoggedEvents(), played);
}

TEST_F(Account, PlayDuringTheStartUpLoginIsNotOverwritten) {
    StartSignedIn();
    const std::size_t before = standIn->Requests("/api/player").size();
    standIn->AddFault({.path = "/api/player", .kind = Fault::Kind::Late, .delay = 1h});
    EXPECT_FALSE(Await([&](AuthCallback done) {
        client->LoginAtStartup(std::move(done));
        AwaitRequests("/api/player", before + 1);
        Play();
        standIn->ClearFaults();
    }));
    EXPECT_EQ(Player()["diamonds"], 95);
    EXPECT_EQ(CachedPlayer(), Player());
}

TEST_F(Account, ASignUpLeftAfterTheCodeUploadsAtTheNextStart) {
    StartClient();
    Play();
    // The confirmed code gave a token; the wizard was closed before the password, so no device was registered.
    VTSettings::vtAuthToken(standIn->SignIn(kEmail));
    StartAgain();
    EXPECT_EQ(standIn->ReceivedEvents(kEmail), played);
    EXPECT_EQ(LoggedEvents(), Json::array());
    EXPECT_EQ(standIn->Player(kEmail)["diamonds"], 95);
}

TEST_F(Account, ALogoutThatWouldLoseEventsChangesNothing) {
    StartSignedIn();
    Preferences::SetInt("over18", 1);
    Play();

    SetOnline(false);
    EXPECT_FALSE(LogOut());
    SetOnline(true);
    standIn->AddFault({.path = kEventsPath, .times = 1});
    EXPECT_FALSE(LogOut());
    BeginHeldUpload();
    EXPECT_FALSE(LogOut());

    EXPECT_TRUE(VTSettings::IsLoggedIn());
    EXPECT_TRUE(Preferences::HasKey("over18"));
    EXPECT_EQ(LoggedEvents(), played);

    ReleaseHeldUpload();
    standIn->AddFault({.path = kEventsPath, .status = 401});
    EXPECT_TRUE(LogOut()) << "a token that the server refuses must not trap the player";
}

} // namespace
} // namespace Tumbo::Testing
