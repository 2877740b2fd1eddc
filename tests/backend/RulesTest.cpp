/*
 * Checks the game rules by tables: each row lays the sample document afresh, sends one event and
 * compares the whole document with the expected one. Prepare sets up the row, and Check sends the
 * event as the player or as the server and then also compares the notifications, the cached player
 * and the event log. Rejected events have a table of their own, as they must leave the document
 * alone and still be logged. The rows share one running client, so whatever a row could leave
 * behind has to be reset before the next.
 */
#include "backend/BackendFixture.h"

namespace Tumbo::Testing {
namespace {

/// One event, sent at the time 10000 to the sample player. The JSON texts are object bodies with apostrophes for
/// quotes; `given` and `changes` are merge patches of the document, so whatever `changes` leaves out must stay as it
/// is.
struct Case {
    std::string given;
    std::string event;
    // The members of the event besides "evt" and "time", which Prepare adds.
    std::string fields;
    // As in any merge patch, an array replaces the old one whole and a null removes the member.
    std::string changes;
    std::string notifications; ///< In order. "LIFE!" is a life notification with "updateLives" set.
};

// An event that the client must refuse. It needs no expected changes or notifications, since a
// refusal makes none; `message` is the text that the log shows after "SendEvent(): ".
struct Rejection {
    std::string given;
    std::string event;
    std::string fields;
    std::string message;
};

// The expected times are exact because they follow from this time in the event and not from the
// clock: 1440 minutes of unlimited lives end at 10000 + 1440 * 60 = 96400.
constexpr int kEventTime = 10000;

class Rules : public BackendFixture {
protected:
    // The client starts once for each test, not for each row.
    void SetUp() override {
        StartClient();
        RecordNotifications();
    }

    /// Returns the event.
    Json Prepare(const std::string& given, const std::string& name, const std::string& fields) {
        // This replaces the whole document, so nothing that the row before changed is carried
        // over.
        client->DOM() = SampleContent();
        client->DOM().merge_patch(Object(given));
        // The document was written to directly, behind the client's back. Without this, an event
        // that saves nothing would leave the cache with the player of the row before, and Check
        // would find the two different.
        client->SaveResourceToCache(VTResourceID::player, Player());
        // The log must end up holding just the event of this row.
        client->EventsDrop();
        notifications.clear();
        Json event = Object(fields);
        // The name and the time go in after the fields. The text expected for an unknown event,
        // with "vp" ahead of "evt", relies on that order.
        event["evt"] = name;
        event["time"] = kEventTime;
        return event;
    }

    // Runs each row as the player's own event, or with `fromServer` as one that arrives from
    // outside. Only the player's own events are expected in the log.
    void Check(const std::vector<Case>& cases, bool fromServer = false) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.event + " {" + c.fields + "} given {" + c.given + "}");
            const Json event = Prepare(c.given, c.event, c.fields);
            // Copied after `given` was applied, so `changes` has to name only what the event
            // itself does.
            Json expected = client->DOM();
            expected.merge_patch(Object(c.changes));
            if (fromServer)
                client->OnExternalEvent(event);
            else
                EXPECT_TRUE(client->SendEvent(event));
            // The diff is a list of patch operations: empty when the documents agree, and
            // otherwise naming just the members that differ.
            EXPECT_EQ(Json::diff(expected, client->DOM()), Json::array());
            EXPECT_EQ(notifications, c.notifications);
            EXPECT_EQ(CachedPlayer(), Player());
            EXPECT_EQ(LoggedEvents(), fromServer ? Json::array() : Json::array({event}));
        }
    }
};

