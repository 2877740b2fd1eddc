/*
 * Runs the game's state layer against its backend record and checks both directions: which event
 * an action writes to the log on disk, and how the record's answers reach the counters the screens
 * show. Tests change the content before launching, since the game data is read at the start.
 * Launch() leaves the connection still pending, whereas after Start() the tests act on the adapter
 * directly. The last two tests cover web pages, with and without a browser on the device.
 */
#include "backend/VTSettings.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/web/WebView.h"
#include "state/StateFixture.h"
#include "support/FakeBrowser.h"

namespace Tumbo::Testing {
namespace {

class AdapterTest : public StateFixture {
protected:
    /// What `action` adds to the event log, with apostrophes for quotes and T for the time.
    std::string Sent(const Action& action) {
        // The log only grows, so what lies beyond the old length was added by the action. The cut
        // runs from the first opening brace to the last closing one, so two events would both be
        // in it and fail the comparison. The time is replaced by looking for the current second,
        // which means the clock must not move between sending and comparing.
        const std::size_t before = EventLogText().size();
        action();
        const std::string text = ReplaceAll(EventLogText().substr(before), "\"", "'");
        const auto begin = text.find('{');
        return begin == text.npos ? ""
                                  : ReplaceAll(text.substr(begin, text.rfind('}') + 1 - begin),
                                               std::to_string(Clock::UnixSeconds()), "T");
    }

    // Searches the data folder for the first file that holds an event. Before anything has been
    // stored the text is empty, so its length is 0 and the first event counts as new.
    std::string EventLogText() const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(config.dataFolder))
            if (const std::string text = Files::Read(entry).value_or(""); text.find("\"evt\"") != text.npos)
                return text;
        return "";
    }
};

TEST_F(AdapterTest, ReadinessComesLaterTheFirstTimeAndAtOnceTheSecond) {
    Launch();
    // The data is empty until the connection is made, which takes a number of frames.
    EXPECT_THAT(GameData::Areas->Value(), IsEmpty());
    RunUntil([] { return *BackendAdapter::Connected; });
    EXPECT_EQ(GameData::Gems->Value(), 100);
    EXPECT_EQ(GameData::Lives->Value(), 5);
    EXPECT_EQ(*GameData::maxLives, 5);

    bool called = false;
    // No frame passes between this call and the check, so the callback has to run inside
    // Initialize.
    Adapter().Initialize([&] { called = true; });
    EXPECT_TRUE(called);
}

TEST_F(AdapterTest, AStartWithoutItsDataSaysSo) {
    // Removed before the launch, because the settings are read during it.
    content["gameSettings"].erase("vpSec");
    Launch();
    std::string request;
    BackendAdapter::NoServerConnection->Add([&](const std::string& type) { request = type; });
    RunFor(1);
    EXPECT_EQ(request, "Backend not ready");
    EXPECT_FALSE(*BackendAdapter::Connected);
    // Taking the fault also confirms that one was raised, and not one for every retry.
    EXPECT_THAT(TakeFaults(), testing::SizeIs(1));
}

