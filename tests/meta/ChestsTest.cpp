/*
 * Checks that a chest's reward list closes itself once and gives way to the window beneath it. The
 * fixture loads the hub scene and opens the hot-goods window. Each test then opens the list over
 * that window with a chosen number of rewards, empties or closes it, lets a second run and asks
 * the controller which panels are still open.
 */
#include "framekeep/FrameworkFixture.h"
#include "meta/chests/UI_RewardChestRewardList.h"
#include "meta/rewards/UI_Reward.h"
#include "state/content/Chest.h"

namespace Tumbo {
namespace {

/// The reward list of a chest, opened over the hot-goods window.
class ChestRewardsTest : public Testing::FrameworkFixture {
protected:
    ChestRewardsTest() {
        RegisterPanel(Panels::Menu::HotGoods, BuildHotGoods, {SceneName::HubScene});
        RegisterPanel(Panels::Reward::ChestReward, BuildRewardChestRewardList, {SceneName::HubScene});
        RegisterPlayScene(SceneName::HubScene, {});
        Scenes::Load(static_cast<int>(SceneName::HubScene));
        Step();
        Controller().Initialize();
        Controller().OnLoadedScene(SceneName::HubScene);
        CanvasController::OpenPanel(Panels::Menu::HotGoods);
        RunFor(1);
    }

    UI_RewardChestRewardList& OpenList(int rewards) {
        auto setup = std::make_shared<UI_RewardChestRewardList::PanelSetup>();
        setup->Chest = std::make_shared<Chest>();
        for (int i = 0; i < rewards; ++i)
            setup->Chest->Content.Rewards.emplace_back("Gems", 5, RewardType::Diamond);
        CanvasController::OpenPanel(Panels::Reward::ChestReward, setup, {}, true);
        RunFor(1);
        return *CanvasController::GetPanel<UI_RewardChestRewardList>();
    }

    static bool IsOpen(const Panels::PanelData& panel) { return Controller().IsOpen(panel); }
};

TEST_F(ChestRewardsTest, TheListGoesBackOnceWhetherTheLastRowOrTheCloseButtonEmptiesIt) {
    UI_RewardChestRewardList& list = OpenList(3);
    EXPECT_EQ(list.RewardCount(), 3U);
    list.CloseClick();
    RunFor(1);
    EXPECT_EQ(list.RewardCount(), 0U);
    EXPECT_FALSE(IsOpen(Panels::Reward::ChestReward));
    // Going back twice would close this window as well, so its being open shows that three rows
    // leaving at once count as one step back.
    EXPECT_TRUE(IsOpen(Panels::Menu::HotGoods));

    UI_RewardChestRewardList& again = OpenList(2);
    // Claiming takes the other way to an empty list, with no close click, and must also go back
    // just once.
    again.ClaimAll();
    RunFor(1);
    EXPECT_FALSE(IsOpen(Panels::Reward::ChestReward));
    EXPECT_TRUE(IsOpen(Panels::Menu::HotGoods));
}

TEST_F(ChestRewardsTest, AnEmptyChestsListStaysOpenUntilClosed) {
    UI_RewardChestRewardList& list = OpenList(0);
    // No row ever leaves this list, so nothing but the click below may close it.
    RunFor(2);
    EXPECT_TRUE(IsOpen(Panels::Reward::ChestReward));
    list.CloseClick();
    RunFor(1);
    EXPECT_FALSE(IsOpen(Panels::Reward::ChestReward));
    EXPECT_TRUE(IsOpen(Panels::Menu::HotGoods));
}

} // namespace
} // namespace Tumbo