// Lives stop at 5: asking for 2 with 4 in hand gives one. A count stored as text, '2', is still
// read as a number. Unlimited time that is still running is extended from its end and not from the
// event, so one minute turns 20000 into 20060. The two unlocking events announce nothing.
TEST_F(Rules, Purchases) {
    Check({
        {"'player':{'lives':1,'diamonds':16}", "EvtBuyLife", "'number':3", "'player':{'lives':4,'diamonds':0}",
         "LIFE! DIAMONDS"},
        {"'player':{'lives':4}", "EvtBuyLife", "'number':2", "'player':{'lives':5,'diamonds':89}", "LIFE! DIAMONDS"},
        {"'player':{'lives':'2'}", "EvtBuyMaxLife", "", "'player':{'lives':5,'diamonds':85}", "LIFE! DIAMONDS"},
        {"", "EvtBuyExtraMoves", "'number':5", "'player':{'diamonds':93}", "DIAMONDS"},
        {"", "EvtBuyUnlimitedLives", "'minutes':1440", "'player':{'livesUnlimTill':96400}", "LIFE"},
        {"'player':{'livesUnlimTill':20000}", "EvtBuyUnlimitedLives", "'minutes':1",
         "'player':{'livesUnlimTill':20060}", "LIFE"},
        {"", "EvtUnlockBooster", "'boosterType':'corgi'", "'player':{'unlockedBoosters':{'corgi':1}}", ""},
        {"", "EvtUnlockPowerup", "'powerupType':'raven'", "'player':{'unlockedPowerups':{'raven':1}}", ""},
        {"", "EvtBuyBooster", "'boosterType':'guard','number':3", "'player':{'diamonds':91,'boosters':{'guard':4}}",
         "DIAMONDS BOOSTERS"},
        {"", "EvtBuyPowerUp", "'powerupType':'raven','number':3", "'player':{'diamonds':93,'powerups':{'raven':5}}",
         "DIAMONDS POWERUP"},
        {"", "EvtChestOpen", "'chestID':'box'", "'player':{'diamonds':75,'chests':{'box':{'id':'box','open':true}}}",
         "DIAMONDS"},
    });
}

// A bought spin costs 5 diamonds and sets lastSpin back to 0, and so does a watched video, without
// the cost. The jackpot adds 5 diamonds and one of each booster, and needs neither a type nor a
// number.
TEST_F(Rules, WheelAndRewardedVideo) {
    // A window that opened 1000 seconds before the event, when the player had 40 points.
    const std::string window = "'vpLimitStartTime':9000,'vpLimitStartCount':40";
    // An ad brings one and a half times the level's points, rounded down: 31 gives 46, and 50
    // becomes 96. In the open window, 119 points are 79 gained, and 21 more make 100, which still
    // fits; from 120 it would be 101, so nothing is given, though the event is accepted. A window
    // that began at 6400 is 3600 seconds old and gives way to a new one, counted from the 120
    // points held before the grant.
    Check({
        {"", "EvtBuyLuckySpin", "", "'player':{'diamonds':95,'lastSpin':0}", "DIAMONDS"},
        {"", "EvtLuckySpin", "'boosterType':'corgi','number':1,'isBooster':true,'jackpot':false",
         "'player':{'lastSpin':10000,'boosters':{'corgi':1}}", "BOOSTERS"},
        {"", "EvtLuckySpin", "'powerupType':'raven','number':1,'isBooster':false,'jackpot':false",
         "'player':{'lastSpin':10000,'powerups':{'raven':3}}", "POWERUP"},
        {"", "EvtLuckySpin", "'jackpot':true",
         "'player':{'lastSpin':10000,'diamonds':105,'boosters':{'guard':2,'corgi':1,'black_cab':3}}",
         "DIAMONDS BOOSTERS"},
        {"", "EvtLastSpinAdWatched", "", "'player':{'lastSpinAdWatched':10000,'lastSpin':0}", ""},
        {"'level':{'vp':31}", "EvtWatchAd", "", "'player':{'vp':96,'vpLimitStartTime':10000,'vpLimitStartCount':50}",
         "VP"},
        // The limit takes a grant whole or not at all, and a new window starts on the second.
        {"'level':{'vp':14},'player':{'vp':119," + window + "}", "EvtWatchAd", "", "'player':{'vp':140}", "VP"},
        {"'level':{'vp':14},'player':{'vp':120," + window + "}", "EvtWatchAd", "", "", ""},
        {"'level':{'vp':14},'player':{'vp':120,'vpLimitStartTime':6400,'vpLimitStartCount':40}", "EvtWatchAd", "",
         "'player':{'vp':141,'vpLimitStartTime':10000,'vpLimitStartCount':120}", "VP"},
    });
}