TEST_F(AdapterTest, EachActionSendsItsEvent) {
    Start();
    const auto start = std::make_shared<GameStateEvent>();
    start->LoadIdentifier = "G";
    start->GameSeed = 9;
    start->IsGolden = true;
    BackendAdapter& a = Adapter();
    const HubPtr hub = LevelManager::GetHubFromIdentifier("big_ben");
    // The cases run in this order on one adapter and build on each other. An empty string means
    // that nothing may be sent: for a pause, a level without a name, entering the hub one is
    // already in, or setting none. Seven days of lives are sent as 7 * 24 * 60 = 10080 minutes. In
    // the EvtUI case the time given as 1 is overwritten with the current one.
    const std::pair<Action, std::string> cases[] = {
        {[&] { Bus().GameStarted(nullptr, start); },
         "{'evt':'EvtStartLevel','time':T,'levelName':'G','randomSeed':9,'EvtStartLevel':true}"},
        {[&] { Bus().PauseGame(true); }, ""},
        {[&] { a.CompleteGame(*start); }, "{'evt':'EvtLose','time':T}"},
        {[&] { a.LevelQuit(); }, "{'evt':'EvtQuitLevel','time':T}"},
        {[&] { Bus().GameStarted(nullptr, std::make_shared<GameStateEvent>()); }, ""},
        {[&] { a.BuyBooster(3, BoosterType::black_cab); },
         "{'evt':'EvtBuyBooster','time':T,'boosterType':'black_cab','number':3}"},
        {[&] { a.BuyPowerup(9, PowerupType::doubleDecker); },
         "{'evt':'EvtBuyPowerUp','time':T,'powerupType':'doubleDecker','number':9}"},
        {[&] { a.BuyExtraMoves(5); }, "{'evt':'EvtBuyExtraMoves','time':T,'number':5}"},
        {[&] { a.BuyInfiniteLife(7); }, "{'minutes':10080,'evt':'EvtBuyUnlimitedLives','time':T}"},
        {[&] { a.OpenChest("it's"); }, "{'evt':'EvtChestOpen','time':T,'chestID':'it's'}"},
        {[&] { LevelManager::SetCurrentHub(hub); }, "{'evt':'EvtEnterHub','time':T,'hub':'big_ben'}"},
        {[&] { LevelManager::SetCurrentHub(hub); }, ""},
        {[&] { LevelManager::SetCurrentHub(nullptr); }, ""},
        {[&] { LevelManager::LeaveHub(); }, "{'evt':'EvtLeaveHub','time':T}"},
        {[&] { a.SendEvent(a.CreateEvt("EvtUI", "{'time': 1, 'a': 2}")); }, "{'time':T,'a':2,'evt':'EvtUI'}"},
        // The developer tools' reset leaves levels reported, once each.
        {[&] { a.DeleteBackendData({}), a.DeleteBackendData({}), Bus().GameStarted(nullptr, start); },
         "{'evt':'EvtStartLevel','time':T,'levelName':'G','randomSeed':9,'EvtStartLevel':true}"},
    };
    for (const auto& [action, event] : cases)
        EXPECT_EQ(Sent(action), event);
    // The level without a name sends no event, but it does leave this warning.
    EXPECT_EQ(CountLogged("EvtStartLevel with an empty level name"), 1);
}

TEST_F(AdapterTest, ThePriceShownIsThePriceTaken) {
    content["player"]["diamonds"] = 1000;
    // Set before Start(), so the prices compared below are those worked out from these settings
    // and not the built-in ones.
    content["gameSettings"].merge_patch(
        {{"priceOfLife", 6.5}, {"priceOfMaxLife", 21}, {"pricePowerup", {{"raven", 2.5}}}});
    // These are the built-in prices, in force until the settings have been read.
    EXPECT_EQ(GameData::PowerupPrice->at(PowerupType::raven), (GameData::Packs{9, 25, 44}));
    Start();

    int taken = 0;
    GameData::Gems->Value();
    // Spending 9 gems arrives as a difference of -9 and is kept as 9.
    GameData::Gems->OnModified.Add([&](int, int difference) { taken = -difference; });
    // The purchase is an argument, so it has been made before the body reads the amount. A refusal
    // gives -1, which no price equals, and resetting to 0 keeps one charge from being mistaken for
    // the next.
    const auto charge = [&](bool accepted) { return accepted ? std::exchange(taken, 0) : -1; };
    for (std::size_t pack = 0; pack < 3; ++pack) {
        const auto raven = PowerupType::raven;
        const auto corgi = BoosterType::corgi;
        EXPECT_EQ(charge(Adapter().BuyPowerup(GameData::PowerupBuyAmount->at(raven)[pack], raven)),
                  GameData::PowerupPrice->at(raven)[pack]);
        EXPECT_EQ(charge(Adapter().BuyBooster(GameData::BoosterBuyAmount->at(corgi)[pack], corgi)),
                  GameData::BoosterPrice->at(corgi)[pack]);
    }
    EXPECT_EQ(charge(Adapter().BuyLives(1)), GameData::LifePrice->at(BuyLifeType::OneLife));
    EXPECT_EQ(charge(Adapter().BuyFullLife()), GameData::LifePrice->at(BuyLifeType::Refill));
    EXPECT_EQ(charge(Adapter().BuyExtraMoves(5)), *GameData::ExtraMovesCost);
    // Opening a chest is paid for like the packs, and the chest must also appear in the list of
    // opened ones.
    const ChestPtr chest = GameData::Areas->Value()[0]->Chests[0];
    EXPECT_EQ(charge(Adapter().OpenChest(chest->Id)), chest->Price);

    // The gems cannot cover this, so the count has to stay at what the three packs above left.
    EXPECT_FALSE(Adapter().BuyBooster(1000, BoosterType::corgi));
    EXPECT_EQ(GameData::Boosters->at(BoosterType::corgi).Value(), 33);
    EXPECT_THAT(GameData::OpenedChests->Value(), ElementsAre(testing::Pointee(*chest)));
}

