/*
 * Runs a visit to the world map from its opening to the handover into a level. InitializeScene
 * decides about fast-forwarding and opens the map's panel; EnteredScene forgets the current area
 * and hub and starts the greeting routine. That routine goes through the film, the sign-up prompt
 * and then a popup or the guard's story, waiting on flags that callbacks set. When the guard has
 * finished in fast-forward mode, the first level is chosen and the game's scene loaded.
 */
#include "meta/maps/WorldmapSceneManager.h"

#include "backend/VTStorage.h"
#include "engine/ui/Canvas.h"
#include "framekeep/audio/SoundManager.h"
#include "framekeep/panels/CanvasController.h"
#include "framekeep/text/TextLocalizer.h"
#include "meta/bars/UI_BottomBar.h"
#include "meta/bars/UI_TopBar.h"
#include "meta/maps/GuardStory.h"
#include "meta/popups/UI_FollowUsPopup.h"
#include "services/push/PushController.h"
#include "services/push/UI_NotificaionPushPopup.h"
#include "services/video/AdVideoController.h"
#include "shared/PanelSetups.h"
#include "shared/flow/GameManager.h"
#include "state/LevelManager.h"
#include "state/content/Area.h"

namespace Tumbo {
namespace {

using Backend::VTStorage;

constexpr const char* kIntroShownKey = "IntroVideoShown";
constexpr const char* kFirstArea = "South_Bank_and_Bankside";
constexpr const char* kFirstHub = "the_london_eye";
constexpr float kGreetingPauseSeconds = 3;
constexpr int kLevelsForPushPrompt = 75;
constexpr int kLevelsForFollowUs = 20;
constexpr int kMostFollowUsShows = 3;

const PersistentData<bool> voucherShopWasOpened("pushnotifications:voucherShopOpened", false);
const PersistentData<int> followUsShowCount("Alert_FollowUsPopup_showCount", 0);

/// The levels won or skipped.
int ProgressionCount() {
    // A missing player or a missing progression counts as zero, which is the same answer as for a
    // new player.
    const Json* player = BackendAdapter::Instance()->FindPlayer();
    const Json* progression = player ? FindMember(*player, "progression") : nullptr;
    return progression ? static_cast<int>(progression->size()) : 0;
}

// Setup must have an OnCloseFinishedAction. The result is what OpenPanel returns; the callers take
// true to mean that the closing action will carry on the greeting.
template <class Setup>
bool OpenOptIn(const Panels::PanelData& popup, Action onClosed) {
    const auto setup = std::make_shared<Setup>();
    setup->OnCloseFinishedAction = std::move(onClosed);
    return CanvasController::OpenPanel(popup, setup, {}, true);
}

} // namespace

Vec2 WorldmapSceneManager::WorldMapSize() {
    return GPS::kWorldMapSize;
}

Ref<WorldmapSceneManager> WorldmapSceneManager::FastForwarding() {
    // The cast gives null when the loaded scene has another kind of manager, and the caller then
    // gets an empty reference.
    auto* manager = dynamic_cast<WorldmapSceneManager*>(Find().Get());
    return manager && manager->fastForwardMode ? manager : nullptr;
}

void WorldmapSceneManager::VoucherShopOpenend() {
    voucherShopWasOpened.SetValue(true);
}

void WorldmapSceneManager::InitializeScene() {
    // The exchange lets only the first world map of a run turn fast-forwarding on. The chance is
    // used up even when greetsPlayer is off or the player has progress.
    if (std::exchange(*firstTimeBoot, false))
        fastForwardMode = *greetsPlayer && NoPlayerProgression();
    CanvasController::ForceOpenPanel(Panels::Menu::Worldmap, {}, true);
    SoundManager::LoadAmbienceResource(WORLD_AREA_NAME);
    SoundManager::PlayAmbience(WORLD_AREA_NAME);
    SoundManager::PlayMusic("WorldMap");
}

void WorldmapSceneManager::EnteredScene() {
    LevelManager::LeaveArea();
    LevelManager::LeaveHub();
    if (*greetsPlayer)
        StartRoutine(EnteredSceneCo());
}

void WorldmapSceneManager::OnDisable() {
    SoundManager::StopAmbience();
}

void WorldmapSceneManager::OnDestroy() {
    SoundManager::StopAmbience();
    SceneManagerBase::OnDestroy();
}

Routine WorldmapSceneManager::EnteredSceneCo() {
    // The wait needs both flags: when the film was not started nothing will ever set introShown,
    // and waiting for that alone would never end. The sign-up step below works the same way.
    waitShowingPopups = TryShowIntro();
    while (waitShowingPopups && !introShown)
        co_yield NextFrame{};

    if (!fastForwardMode) {
        co_yield Seconds{kGreetingPauseSeconds};
        // What is shown only once must not be spent on a screen that is fading out.
        if (LoadingController::IsChangingScene())
            co_return;
    }
    // With a panel already open the greeting gives way. Fast-forwarding is dropped too, so that a
    // later end of the guard's speech does not carry the player off into a level.
    if (CanvasController::UiOpen()) {
        fastForwardMode = false;
        co_return;
    }

    waitShowingPopups = TryShowSignUp();
    while (waitShowingPopups && !loginDone)
        co_yield NextFrame{};

    const Ref<UI_TopBar> topBar = CanvasController::GetPanel<UI_TopBar>();
    // The progression is counted again here, because the sign-up step in between may have changed
    // whose progress is seen.
    if (FastForwardModeStillApplicable()) {
        CanvasController::GetPanel<UI_BottomBar>()->HidePanel();
        topBar->HidePanel();
        ShowStory();
        co_return;
    }
    if (!topBar->IsActiveAndEnabled())
        topBar->ShowPanel();
    // At most one popup opens in a visit, as the second is tried only when the first did not open.
    // The story follows at once when neither did, and otherwise from ReturnedFromPopup.
    if (!TryShowRegisterPushPopup() && !TryShowFollowUsPopup())
        ShowStory();
}

bool WorldmapSceneManager::NoPlayerProgression() {
    return ProgressionCount() == 0;
}

bool WorldmapSceneManager::FastForwardModeStillApplicable() {
    // This can turn the mode off but never on again, so a player who has gained progress stays out
    // of it.
    fastForwardMode = fastForwardMode && NoPlayerProgression();
    return fastForwardMode;
}

bool WorldmapSceneManager::TryShowIntro() {
    if (VTStorage::GetBool(kIntroShownKey))
        return false;

    const Ref<Canvas> canvas = CanvasController::Instance()->canvas;
    const Ref<AdPluginHandler> player = GetObject().Add<AdPluginHandler>();
    // Sound and canvas stay off while the film plays. Only onEnd brings them back, so every way in
    // which the film can end has to reach it.
    SoundManager::SetSuspended(true);
    canvas->SetEnabled(false);
    // Whether the film was watched makes no difference: the screen comes back, the waiting routine
    // is released and the film is marked as shown.
    const auto onEnd = [this, canvas, player](bool /*watched*/, const std::string& /*message*/) {
        canvas->SetEnabled(true);
        SoundManager::SetSuspended(false);
        player->RemoveComponent();
        introShown = true;
        // On a full disk the film is only shown again at the next start.
        VTStorage::SetMark(kIntroShownKey, "True");
    };
    player->StartAd(WhileAlive(this, onEnd), canvas->camera, "video/" + streamingIntro, false);
    return true;
}

bool WorldmapSceneManager::TryShowSignUp() {
    // The order matters: a player who is already signed in does not use up the one prompt of the
    // run.
    if (BackendAdapter::IsAuthenticated() || std::exchange(*promptedForLogin, true))
        return false;
    const auto setup = std::make_shared<SignUpPopupSetup>();
    setup->onCloseCallback = WhileAlive(this, [this] { LoginDone(); });
    return CanvasController::OpenPanel(Panels::Menu::SignUpWelcome, setup, {}, true);
}

void WorldmapSceneManager::LoginDone() {
    CanvasController::GetPanel<UI_TopBar>()->SetTopbarActive(true);
    loginDone = true;
}

bool WorldmapSceneManager::TryShowRegisterPushPopup() {
    if (PushController::UserAcceptsNotifications())
        return false;

    // The first prompt that is both earned and unused wins, and a key that was never written
    // counts as unused. Someone with 80 levels who has had the first prompt and never opened the
    // voucher shop gets the one for the level cap.
    const std::pair<const char*, bool> prompts[] = {
        {NOTIFICATION_FIRST_TIME, true},
        {NOTIFICATION_VOUCHER_SHOP, voucherShopWasOpened.Value()},
        {NOTIFICATION_LEVEL_CAP, ProgressionCount() >= kLevelsForPushPrompt},
    };
    for (const auto& [key, earned] : prompts)
        if (earned && VTStorage::GetBool(key, true)) {
            VTStorage::SetBool(key, false);
            return OpenOptIn<UI_NotificaionPushPopup::NotificationPushUsPopupSetup>(
                Panels::Alert::NotificationPush, WhileAlive(this, [this] { ReturnedFromPopup(); }));
        }
    return false;
}

bool WorldmapSceneManager::TryShowFollowUsPopup() {
    // From 20 levels on the popup is offered at stored counts of 0, 1 and 2, so three times in
    // all.
    if (ProgressionCount() < kLevelsForFollowUs || followUsShowCount.Value() >= kMostFollowUsShows)
        return false;
    followUsShowCount.SetValue(followUsShowCount.Value() + 1);
    return OpenOptIn<UI_FollowUsPopup::FollowUsPopupSetup>(Panels::Alert::FollowUs,
                                                           WhileAlive(this, [this] { ReturnedFromPopup(); }));
}

void WorldmapSceneManager::ShowStory() {
    TellGuardStoryOnce(WORLD_TEXT_LOCALIZER_ID, TextLocalizer::GetWorldStory);
}

void WorldmapSceneManager::GuardDidFinishSpeaking() {
    // Clearing the flag while testing it makes a second call do nothing, as does a call outside
    // fast-forward mode.
    if (!std::exchange(fastForwardMode, false))
        return;

    const AreaPtr area = LevelManager::GetAreaFromIdentifier(kFirstArea);
    const HubPtr hub = LevelManager::GetHubFromIdentifier(kFirstHub);
    const LevelPtr level = LevelManager::Instance()->GetNextLevel();
    // Everything is checked before the current area, hub or level is touched, and the level's data
    // is loaded last, once the rest is known to be there. On failure the two bars that
    // EnteredSceneCo hid are shown again, so the player can use the map as usual.
    if (!area || std::ranges::count(area->Hubs, hub) == 0 || !level || !LevelManager::LoadLevelData(*level)) {
        Log::Error("Cannot do fast forward mode. Something is missing");
        CanvasController::GetPanel<UI_BottomBar>()->ShowPanel();
        CanvasController::GetPanel<UI_TopBar>()->ShowPanel();
        return;
    }
    LevelManager::SetCurrentArea(area);
    LevelManager::SetCurrentHub(hub);
    LevelManager::SetCurrentLevel(level);
    SoundManager::PlayMusic("InGame");
    LoadingController::LoadScene(SceneName::GameScene, OnFastForwardSceneLoaded);
}

void WorldmapSceneManager::OnFastForwardSceneLoaded(SceneName /*scene*/) {
    GameManager::Instance()->OpenScene(SceneName::AreaScene);
}

} // namespace Tumbo