// The price in the event is not what is charged: it says 1, yet the teapot takes 20 points, from
// 50 to 30. Buying does not need an earlier unlock, and unlocking by gameplay must not take away
// an item already owned. In an update, a null shopData keeps the stored one.
TEST_F(Rules, TeaTable) {
    const std::string unlocked = "'teaTable':{'tableItems':[],'shopData':{'teapot':{'locked':false,'owned':false}}}";
    const std::string owned = "'teaTable':{'tableItems':[],'shopData':{'teapot':{'locked':false,'owned':true}}}";
    // The nulls remove both members, so the event has to build them again.
    const std::string bare = "'player':{'teaTable':{'tableItems':null,'shopData':null}}";
    Check({
        {bare, "EvtUnlockTeaTableItemWithDiamonds", "'teaItemID':'teapot'", "'player':{'diamonds':92," + unlocked + "}",
         "DIAMONDS"},
        {"", "EvtUnlockTeaTableItemWithGameplay", "'teaItemID':'teapot'", "'player':{" + unlocked + "}", ""},
        {"'player':{" + owned + "}", "EvtUnlockTeaTableItemWithGameplay", "'teaItemID':'teapot'", "", ""},
        {bare, "EvtBuyTeaTableItemWithVP", "'teaItemID':'teapot','price':1", "'player':{'vp':30," + owned + "}", "VP"},
        {"'player':{" + owned + "}", "EvtTeaTableUpdate",
         "'shopData':null,'tableClothId':'lace','tableItems':[{'x':1}]",
         "'player':{'teaTable':{'tableClothId':'lace','tableItems':[{'x':1}]}}", ""},
    });
}

// The first life spent from a full 5 sets firstLifeLost to the event's time. A level also starts
// with no lives left, and unlimited lives that end exactly at 10000 still cover a start at 10000.
// Of the power-ups, raven is taken from the player's stock, while doubleDecker adds 5 moves or 15
// seconds and leaves the stock alone. Using a booster of which there are none is accepted and
// changes nothing.
TEST_F(Rules, StartingAndPlayingALevel) {
    const std::string started = "'level':{'vp':0,'lastActive':10000,'remainingMoves':20}";
    // Here lastActive equals the event's time, so no time has passed that could earn points and
    // only the rule under test shows. The rows with other times check the earning: 7 seconds leave
    // the level with 3 points and 60 with 5, while a lastActive in the future earns none and is
    // set back to 10000.
    const std::string inMoves = "'player':{'level':'moves'},'level':{'lastActive':10000}";
    const std::string inTimed = "'player':{'level':'timed'},'level':{'lastActive':10000}";
    Check({
        {"'level':{'vp':9}", "EvtStartLevel", "'levelName':'moves'",
         started + ",'player':{'level':'moves','lives':4,'firstLifeLost':10000}", "LIFE"},
        {"'player':{'lives':2,'firstLifeLost':6400}", "EvtStartLevel", "'levelName':'moves'",
         started + ",'player':{'level':'moves','lives':3}", "LIFE"},
        {"'player':{'lives':0}", "EvtStartLevel", "'levelName':'moves'", started + ",'player':{'level':'moves'}", ""},
        {"'player':{'lives':3,'livesUnlimTill':10000}", "EvtStartLevel", "'levelName':'timed'",
         "'level':{'lastActive':10000,'isGolden':true,'remainingTime':90},'player':{'level':'timed'}", ""},
        {inMoves, "EvtMakeMove", "", "'level':{'remainingMoves':-1}", ""},
        {"'player':{'level':'timed'},'level':{'lastActive':9993}", "EvtMakeMove", "",
         "'level':{'vp':3,'lastActive':10000}", ""},
        {"'player':{'level':'timed'},'level':{'lastActive':9940}", "EvtMakeMove", "",
         "'level':{'vp':5,'lastActive':10000}", ""},
        {"'player':{'level':'timed'},'level':{'lastActive':10500}", "EvtMakeMove", "", "'level':{'lastActive':10000}",
         ""},
        {inMoves, "EvtUsePowerUp", "'powerupType':'raven'", "'player':{'powerups':{'raven':1}}", "POWERUP"},
        {inMoves, "EvtUsePowerUp", "'powerupType':'doubleDecker'", "'level':{'remainingMoves':5}", ""},
        {inTimed, "EvtUsePowerUp", "'powerupType':'doubleDecker'", "'level':{'remainingTime':15}", ""},
        {"", "EvtUseBooster", "'boosterType':'guard'",
         "'level':{'vp':5,'lastActive':10000},'player':{'boosters':{'guard':0}}", "BOOSTERS"},
        {inMoves, "EvtUseBooster", "'boosterType':'corgi'", "", ""},
    });
}

