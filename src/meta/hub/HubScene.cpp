/*
 * Ties the hub scene to its manager and registers panel builders together with the scenes they
 * belong to. BuildHubScene installs HubSceneManager, whose opening sequence relies on panels
 * registered here, such as the character dialogue. RegisterHub also adds two callbacks: one reacts
 * to loaded scenes, the other carries the player on after the tutorial reward is claimed.
 */
#include "board_view/tutorial/TutorialPanels.h"
#include "framekeep/loading/LoadingController.h"
#include "framekeep/panels/RegisterPanel.h"
#include "meta/challenges/UI_ChallengeStart.h"
#include "meta/challenges/UI_Challenges.h"
#include "meta/chests/UI_RewardChest.h"
#include "meta/chests/UI_RewardChestAnimation.h"
#include "meta/chests/UI_RewardChestRewardList.h"
#include "meta/dialogue/CharacterOverlays.h"
#include "meta/dialogue/UI_CharacterHub.h"
#include "meta/friends/UI_AskFriends.h"
#include "meta/friends/UI_Messages.h"
#include "meta/hub/HubSceneManager.h"
#include "meta/journey/UI_Journey.h"
#include "meta/popups/UI_Credits.h"
#include "meta/popups/UI_FollowUsPopup.h"
#include "meta/popups/UI_RateApp.h"
#include "meta/rewards/UI_Reward.h"
#include "meta/rewards/UI_RewardChallenge.h"
#include "meta/rewards/UI_SponsorThanks.h"
#include "meta/sponsors/Sponsors.h"
#include "meta/wheel/UI_SpinTheWheel.h"

namespace Tumbo {

void BuildHubScene(Object& scene) {
    AddSceneManager<HubSceneManager>(scene, SceneName::HubScene);
}

void RegisterHub() {
    using enum SceneName;
    // The last argument lists the panel's scenes. HubSceneManager opens this panel on entry and
    // later fetches it by type, so HubScene has to stay in the list.
    RegisterPanel(Panels::Menu::CharacterHub, BuildCharacterHub, {HubScene});
    RegisterPanel(Panels::Menu::CharacterGuard, BuildCharacterGuard, {WorldMapScene, AreaScene});
    RegisterPanel(Panels::Animation::HubCharacter, BuildHubCharacterAnimation, {HubScene});
    RegisterPanel(Panels::Animation::MenuCharacter, BuildMenuCharacterAnimation, {WorldMapScene, AreaScene, HubScene});
    RegisterPanel(Panels::Menu::Journey, BuildJourney, {WorldMapScene, AreaScene, HubScene});
    RegisterPanel(Panels::Menu::Challenges, BuildChallenges, {WorldMapScene});
    RegisterPanel(Panels::Menu::StartChallenge, BuildChallengeStart, {WorldMapScene});
    RegisterPanel(Panels::Reward::ChallengeReward, BuildRewardChallenge, {WorldMapScene});
    RegisterPanelForAllScenes(Panels::Menu::Credits, BuildCredits);
    // This panel and the next belong to the game scene, not to the scenes of the hub's own flow.
    RegisterPanel(Panels::Menu::SponsorThanks, BuildSponsorThanks, {GameScene});
    RegisterPanel(Panels::Menu::Reward, BuildReward, {GameScene});
    RegisterPanel(Panels::Menu::HotGoods, BuildHotGoods, {WorldMapScene, AreaScene, HubScene});
    RegisterPanelForAllScenes(Panels::Menu::Messages, BuildMessages);
    RegisterPanelForAllScenes(Panels::Menu::AskFriends, BuildAskFriends);
    RegisterPanel(Panels::Alert::FollowUs, BuildFollowUsPopup, {WorldMapScene});
    RegisterPanelForAllScenes(Panels::Alert::RateApp, BuildRateApp);
    RegisterPanel(Panels::Reward::Chest, BuildRewardChest, {AreaScene});
    RegisterPanel(Panels::Reward::ChestAnimation, BuildRewardChestAnimation, {AreaScene});
    RegisterPanel(Panels::Reward::ChestReward, BuildRewardChestRewardList, {AreaScene});
    RegisterPanel(Panels::Reward::SpinTheWheel, BuildSpinTheWheel, {WorldMapScene, AreaScene, HubScene});

    // The tea table's room lies below this one, so its sponsor's impression is counted from here.
    LoadingController::AddOnLoadedSceneCallback([](SceneName scene) {
        // The callback receives whichever scene was loaded, so the test limits the logger to the
        // tea table. Each load of that scene creates a new logger object.
        if (scene == SceneName::TeaTable)
            Object::Create("SponsorImpression").Add<SponsorImpressionLogger>();
    });
    // ShowNextLevelWindow clears the stored reward level before it opens the reward panel. The
    // call made here after the claim therefore passes the reward check and goes on to offer the
    // next level. Without a hub manager in the loaded scene, the claim leads to no window.
    UI_TutorialComplete::onClaimed->Add([] {
        if (const auto hub = HubSceneManager::Current())
            hub->ShowNextLevelWindow();
    });
}

} // namespace Tumbo