TEST_F(AdapterTest, LivesAreReadOnceAndThenFollowOnlyTheEventsThatSetThem) {
    // One life every 1800 seconds.
    content["gameSettings"]["lifePerSecond"] = 1 / 1800.0;
    content["player"].merge_patch({{"lives", 3}, {"firstLifeLost", Clock::UnixSeconds()}});
    Start();
    // 1/1800 is 0.000555..., and the expected value is that figure cut off after five decimals;
    // rounding would give 0.00056.
    EXPECT_EQ(*GameData::lifePrSec, 0.00055f);
    // Sent straight to the record, past the bus: the record drops from 3 to 2 while the count on
    // the device stays at 3. Quitting the level is what brings the count down to 2.
    Adapter().Send(Backend::Evt::kStartLevel, {{"levelName", "A"}});
    EXPECT_EQ(Adapter().Player()["lives"], 2);
    EXPECT_EQ(GameData::Lives->Value(), 3);
    Adapter().LevelQuit();
    EXPECT_EQ(GameData::Lives->Value(), 2);

    Adapter().BuyInfiniteLife(1);
    EXPECT_EQ(GameData::Lives->GetInfiniteTimeLeft(), std::chrono::hours(24));
    // A second start reads the stored record again, and both the endless lives and the count of 2
    // must survive it.
    Start();
    EXPECT_TRUE(GameData::Lives->Infinite());
    EXPECT_EQ(GameData::Lives->Value(), 2);
}

TEST_F(AdapterTest, ARecordThatFilledItsLivesItselfFillsTheCountOnTheDevice) {
    // Starting the level takes the record from 3 lives to 2. Three more are needed for the full 5,
    // which at 1800 seconds each is 5400; the clock is moved one second further.
    content["gameSettings"]["lifePerSecond"] = 1 / 1800.0;
    content["player"].merge_patch({{"lives", 3}, {"firstLifeLost", Clock::UnixSeconds()}});
    Start();
    const auto state = std::make_shared<GameStateEvent>();
    state->LoadIdentifier = "A";
    Bus().GameStarted(nullptr, state);
    // While the level is played, the record grows enough lives to be full again; a win says nothing of the count.
    AdvanceClock(3 * 1800 + 1);
    state->LevelWon = true;
    state->Stars = 1;
    Bus().GameCompleted(nullptr, state);
    Adapter().CompleteGame(*state);
    // The record is checked first, so a failure here means that it did not fill up, and a failure
    // below that the device did not follow. A full record has no lost life to count from, hence
    // the 0.
    ASSERT_EQ(Adapter().Player()["lives"], 5);
    ASSERT_EQ(Adapter().Player()["firstLifeLost"], 0);
    EXPECT_EQ(GameData::Lives->Value(), 5);
}

TEST_F(AdapterTest, EveryGrantOfAReplyReachesTheCounterThatShowsIt) {
    content["gameSettings"]["lifePerSecond"] = 1 / 1800.0;
    // Lives start at 0 so that there is room for one more; at the maximum a grant could not show.
    content["player"].merge_patch({{"lives", 0}, {"firstLifeLost", Clock::UnixSeconds()}, {"diamonds", 4}, {"vp", 6}});
    Start();
    const std::pair<const char*, std::function<int()>> cases[] = {
        {"{'evt':'EvtAddLives','lives':1}", [] { return GameData::Lives->Value(); }},
        {"{'evt':'EvtAddDiamonds','diamonds':1}", [] { return GameData::Gems->Value(); }},
        {"{'evt':'EvtAddVP','vp':1}", [] { return GameData::VoucherPoints->Value(); }},
        {"{'evt':'EvtAddBooster','boosterType':'corgi','number':1}",
         [] { return GameData::Boosters->at(BoosterType::corgi).Value(); }},
        {"{'evt':'EvtAddPowerUp','powerupType':'raven','number':1}",
         [] { return GameData::Powerups->at(PowerupType::raven).Value(); }},
    };
    for (const auto& [grant, counter] : cases) {
        // Read before the grant, so the check needs no knowledge of the starting amounts of
        // boosters and powerups.
        const int before = counter();
        // The grants are written with apostrophes to stay readable and become valid JSON here.
        Adapter().Client().OnExternalEvent(Json::parse(ReplaceAll(grant, "'", "\"")));
        EXPECT_EQ(counter(), before + 1) << grant;
    }
}

