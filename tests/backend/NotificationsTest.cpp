/*
 * Checks what a registered callback hears from the client: payloads with the new and the old
 * value, how often they come, and what becomes of a registration that cannot be taken. A spawned
 * listener collects the payloads, while the last test reads the names that the fixture records in
 * one string. A registration counts only once the client has started.
 */
#include "backend/BackendFixture.h"

namespace Tumbo::Testing {
namespace {

struct Listener : Component {
    void Hear(const Json& payload) { heard.push_back(payload); }

    // Payloads of every registered name land in this one array, so comparing it also checks the
    // order of arrival.
    Json heard = Json::array();
};

using Notifications = BackendFixture;

TEST_F(Notifications, CarryTheNewAndTheOldValue) {
    StartClient();
    auto& listener = Spawn<Listener>();
    for (const char* name :
         {Notification::kLifeFormulaChanged, Notification::kDiamondsChanged, Notification::kBoostersChanged})
        client->RegisterCallback(name, &listener, &Listener::Hear);
    // With 2 lives the purchase has something to fill up. It costs 15 diamonds, hence 100 to 85,
    // and leaves firstLifeLost at 9.
    client->DOM().merge_patch(Object("'player':{'lives':2,'firstLifeLost':9},'gameSettings':{'lifePerSecond':0.25}"));

    Send("EvtBuyMaxLife");
    Send("EvtUseBooster", "'boosterType':'guard'");

    EXPECT_EQ(
        listener.heard,
        Json::array({
            Object("'newValue':{'lives':5,'livesUnlimTill':0,'firstLifeLost':9,'lifePrSec':0.25,'maxLives':5,"
                   "'updateLives':true},'oldValue':{'lives':2,'livesUnlimTill':0,'firstLifeLost':9}"),
            Object("'newValue':85,'oldValue':100"),
            Object("'newValue':{'guard':0,'corgi':0,'black_cab':2},'oldValue':{'guard':1,'corgi':0,'black_cab':2}"),
        }));
    EXPECT_TRUE(Logged("<color=#AAFFAA>diamonds changed. From: 100 to: 85</color>"));
}

TEST_F(Notifications, RegistrationsCountAndNeedAReadyClientAndAKnownName) {
    auto& early = Spawn<Listener>();
    Spawn<VTBackend>().RegisterCallback(Notification::kAuthChanged, &early, &Listener::Hear);
    VTSettings::RaiseAUTHChanged();
    EXPECT_THAT(early.heard, testing::IsEmpty());
    EXPECT_TRUE(Logged("RegisterCallback() Plugin not initialised!"));

    StartClient();
    auto& listener = Spawn<Listener>();
    client->RegisterCallback("TEACHANGED", &listener, &Listener::Hear);
    client->UnregisterCallback("TEACHANGED", &listener, &Listener::Hear);
    // One message answers the registration and one the removal.
    EXPECT_EQ(listener.heard, Json(2, Object("'message':'no such callback found.'")));

    listener.heard.clear();
    for (int i = 0; i < 3; ++i)
        client->RegisterCallback(Notification::kVPChanged, &listener, &Listener::Hear);
    // This takes away one registration of the three, so a single refresh is heard twice, though
    // the value stays 50.
    client->UnregisterCallback(Notification::kVPChanged, &listener, &Listener::Hear);
    client->UpdatePlayer();
    EXPECT_EQ(listener.heard, Json(2, Object("'newValue':50,'oldValue':50")));
}

TEST_F(Notifications, TheRefreshAnnouncesEverythingAndStopsAtAMissingMember) {
    StartClient();
    RecordNotifications();
    client->UpdatePlayer();
    EXPECT_EQ(notifications, "LIFE! DIAMONDS VP BOOSTERS POWERUP PROGRESSION AUTH");

    notifications.clear();
    // The announcements ahead of VP have already gone out when the missing member throws.
    Player().erase("vp");
    EXPECT_THROW(client->UpdatePlayer(), std::out_of_range);
    EXPECT_EQ(notifications, "LIFE! DIAMONDS");
}

} // namespace
} // namespace Tumbo::Testing