// Winning gives a life back, and winning or losing pays out the level's points, 50 + 12 = 62;
// quitting does not. Time also restores lives: 1800 seconds after the first loss, quitting finds 2
// instead of 1. Once lives are full again, firstLifeLost returns to 0.
TEST_F(Rules, EndingALevel) {
    // The window that a first payment opens: it is expected after such a row, and given beforehand
    // where it must stay as it is.
    const std::string window = "'vpLimitStartTime':10000,'vpLimitStartCount':50";
    // Score and stars are kept at their best separately: 900 points with 3 stars leave 1200 and 3.
    // Skipping a level that has this record costs the 30 diamonds all the same, but neither alters
    // nor announces it.
    const std::string best = "'progression':{'timed':{'id':'timed','score':1200,'stars':2,'isGolden':false,'hub':''}}";
    Check({
        {"'level':{'vp':12},'player':{'level':'moves','hub':'gate','lives':4,'firstLifeLost':9940}", "EvtWin",
         "'score':1200,'stars':2",
         "'player':{'level':'','lives':5,'firstLifeLost':0,'vp':62," + window +
             ",'progression':{'moves':{'id':'moves','score':1200,'stars':2,'isGolden':false,'hub':'gate'}}}",
         "LIFE VP PROGRESSION"},
        {"'player':{'level':'timed'," + window + "," + best + "}", "EvtWin", "'score':900,'stars':3",
         "'player':{'level':'','progression':{'timed':{'stars':3}},'teaTable':{'shopData':{'teapot':{'locked':false,'"
         "owned':false}}}}",
         "PROGRESSION"},
        // Winning again leaves the player the item that they have bought since.
        {"'player':{'level':'timed','teaTable':{'shopData':{'teapot':{'locked':false,'owned':true}}}," + window + "," +
             best + "}",
         "EvtWin", "'score':1,'stars':1", "'player':{'level':''}", ""},
        {"'level':{'vp':12},'player':{'level':'moves','lives':3,'firstLifeLost':6300}", "EvtLose", "",
         "'player':{'level':'','lives':5,'firstLifeLost':0,'vp':62," + window + "}", "LIFE! VP"},
        {"'level':{'vp':12},'player':{'level':'moves','lives':1,'firstLifeLost':8200}", "EvtQuitLevel", "",
         "'player':{'level':'','lives':2}", "LIFE!"},
        {"'player':{'level':'moves','hub':'gate'}", "EvtSkipLevel", "'levelName':'timed'",
         "'player':{'level':'','diamonds':70,'progression':{'timed':{'id':'timed','score':0,'stars':0,'isGolden':true,'"
         "hub':'gate'}}}",
         "LIFE! DIAMONDS PROGRESSION"},
        {"'player':{" + best + "}", "EvtSkipLevel", "'levelName':'timed'", "'player':{'diamonds':70}",
         "LIFE! DIAMONDS"},
    });
}

