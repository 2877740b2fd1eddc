/*
 * Shows the level reward panel for made-up results and reads back its texts and visible parts.
 * Each test goes through `Show`, which packs a result into a setup and gives it to the one panel
 * of the fixture. The hub and the level are shared with the level manager, so a test can change
 * the level before a show and see afterwards what the panel wrote to it.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "meta/rewards/UI_Reward.h"
#include "state/StateFixture.h"
#include "state/content/Area.h"
#include "state/content/Level.h"

namespace Tumbo::Testing {
namespace {

/// The level reward panel, in a hub of ten levels whose golden ones are at 4 and 9.
class RewardPanelTest : public StateFixture {
protected:
    void SetUp() override {
        Start();
        Object& canvas = MakeCanvas(Object::Create("Canvas")).GetObject();
        panel = canvas.AddChild("Panel", BuildReward).GetInChildren<UI_Reward>();
        hub = std::make_shared<Hub>();
        // Indices count from zero, so 9 is the last of the ten levels.
        hub->GoldlevelIndicies = {4, 9};
        hub->TotalLevelCount = 10;
        LevelManager::SetCurrentHub(hub);
        level = std::make_shared<Level>();
        LevelManager::SetCurrentLevel(level);
    }

    void Show(int hubLevelIndex, int actsLeft = 0, int stars = 1, LevelGoalType goal = LevelGoalType::Turns) {
        auto setup = std::make_shared<UI_Reward::RewardPanelSetup>();
        setup->GameState = std::make_shared<GameEventManager::GameStateEvent>();
        setup->GameState->HubLevelIndex = hubLevelIndex;
        setup->GameState->ActsRemaining = actsLeft;
        setup->GameState->Stars = stars;
        // The score before any bonus, the same for every show.
        setup->GameState->Score = 100;
        setup->GameState->GoalType = goal;
        panel->SetupPanel(setup);
    }

    Ref<UI_Reward> panel;
    HubPtr hub;
    LevelPtr level;
};

TEST_F(RewardPanelTest, TellsHowFarTheNextGoldenLevelIsAndGivesAGoldenLevelsReward) {
    // From level 2 the next golden one is 4 - 2 = 2 away, and from level 4 it is 9 - 4 = 5. No
    // golden level follows 9: it says 1 while its reward is still to be given and 0 afterwards,
    // when it counts as a normal win.
    const struct {
        int index;
        bool givenBefore;
        const char* toUnlock;
        bool normal, reward, rewardText, last;
    } cases[] = {
        {2, false, "2 more", true, false, false, false},
        {4, false, "5 more", false, true, true, false},
        {9, false, "1 more", false, true, false, true},
        {9, true, "0 more", true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Set anew for each case, because showing a golden level's reward marks it as given.
        level->RewardGiven = c.givenBefore;
        Show(c.index);
        EXPECT_THAT(panel->PlayMoveToUnlock->TextComponent()->Text(), testing::StartsWith(c.toUnlock));
        EXPECT_EQ(panel->NormalWinObject->IsActiveSelf(), c.normal);
        EXPECT_EQ(panel->RewardObject->IsActiveSelf(), c.reward);
        EXPECT_EQ(panel->RewardText->IsActiveSelf(), c.rewardText);
        EXPECT_EQ(panel->LastLevelText->IsActiveSelf(), c.last);
        EXPECT_EQ(level->RewardGiven, c.givenBefore || c.reward);
    }
}

TEST_F(RewardPanelTest, CountsUpTheBonusOverAsManySecondsAsStarsAndShowsTheStarsOneByOne) {
    // Each case has one act left on top of a score of 100: a turn adds 750 and makes 850, a unit
    // of time adds 100 and makes 200. The star counts fall from case to case, so a star left over
    // from the show before would be noticed.
    const struct {
        LevelGoalType goal;
        int stars;
        const char* score;
    } cases[] = {
        {LevelGoalType::Turns, 2, "850"},
        {LevelGoalType::Time, 1, "200"},
        {LevelGoalType::Turns, 0, "850"},
    };
    for (const auto& [goal, stars, score] : cases) {
        SCOPED_TRACE(stars);
        Show(2, 1, stars, goal);
        panel->OnShowComplete();
        // Two stars give the count 2.1 s; with none, it must be done within the tenth of a second.
        RunFor(float(stars) + 0.1F);
        EXPECT_EQ(panel->ScoreText->Text(), score);
        EXPECT_EQ(panel->MoveText->Text(), "0");
        for (int star = 0; star < 3; ++star)
            EXPECT_EQ(panel->Stars[std::size_t(star)]->IsActiveSelf(), star < stars) << star;
    }
}

} // namespace
} // namespace Tumbo::Testing
