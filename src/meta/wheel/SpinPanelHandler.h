#pragma once

#include "engine/core/Curve.h"
#include "engine/io/Json.h"
#include "framekeep/panels/AnimatedPanel.h"
#include "framekeep/text/TextLocalizer.h"
#include "framekeep/time/LockOutTimer.h"
#include "framekeep/widgets/UI_Button.h"
#include "meta/wheel/WheelElement.h"
#include "services/ads/RewardAdController.h"

#include <array>
#include <optional>

namespace Tumbo {

class Animator;
class Image;
class Label;
class NativeAdHandler;
class Pin;

/// The daily wheel of fortune: a spin a day, a countdown while it is locked, and a spin bought with gems or earned by
/// a video. The backend grants the prize that the wheel stops on. It lives on an object inside the wheel's panel,
/// which owns it.
class SpinPanelHandler : public Component, public ILoadRewardAdCallback, public IPlayRewardAdCallback {
public:
    static constexpr int ONE_DAY = 86400;
    static constexpr float EPSILON = 0.001F;
    static constexpr int kFields = 8;
    /// The field that gives another spin at once, and wins nothing.
    static constexpr int kExtraSpinField = 6;

    void StartWheelBtn();
    void BuySpin();
    void WatchAd();
    void Claim();
    void Show();
    void Hide();
    /// For development (the T key): stops a spin at once on a random field, and lets the wheel spin again.
    void Test();

    void OnWatchedToEnd() override;
    void OnWatchedAborted() override;
    void OnLoadAdAvailable() override {}
    void OnLoadAdNotAvailable() override;
    void OnLoadAdError() override { OnLoadAdNotAvailable(); }

    /// The event that asks the backend for a field's prize.
    static Json PrizeEvent(const WheelElement& element);

    bool IsSpinning() const { return isSpinning; }
    int Field() const { return field; }

    Ref<Object> buyOverlay;
    Ref<UI_Button> panelCloseButton;
    Ref<AnimatedPanel> animatedPanelWin;
    Ref<Label> dailySpinTimerText;
    /// Takes the price of a spin as its parameter.
    Ref<TextLocalizer> buyPriceText;
    Ref<Object> theWheel;
    Ref<UI_Button> SpinButton;
    Ref<Image> winImage;
    Ref<TextLocalizer> winCaption;
    Ref<Pin> pin;
    /// Falls from 1 to 0 over a spin's progress; the wheel turns as it falls.
    Curve developCurve;
    /// Takes a uniform number in [0, 1] to a field, and so weighs the fields.
    Curve chanceCurve;
    /// Has the states "Idle" and "Spin".
    Ref<Animator> spinButtonAnimator;
    /// Has the trigger "ShowWin".
    Ref<Animator> AnimatorWinBoosert;
    std::array<WheelElement, kFields> wheelElements;
    /// Has the trigger "Show".
    Ref<Animator> extraSpinAnim;
    Ref<Object> watchAdButton, watchAdButtonGray;
    Ref<NativeAdHandler> NativeAd;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void UpdateLayout();
    void SetWatchAdButton();
    void SetSpinButton(bool enabled);
    void EndSpin();
    void HandleTick(float progress);
    void ShowCountdown();
    void OpenNoVideoAlert();

    bool canSpin = false;
    std::optional<LockOutTimer> spinTimer;
    bool isSpinning = false;
    int field = 0;
    int currentTick = 0, lastTick = 0;
    float targetAngle = 0, timeToStop = 0, angle = 0, endTime = 0;
    bool waitingForAd = false;
    RoutineHandle countdown;
    Ref<RewardAdController> rewardVideo;
};

} // namespace Tumbo