// Supplying a life costs the player one, but with none left the friend is still marked. Receiving
// one at full lives adds nothing, yet uses up the request. An invitation makes the entry for bob,
// who is unknown to the other friend events. The last three rows are events that are accepted and
// logged without any effect.
TEST_F(Rules, FriendsPlacesAndBookkeeping) {
    const std::string ann = "'friendId':'ann'";
    Check({
        {"", "EvtRequestLife", ann, "'player':{'friends':{'ann':{'lifeRequested':true}}}", ""},
        {"", "EvtSupplyLife", ann, "'player':{'lives':4,'friends':{'ann':{'lifeGotRequest':true}}}", "LIFE"},
        {"'player':{'lives':0}", "EvtSupplyLife", ann, "'player':{'friends':{'ann':{'lifeGotRequest':true}}}", ""},
        {"'player':{'lives':4,'friends':{'ann':{'lifeRequested':true}}}", "EvtRecieveLife", ann,
         "'player':{'lives':5,'friends':{'ann':{'lifeRequested':false}}}", "LIFE"},
        {"'player':{'friends':{'ann':{'lifeRequested':true}}}", "EvtRecieveLife", ann,
         "'player':{'friends':{'ann':{'lifeRequested':false}}}", ""},
        {"", "EvtRequestKey", ann, "'player':{'friends':{'ann':{'keyRequested':true}}}", ""},
        {"'player':{'friends':{'ann':{'keyRequested':true}}}", "EvtSupplyKey", ann,
         "'player':{'friends':{'ann':{'keyGotRequest':true}}}", ""},
        {"", "EvtInviteFriend", "'friendId':'bob'", "'player':{'friends':{'bob':{'invite':true}}}", ""},
        {"", "EvtEnterArea", "'area':'park'", "'player':{'area':'park'}", ""},
        {"'player':{'area':'park'}", "EvtLeaveArea", "", "'player':{'area':''}", ""},
        {"", "EvtEnterHub", "'hub':'gate'", "'player':{'hub':'gate'}", ""},
        {"'player':{'hub':'gate'}", "EvtLeaveHub", "", "'player':{'hub':''}", ""},
        {"", "EvtChallenge", "'challenge':[1,2]", "'player':{'challenge':[1,2]}", ""},
        {"", "EvtReadStory", "'hubStory':'gate'", "'player':{'hubStories':{'gate':{'read':true}}}", ""},
        {"", "EvtSaveTutorial", "'tutID':4,'title':'Swap'", "'player':{'tutorials':{'4':{'title':'Swap','tutID':4}}}",
         ""},
        {"", "EvtUI", "", "", ""},
        {"", "EvtShowInfoPoint", "", "", ""},
        {"", "EvtClickAd", "", "", ""},
    });
    // An unknown name would also be accepted and change nothing, so without this line the rows
    // that expect no change could not tell the two apart.
    EXPECT_FALSE(Logged("UNKNOWN"));
}

// Grants may be negative or huge, and the result is held within its range: 50 points less 51 give
// 0, 1e30 diamonds give the largest 32-bit int, and 3 lives plus 10 give 5. A booster not seen
// before gets an entry, even with a number of 0.
TEST_F(Rules, ServerGrants) {
    Check(
        {
            {"", "EvtAddVP", "'vp':7", "'player':{'vp':57}", "VP"},
            {"", "EvtAddVP", "'vp':-51", "'player':{'vp':0}", "VP"},
            {"", "EvtAddDiamonds", "'diamonds':-150", "'player':{'diamonds':0}", "DIAMONDS"},
            {"", "EvtAddDiamonds", "'diamonds':1e30", "'player':{'diamonds':2147483647}", "DIAMONDS"},
            {"'player':{'lives':3}", "EvtAddLives", "'lives':10", "'player':{'lives':5}", "LIFE!"},
            {"", "EvtAddLives", "'lives':-9", "'player':{'lives':0}", "LIFE!"},
            {"", "EvtAddBooster", "'boosterType':'new','number':0", "'player':{'boosters':{'new':0}}", "BOOSTERS"},
            {"", "EvtAddPowerUp", "'powerupType':'raven','number':-3", "'player':{'powerups':{'raven':0}}", "POWERUP"},
            {"", "EvtShowMessage", "", "", ""},
            {"", "EvtLifeGiven", "", "", ""},
        },
        true);
    // This has to come before the next Check, which puts such a line into the log on purpose.
    EXPECT_FALSE(Logged("UNKNOWN"));
    Check({{"", "EvtBuyMaxLives", "", "", ""}}, true);
    EXPECT_TRUE(Logged(R"(UNKNOWN: {"evt":"EvtBuyMaxLives")"));
}

