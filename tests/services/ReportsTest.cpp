/*
 * Sends game events, ad actions and push requests through the services and compares the lines they
 * leave in the log. Level results travel over the shared event bus to the messenger, which keeps
 * running counts of the helpers used, so the order of the calls decides the numbers. Reported()
 * empties the log at each call, whereas the push tests search it with Logged(). The consent tests
 * open the real panel and tap its buttons.
 */
#include "board/level/QuestObjective.h"
#include "engine/io/Json.h"
#include "services/ServicesFixture.h"
#include "services/analytics/SDKMessenger.h"
#include "services/push/PushController.h"
#include "services/push/UI_NotificaionPushPopup.h"

namespace Tumbo::Testing {
namespace {

class Messenger : public ServicesFixture {
protected:
    // The score is fixed at 700, which is the number the Complete and Fail lines below end with.
    static GameStatePtr Result(std::string level, bool won) {
        auto result = std::make_shared<GameStateEvent>();
        result->LoadIdentifier = std::move(level);
        result->LevelWon = won;
        result->Score = 700;
        return result;
    }

    GameEventManager& bus = *GameEventManager::Instance();
    SDKMessenger& messenger = *SDKMessenger::Find();
};

TEST_F(Messenger, AWinReportsItsTimeAndTheHelpersOfTheWholeRun) {
    bus.GameStarted(nullptr, Result("Basic_0001", false));
    bus.UseBooster(BoosterType::guard);
    bus.UsePowerup(PowerupType::raven, {});
    bus.UsePowerup(PowerupType::doubleDecker, {});
    // No other time passes between start and completion, hence the 0.25 in TimePlayed.
    App().Step(0.25f);
    bus.GameCompleted(nullptr, Result("Basic_0001", true));
    EXPECT_THAT(Reported(),
                ElementsAre("Start Basic_0001", "Complete Basic_0001 700", "Gameplay:Basic_0001:TimePlayed 0.25",
                            "Gameplay:Basic_0001:doubleDecker 1", "Gameplay:Basic_0001:raven 1",
                            "Gameplay:Basic_0001:guard 1", "Attribution lvl001"));

    // No new start comes before this completion, so no time is reported and the earlier helpers
    // still count: raven goes from 1 to 2, while doubleDecker and guard stay at 1.
    bus.UsePowerup(PowerupType::raven, {});
    bus.GameCompleted(nullptr, Result("B", true));
    EXPECT_THAT(Reported(),
                ElementsAre("Complete B 700", "Gameplay:B:doubleDecker 1", "Gameplay:B:raven 2", "Gameplay:B:guard 1"));
}

TEST_F(Messenger, ALossReportsWhatWasLeft) {
    std::vector<Objective> goals{{ElementType::Blocker_Simple, 10, 0}, {ElementType::Blocker_Lock, 4, 0}};
    // With 7 of 10 collected the first goal lacks 3 and the second lacks its full 4, which makes
    // the 7 expected below. Blocker_Lock is named because more of it is left. Without an objective
    // the name stays empty and the number is 0.
    goals.front().amountCollected = 7;
    const std::pair<std::shared_ptr<QuestObjective>, const char*> cases[] = {
        {std::make_shared<QuestObjective>(QuestObjectiveType::Remove_All_Of_Type, goals),
         "NearWin:Blocker_Lock:Jelly_0005 7"},
        {std::make_shared<QuestObjective>(QuestObjectiveType::Move_To_Bottom, goals),
         "NearWin:Move_To_Bottom:Jelly_0005 7"},
        {nullptr, "NearWin::Jelly_0005 0"}};
    for (const auto& [quest, nearWin] : cases) {
        const GameStatePtr loss = Result("Jelly_0005", false);
        loss->Objective = quest;
        bus.GameCompleted(nullptr, loss);
        EXPECT_THAT(Reported(), ElementsAre("Fail Jelly_0005 700", "Attribution lvl010", nearWin));
    }
}

TEST_F(Messenger, DirectReports) {
    messenger.LoggedAdAction(AdType::RewardedVideoAd, AdAction::Failed, AdLocation::LevelComplete);
    // An empty detail still adds its colon to the event, while leaving the argument out adds none.
    messenger.LoggedAdAction(AdType::Sponsored, AdAction::Impression, AdLocation::LoadScreen, "");
    messenger.GameCompleted();
    // The second call must stay silent: one completion event is expected for the two.
    messenger.GameCompleted();
    messenger.SetLoginFlow(SignupFlowState::CreatePassword);
    EXPECT_THAT(Reported(), ElementsAre("Ad:RewardedVideoAd:LevelComplete:Failed", "Attribution reward",
                                        "Ad:Sponsored:LoadScreen:Impression:", "Game:Completed:Freebie 1",
                                        "SignUp:CreatePassword 1"));
}

using Push = ServicesFixture;

TEST_F(Push, PostsOnlyWithConsent) {
    PushController::SetNotification({"wheel", 0});
    Step(2);
    EXPECT_FALSE(Logged("[Push]"));

    PushController::UserDidAgree();
    // 86,400 seconds are one day, so the expected date lies a day after the test clock, which
    // stands at noon on 1 June. A notification posted at once carries no send_after field.
    PushController::SetNotification({"wheel", 86'400});
    PushController::SetNotification({"now", PushNotification::kAtOnce});
    Step(2);
    EXPECT_TRUE(Logged(
        R"({"template_id":{"en":"wheel"},"include_player_ids":["this-device"],"send_after":"Tuesday, 02 June 2026 12:00:00"})"));
    EXPECT_TRUE(Logged(R"({"template_id":{"en":"now"},"include_player_ids":["this-device"]})"));
}

TEST_F(Push, OnlyTheYesButtonConsentsAndEachTellsTheOpenerOnce) {
    LoadPanels();
    // NotifyMe has to come last, because the consent it gives would still hold when the other
    // buttons are checked for none.
    for (const std::string button : {"Close", "Later", "NotifyMe"}) {
        const auto setup = std::make_shared<UI_NotificaionPushPopup::NotificationPushUsPopupSetup>();
        setup->OnCloseFinishedAction = Note(button);
        CanvasController::OpenPanel(Panels::Alert::NotificationPush, setup);
        RunFor(1);
        hand.Tap(*CanvasController::GetPanel<UI_NotificaionPushPopup>()->GetObject().FindDescendant(button));
        // The closing action runs some time after the tap, once the panel has finished closing.
        RunFor(1);
        EXPECT_THAT(Happened(), ElementsAre(button));
        EXPECT_EQ(PushController::UserAcceptsNotifications(), button == "NotifyMe");
    }
}

} // namespace
} // namespace Tumbo::Testing
