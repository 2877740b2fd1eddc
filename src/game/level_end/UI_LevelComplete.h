#pragma once

#include "game/level_end/LevelResultPanel.h"
#include "services/ads/RewardAdController.h"

namespace Tumbo {

class Animator;
class NativeAdHandler;
class ParticleSystem;
class UI_TopBar;

/// Closes a level for a player who is signed in: counts up the voucher points earned, offers a video that earns more,
/// and leads on.
class UI_LevelComplete : public LevelResultPanel, public ILoadRewardAdCallback, public IPlayRewardAdCallback {
public:
    using LevelCompletePanelSetup = Tumbo::LevelCompletePanelSetup;

    void SetupPanel(const SetupPtr& setup) override;
    void OnShowStarted() override;
    void OnShowComplete() override;
    void OnHideStarted() override;

    void ButtonWatchAdClicked();
    void ButtonNextClicked();
    void ButtonCloseClicked() { ButtonNextClicked(); }
    /// Does not look at the lives.
    void ButtonRetryClicked();
    void SponsorClicked();

    void OnWatchedToEnd() override;
    void OnWatchedAborted() override;
    void OnLoadAdAvailable() override {}
    void OnLoadAdNotAvailable() override;
    void OnLoadAdError() override { OnLoadAdNotAvailable(); }

    /// The buttons after giving up, and after a win.
    Ref<Object> IncompleteButtons, CompleteButtons;
    Ref<ParticleSystem> vtParticles;
    /// The offer of a video, and what stands in its place while it is not to be had.
    Ref<Object> WatchAdButton, watchAdButtonGrey;
    /// Has the bool "Bounce".
    Ref<Animator> coinAnimator;

private:
    void OnEnable() override;
    void OnDisable() override;

    void CountUp();
    void ToggleCoinAnimation(bool on);
    Routine DelayedDisableParticles(float delay);
    void SetAdButtonEnabled(bool enabled);
    void ShowNoAdPopup();

    bool playCoinAnimation = true;
    bool waitingForAd = false;
    Ref<RewardAdController> rewardVideo;
    Ref<NativeAdHandler> nativeAd;
    Ref<UI_TopBar> topBar;
};

void BuildLevelComplete(Object& root);

} // namespace Tumbo