TEST_F(Rules, ARejectedEventIsLoggedAndChangesNothing) {
    // One short of the cheapest prices in the tables above: a spin costs 5 diamonds and the teapot
    // 20 points. In the first row, 15 diamonds are likewise one short of the 16 for three lives.
    const std::string poor = "'player':{'diamonds':4,'vp':19}";
    std::vector<Rejection> rejections = {
        {"'player':{'diamonds':15}", "EvtBuyLife", "'number':3", "notEnoughDiamonds"},
        {poor, "EvtBuyMaxLife", "", "notEnoughDiamonds"},
        {poor, "EvtBuyExtraMoves", "'number':5", "notEnoughDiamonds"},
        {poor, "EvtBuyBooster", "'boosterType':'guard','number':2", "notEnoughDiamonds"},
        {poor, "EvtBuyPowerUp", "'powerupType':'raven','number':2", "notEnoughDiamonds"},
        {poor, "EvtBuyLuckySpin", "", "notEnoughDiamonds"},
        {poor, "EvtUnlockTeaTableItemWithDiamonds", "'teaItemID':'teapot'", "notEnoughDiamonds"},
        {poor, "EvtChestOpen", "'chestID':'box'", "notEnoughDiamonds"},
        {poor, "EvtSkipLevel", "'levelName':'moves'", "notEnoughDiamonds"},
        {poor, "EvtBuyTeaTableItemWithVP", "'teaItemID':'teapot','price':1", "notEnoughVP"},
        {"", "EvtStartLevel", "'levelName':'lost'", R"(Level "lost" not exists in gameData.json)"},
        {"", "EvtStartLevel", "'levelName':'boardless'", R"(Level "boardless" not exists in levels.json)"},
        {"", "EvtRequestLife", "", "friendNotFound"},
        {"'player':{'friends':null}", "EvtRequestLife", "'friendId':'ann'", "friendNotFound"},
        {"'player':{'friends':{'ann':{'lifeRequested':false}}}", "EvtRecieveLife", "'friendId':'ann'",
         "lifeWasNotRequested"},
        {"", "EvtSupplyKey", "'friendId':'ann'", "keyWasNotRequested"},
    };
    // A std::string and not a const char*, because the name is joined to a literal with + below.
    for (const std::string name : {"EvtMakeMove", "EvtUsePowerUp", "EvtWin", "EvtLose", "EvtQuitLevel"})
        rejections.push_back({"", name, "", name + " outside level. Perhaps EvtStartLevel is missed."});
    // The sample player has ann as a friend but not bob.
    for (const char* name : {"EvtRequestLife", "EvtSupplyLife", "EvtRecieveLife", "EvtRequestKey", "EvtSupplyKey"})
        rejections.push_back({"", name, "'friendId':'bob'", "friendNotFound"});

    for (const Rejection& rejection : rejections) {
        SCOPED_TRACE(rejection.event);
        const Json event = Prepare(rejection.given, rejection.event, rejection.fields);
        // Taken after Prepare, so that it includes what the row was given.
        const Json before = client->DOM();
        // Many rows expect the same message, and one left by an earlier row would hide that this
        // one logged nothing.
        ClearLog();
        EXPECT_FALSE(client->SendEvent(event));
        EXPECT_TRUE(Logged("SendEvent(): " + rejection.message));
        EXPECT_EQ(client->DOM(), before);
        EXPECT_EQ(notifications, "");
        // Refused, the event still stays in the log.
        EXPECT_EQ(LoggedEvents(), Json::array({event}));
    }
}

TEST_F(Rules, AnUnknownNameIsLoggedAndAMissingMemberReachesTheSender) {
    // The server may grant points by this name, but sent by the player it is unknown: SendEvent
    // accepts and logs it, and the points stay as they are.
    Check({{"", "EvtAddVP", "'vp':7", "", ""}});
    EXPECT_TRUE(Logged(R"(UNKNOWN: {"vp":7,"evt":"EvtAddVP")"));

    const Json event = Prepare("", "EvtUseBooster", "'boosterType':'kite'");
    // A booster that the player's data does not have is no refusal: instead of returning false,
    // SendEvent lets the exception through to its caller.
    EXPECT_THAT([&] { client->SendEvent(event); },
                ::testing::ThrowsMessage<std::exception>(::testing::EndsWith(R"( get "kite" - doesn't exists!)")));
    // Looking the booster up must not have created it.
    EXPECT_FALSE(Player()["boosters"].contains("kite"));
}

} // namespace
} // namespace Tumbo::Testing
