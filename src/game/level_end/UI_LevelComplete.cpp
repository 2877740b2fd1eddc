/*
 * Runs the closing window with its voucher count-up and the rewarded video. Setup picks the
 * buttons for the outcome, the start of the show prepares the adverts, and its completion counts
 * up if playCoinAnimation is set. Each count-up uses that flag up and a video watched to its end
 * sets it again, so merely showing the window again does not repeat the count. Disabling the
 * window stops the particles and the top bar's bounce.
 */
#include "game/level_end/UI_LevelComplete.h"

#include "board_view/TileResources.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/io/Http.h"
#include "framekeep/audio/SoundManager.h"
#include "framekeep/effects/NumberAnimator.h"
#include "framekeep/panels/CanvasController.h"
#include "meta/bars/UI_TopBar.h"
#include "services/ads/AdHandlers.h"
#include "services/analytics/SDKMessenger.h"
#include "shared/flow/LevelFlow.h"
#include "state/BackendAdapter.h"
#include "state/LevelManager.h"
#include "state/content/Sponsor.h"

namespace Tumbo {
namespace {

constexpr float kCountSeconds = 1.75F, kShowerSeconds = 1.5F;
/// How long a voucher takes from the window to the top bar.
constexpr float kFlightSeconds = 0.25F;

void ReportVideo(AdAction action) {
    SDKMessenger::ReportAd(AdType::RewardedVideoAd, action, AdLocation::LevelComplete);
}

} // namespace

void UI_LevelComplete::SetupPanel(const SetupPtr& setup) {
    ps = std::dynamic_pointer_cast<LevelCompletePanelSetup>(setup);
    // A setup of another kind leaves ps null, which is why SponsorClicked tests it.
    if (!ps)
        return;
    LevelFlow::OpenTopBar();
    VoucherPointText->SetText("0");
    vtParticles->emissionEnabled = false;
    wonLevel = ps->Won;
    IncompleteButtons->SetActive(!wonLevel);
    CompleteButtons->SetActive(wonLevel);
}

void UI_LevelComplete::OnShowStarted() {
    LevelResultPanel::OnShowStarted();
    topBar = CanvasController::GetPanel<UI_TopBar>();
    SetAdButtonEnabled(true);
    rewardVideo = RewardAdController::Instance();
    rewardVideo->PreloadAd(this);
    nativeAd = NativeAdHandler::GetAd(AdLocation::LevelComplete);
}

void UI_LevelComplete::OnShowComplete() {
    LevelFlow::OpenTopBar();
    if (std::exchange(playCoinAnimation, false))
        CountUp();
}

void UI_LevelComplete::OnHideStarted() {
    if (nativeAd)
        nativeAd->Dispose();
}

void UI_LevelComplete::OnEnable() {
    coinAnimator->SetBool("Bounce", false);
}

void UI_LevelComplete::OnDisable() {
    LevelResultPanel::OnDisable();
    vtParticles->emissionEnabled = false;
    if (topBar)
        topBar->ToggleCoinBounce(false);
    if (rewardVideo)
        rewardVideo->CloseDispose();
}

// The count-up.

void UI_LevelComplete::CountUp() {
    SoundManager::PlaySingleFire("VoucherPoints");
    // Comes before the count, whose range is worked out from vouchersEarned.
    CheckVouchers();
    ToggleCoinAnimation(true);
    // A video earns as much again as the level did.
    const int from = WatchAdButton->IsActiveSelf() ? 0 : vouchersEarned;
    // With 40 vouchers earned, the first count runs from 0 to 40. After a video the watch button
    // is hidden, and the count runs from 40 to 80.
    NumberAnimator::Animate(from, from + vouchersEarned, kCountSeconds, VoucherPointText);
    if (GetObject().IsActiveInHierarchy())
        StartRoutine(DelayedDisableParticles(kShowerSeconds));
}

void UI_LevelComplete::ToggleCoinAnimation(bool on) {
    vtParticles->emissionEnabled = on;
    coinAnimator->SetBool("Bounce", on);
}

// The top bar's coin lags the shower by one flight at both ends. With a delay of 1.5, vouchers
// leave from 0 to 1.75 seconds, as long as the number counts, and the coin bounces from 0.25 to 2
// seconds.
Routine UI_LevelComplete::DelayedDisableParticles(float delay) {
    co_yield Seconds{kFlightSeconds};
    topBar->ToggleCoinBounce(true);
    co_yield Seconds{delay};
    ToggleCoinAnimation(false);
    co_yield Seconds{kFlightSeconds};
    topBar->ToggleCoinBounce(false);
}

// The rewarded video.

void UI_LevelComplete::SetAdButtonEnabled(bool enabled) {
    WatchAdButton->SetActive(enabled);
    watchAdButtonGrey->SetActive(!enabled);
}

void UI_LevelComplete::ButtonWatchAdClicked() {
    // Refused before anything changes, so the button stays usable for another try.
    if (!Network::IsReachable() || rewardVideo->HasFailedRequest())
        return ShowNoAdPopup();
    // Set before the request, so that a failure reported during the call still brings up the
    // popup.
    waitingForAd = true;
    SetAdButtonEnabled(false);
    rewardVideo->PlayWhenReady(this);
}

void UI_LevelComplete::OnWatchedToEnd() {
    waitingForAd = false;
    // Sent ahead of the count-up, which reads the points again.
    BackendAdapter::Instance()->SendWatchAd();
    playCoinAnimation = true;
    // Called directly to reuse the path of a finished show. The watch button has been hidden since
    // the click, and CountUp takes that as the sign of a second helping.
    OnShowComplete();
    ReportVideo(AdAction::Impression);
}

void UI_LevelComplete::OnWatchedAborted() {
    // Nothing was earned, so the offer returns and another video is loaded for it.
    SetAdButtonEnabled(true);
    waitingForAd = false;
    rewardVideo->PreloadAd(this);
    ReportVideo(AdAction::ClosedEarly);
}

void UI_LevelComplete::OnLoadAdNotAvailable() {
    // A preload that fails in the background stays silent; only a player who has asked for the
    // video gets the popup. The failure is reported in both cases.
    if (std::exchange(waitingForAd, false))
        ShowNoAdPopup();
    ReportVideo(AdAction::Failed);
}

void UI_LevelComplete::ShowNoAdPopup() {
    CanvasController::OpenPanel(Panels::Alert::NoVideoAd, Action{}, true);
}

// Leaving.

void UI_LevelComplete::ButtonNextClicked() {
    // Stops the particles and the window's own coin; the top bar's coin is stopped in OnDisable.
    ToggleCoinAnimation(false);
    LevelFlow::LeaveResult(wonLevel);
}

void UI_LevelComplete::ButtonRetryClicked() {
    LevelManager::Instance()->CurrentLevelData = TileResources::LoadLevel(*LevelManager::CurrentLevel());
    LevelFlow::LoadGameScene();
}

void UI_LevelComplete::SponsorClicked() {
    if (!ps || !ps->GameState)
        return;
    // Looked up by the identifier of the game that ended, not taken from the current level.
    const LevelPtr level = LevelManager::Instance()->GetLevelFromIdentifier(ps->GameState->LoadIdentifier);
    if (level && level->LevelSponsor)
        BackendAdapter::Instance()->ClickAd(level->LevelSponsor->VisitURL);
}

} // namespace Tumbo