TEST_F(AdapterTest, AChestIsOpenWhenItsFlagReadsTrueInAnyForm) {
    // The text "TRUE" counts as open just like the boolean, so a and c are listed and b is not.
    content["player"]["chests"] = Json::parse(R"({"1": {"id": "a", "open": "TRUE"}, "2": {"id": "b", "open": false},
                                                  "3": {"id": "c", "open": true}})");
    Start();
    const auto withId = [](const char* id) { return testing::Pointee(testing::Field(&Chest::Id, id)); };
    EXPECT_THAT(GameData::OpenedChests->Value(), ElementsAre(withId("a"), withId("c")));
}

TEST_F(AdapterTest, AWebPageIsLoggedWithoutTheTokenAndRefreshesTheScreensWhenClosed) {
    Start();
    App().GetDevices().Set<WebViewDevice>(std::make_shared<FakeBrowser>());
    Backend::VTSettings::vtAuthToken("s3cret");
    std::string opened;
    std::function<void(bool)> close;
    // Catches the address and the closing callback, so the test can decide when and how the page
    // closes.
    BackendAdapter::StartWebview = [&](const std::string& url, auto onClosed) { opened = url, close = onClosed; };
    // The token stands both in the path and in the query. The page needs it in full, while the log
    // line stops after the host.
    Adapter().OpenWebView("https://shop.example/s3cret/vouchers?token=s3cret");
    EXPECT_EQ(opened, "https://shop.example/s3cret/vouchers?token=s3cret");
    EXPECT_TRUE(Logged("opening https://shop.example/"));
    EXPECT_FALSE(Logged("s3cret"));

    int points = 0;
    GameData::VoucherPoints->OnModified.Add([&](int value, int) { points = value; });
    Adapter().OpenWebView("https://shop.example/", [] { Adapter().DOM()["player"]["vp"] = 8; });
    // Closing with false leaves the screens as they were. Closing with true refreshes them, and
    // the listener then hears of the 8 points now in the record.
    close(false);
    EXPECT_EQ(points, 0);
    close(true);
    EXPECT_EQ(points, 8);
}

TEST_F(AdapterTest, WithoutAWebViewPagesOpenOutsideAsAGuestSeesThemAndTheAccountPageAsksForIt) {
    Start();
    App().GetDevices().Set<WebViewDevice>(nullptr);
    struct Opener : UrlOpener {
        // The comma notes the address first and then answers true, meaning that it was opened.
        bool Open(const std::string& url) override { return opened.push_back(url), true; }
        std::vector<std::string> opened;
    };
    const auto opener = std::make_shared<Opener>();
    App().GetDevices().Set<UrlOpener>(opener);
    Network::OverrideReachable(true);
    int started = 0, missing = 0;
    BackendAdapter::StartWebview = [&](const std::string&, auto) { ++started; };
    BackendAdapter::WebViewMissing->Add([&] { ++missing; });
    // The plus sign is there because it is written as %2B in a query, so the token has two
    // spellings and both must be replaced.
    Backend::VTSettings::vtAuthToken("s3cr+t");

    // The token is exchanged for the placeholder in query and path alike, and the part after # is
    // kept.
    Adapter().OpenWebView("https://shop.example/help?token=s3cr%2Bt#faq");
    Adapter().OpenWebView("https://shop.example/s3cr+t/vouchers", [] { FAIL() << "no page was there to close"; });
    EXPECT_THAT(opener->opened,
                ElementsAre("https://shop.example/help?token=empty#faq", "https://shop.example/empty/vouchers"));
    // An account page is of no use to a guest, so it is not opened outside; the event asks for the
    // missing web view instead.
    Adapter().OpenAccountPage("https://shop.example/login/?token=s3cr%2Bt");
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(opener->opened.size(), 2u);
    EXPECT_EQ(started, 0);
    // The search uses the part before the plus sign, which both spellings share.
    EXPECT_FALSE(Logged("s3cr"));
    // The override is static, so it is lifted here to keep it from reaching the tests that follow.
    Network::OverrideReachable(std::nullopt);
}

} // namespace
} // namespace Tumbo::Testing
