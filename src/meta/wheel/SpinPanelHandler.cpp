/*
 * Runs the daily wheel: draws a field at random, turns the wheel onto it and asks the backend for
 * its prize. A press of the spin button settles the field, the target angle and the end time at
 * once; the frame updates that follow only play the turn towards them. spinTimer holds the moment
 * the lock ends, and UpdateLayout derives the locked card, the countdown and the buttons from it,
 * so it has to run after the timer is moved. A bought spin and a video watched to its end both
 * free the timer by setting it to -1.
 */
#include "meta/wheel/SpinPanelHandler.h"

#include "backend/EventNames.h"
#include "backend/JsonTree.h"
#include "backend/TimeStampUtils.h"
#include "engine/animation/Animator.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Http.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framekeep/audio/SoundManager.h"
#include "framekeep/panels/AnimatedPanel.h"
#include "framekeep/panels/CanvasController.h"
#include "framekeep/text/TextLocalizer.h"
#include "framekeep/widgets/UI_Button.h"
#include "meta/wheel/Pin.h"
#include "services/OutsideService.h"
#include "services/ads/AdHandlers.h"
#include "services/analytics/SDKMessenger.h"
#include "services/push/PushController.h"
#include "shared/PanelSetups.h"
#include "state/BackendAdapter.h"
#include "state/GameData.h"

#include <fmt/format.h>

namespace Tumbo {
namespace {

using Backend::IntAt;
using Backend::TimeStampUtils;

constexpr float kSpinSeconds = 6, kSpinSpread = 0.1F;
// Eight sectors of 45 degrees fill the circle. The spread is a quarter of a sector to either side,
// so a stop keeps 11.25 degrees clear of the borders; 1800 degrees are five full turns.
constexpr float kSectorDegrees = 45, kSpreadDegrees = 11.25F, kTurnsDegrees = 1800;
/// The pin is knocked hard early in a spin, and ever more gently as the wheel slows.
constexpr float kPinKnock = 45, kPinKnockGentleFrom = 0.45F, kPinForcePerDegree = 12;
constexpr float kWinOverlayDelay = 0.01F;
constexpr int kWinSounds = 8;

int Now() {
    return TimeStampUtils::CurrentTimeTS();
}

// Gives 0 when there is no player, which puts the last spin or video far in the past and so locks
// neither.
int PlayerTime(const char* member) {
    const Json* player = BackendAdapter::Instance()->FindPlayer();
    return player ? IntAt(*player, member) : 0;
}

/// The backend charges the price of its settings, so that is what the player must have.
int SpinPrice() {
    return IntAt(Member(BackendAdapter::Instance()->DOM(), "gameSettings"), "priceLuckySpin");
}

void Report(AdAction action) {
    SDKMessenger::ReportAd(AdType::RewardedVideoAd, action, AdLocation::SpinTheWheel);
}

} // namespace

// The timer is read from the player document on the first enable only. Later enables keep it,
// along with what a spin, a purchase or a video has done to it since.
void SpinPanelHandler::OnEnable() {
    if (!spinTimer)
        spinTimer.emplace(PlayerTime("lastSpin") + ONE_DAY);
    canSpin = spinTimer->CanUse(Now());
    animatedPanelWin->GetObject().SetActive(false);
    countdown.Stop();
    UpdateLayout();
    rewardVideo = RewardAdController::Instance();
    if (rewardVideo)
        rewardVideo->PreloadAd(this);
}

void SpinPanelHandler::OnDisable() {
    countdown.Stop();
    if (rewardVideo)
        rewardVideo->CloseDispose();
}

void SpinPanelHandler::UpdateLayout() {
    canSpin = spinTimer->CanUse(Now());
    animatedPanelWin->GetObject().SetActive(!canSpin);
    // This can run again and again while the wheel is locked, so a countdown starts only where
    // none is running.
    if (canSpin)
        countdown.Stop();
    else if (countdown.IsDone()) {
        // At once, or the first frame of the lock shows a countdown at nought.
        ShowCountdown();
        countdown = CallEvery(1, 1, [this] { ShowCountdown(); });
    }
    buyOverlay->SetActive(!canSpin);
    // The locked card covers the wheel but for the tip of its pin, which would poke out above it.
    pin->GetObject().SetActive(canSpin);
    if (buyPriceText)
        buyPriceText->SetTextParams({SpinPrice()});
    SetWatchAdButton();
    SetSpinButton(canSpin);
    spinButtonAnimator->SetTrigger(canSpin ? "Idle" : "Spin");
}

// UpdateLayout calls this and is called back once the timer is free. It then sets canSpin, so the
// two do not go round in a circle.
void SpinPanelHandler::ShowCountdown() {
    // Counted down, the wheel is free again at once rather than when the panel is next opened.
    if (!canSpin && spinTimer->CanUse(Now()))
        return UpdateLayout();
    const int left = spinTimer->TimeLeft(Now());
    dailySpinTimerText->SetText(
        left <= 0 ? "00:00:00" : TimeStampUtils::GetTimeSpanStringHoursMinutesSeconds(std::chrono::seconds(left)));
}

void SpinPanelHandler::SetSpinButton(bool enabled) {
    SpinButton->SetInteractable(enabled);
}

// The spin.

void SpinPanelHandler::StartWheelBtn() {
    if (isSpinning)
        return;
    RandomGenerator& random = Random::global;
    // Nothing clamps the result, so the curve itself must keep to the fields. With the layout's
    // curve a draw of 0.9 gives 5.875, which rounds to field 6.
    field = static_cast<int>(std::nearbyint(chanceCurve(random.Value())));
    // Field 3 lies at 135 degrees, so the wheel stops somewhere between 123.75 and 146.25.
    targetAngle = random.Range(-kSpreadDegrees, kSpreadDegrees) + float(field % kFields) * kSectorDegrees;
    timeToStop = kSpinSeconds * random.Range(1 - kSpinSpread, 1 + kSpinSpread);
    endTime = Time::Now() + timeToStop;
    isSpinning = true;
    canSpin = false;
    spinButtonAnimator->SetTrigger("Spin");
}

void SpinPanelHandler::Update() {
    if (kDevelopmentBuild && Input::KeyWentDown(KeyCode::T))
        Test();
    panelCloseButton->SetInteractable(!isSpinning);
    if (!isSpinning)
        return;
    const float progress = 1 - (endTime - Time::Now()) / timeToStop;
    const float goal = targetAngle + kTurnsDegrees;
    // The curve weighs the start against the goal. For field 2 without spread the goal is 1890,
    // and a curve value of 0.22 puts the wheel at 78 percent of that, 1474.2 degrees.
    angle = std::lerp(goal, 0.F, std::clamp(developCurve(progress), 0.F, 1.F));
    // A curve that stops short of 0 would turn the wheel for ever: the spin's time decides as well.
    if (progress >= 1)
        angle = goal;
    // Rotation counts counter-clockwise, so the minus turns the wheel clockwise.
    theWheel->rotation = -angle;
    if (std::abs(angle - goal) < EPSILON) {
        EndSpin();
        if (field % kFields == kExtraSpinField)
            return;
    }
    HandleTick(progress);
}

void SpinPanelHandler::HandleTick(float progress) {
    // Borders lie half a sector off the middle of a field. The cast cuts towards zero: 60 degrees
    // gives 0.83 and tick 0, 70 gives 1.06 and tick 1. Several borders passed in one frame make a
    // single tick.
    currentTick = static_cast<int>((angle - kSectorDegrees / 2) / kSectorDegrees);
    if (currentTick == lastTick)
        return;
    lastTick = currentTick;
    SoundManager::PlaySingleFire("Tick");
    // At progress 0.3 the pin gets 45 * 12 = 540 degrees a second, at 0.8 only 9 * 12 = 108.
    const float knock = progress < kPinKnockGentleFrom ? kPinKnock : (1 - progress) * kPinKnock;
    pin->Hit(knock * kPinForcePerDegree);
}

void SpinPanelHandler::EndSpin() {
    isSpinning = false;
    SetSpinButton(false);
    // Leaves before the event and the timer, so an extra spin asks for no prize and starts no
    // lock.
    if (field % kFields == kExtraSpinField) {
        canSpin = true;
        SetSpinButton(true);
        extraSpinAnim->SetTrigger("Show");
        spinButtonAnimator->SetTrigger("Idle");
        SoundManager::PlaySingleFire("ExtraSpin");
        return;
    }
    // The modulo gives even a field of 8 an angle to stop at, but wheelElements ends at 7 and must
    // not be read beyond it.
    if (field < 0 || field >= kFields) {
        Log::Error("The wheel stopped on field {}, which it does not have", field);
        return;
    }
    const WheelElement& element = wheelElements[static_cast<std::size_t>(field)];
    winImage->sprite = Sprite::Load(element.sprite);
    winImage->GetObject().Sized(element.size.x, element.size.y).At(element.offset);
    if (winCaption)
        winCaption->SetText(element.caption, TextType::Table, {});
    CallAfter(kWinOverlayDelay,
              [this] { animatedPanelWin->Open([this](bool) { AnimatorWinBoosert->SetTrigger("ShowWin"); }); });
    BackendAdapter::Instance()->SendEvent(PrizeEvent(element));
    SoundManager::PlaySingleFire(fmt::format("WinSfx{:02}", Random::cosmetic.Range(1, kWinSounds + 1)));
    // The locked card waits for the next UpdateLayout, which Claim calls, so the prize can be seen
    // first.
    spinTimer->UpdateTimer(Now() + ONE_DAY);

    PushNotification reminder;
    reminder.Init(SDKKeys::WheelReminderTemplate.Value(), ONE_DAY);
    PushController::SetNotification(std::move(reminder));
}

// The jackpot has neither a booster nor a power-up, so its event carries only the jackpot flag. A
// field with both would keep the power-up's number and isBooster, as they are written last.
Json SpinPanelHandler::PrizeEvent(const WheelElement& element) {
    Json evt = BackendAdapter::CreateEvt(Backend::Evt::kLuckySpin);
    if (element.boosterType != BoosterType::None) {
        evt["boosterType"] = EnumName(element.boosterType);
        evt["number"] = 1;
        evt["isBooster"] = true;
    }
    if (element.powerups != PowerupType::None) {
        evt["powerupType"] = EnumName(element.powerups);
        evt["number"] = 1;
        evt["isBooster"] = false;
    }
    evt["jackpot"] = element.isJackpot;
    return evt;
}

void SpinPanelHandler::Claim() {
    SoundManager::PlaySingleFire("Claim");
    UpdateLayout();
}

// Goes round EndSpin, so no prize is asked for and the timer stays as it was.
void SpinPanelHandler::Test() {
    isSpinning = false;
    field = Random::global.Range(0, kFields);
    SetSpinButton(true);
    spinButtonAnimator->SetTrigger("Idle");
}

// Buying a spin.

void SpinPanelHandler::BuySpin() {
    if (GameData::Gems->Value() >= SpinPrice()) {
        // The timer is freed only when SendEvent reports success; otherwise UpdateLayout below
        // finds the wheel still locked.
        if (BackendAdapter::Instance()->SendEvent(BackendAdapter::CreateEvt(Backend::Evt::kBuyLuckySpin))) {
            SoundManager::PlaySingleFire("BuyWithDiamond");
            spinTimer->UpdateTimer(-1);
            BackendAdapter::Instance()->GetGems();
        }
    } else {
        OpenGemShop();
    }
    UpdateLayout();
}

// The video.

void SpinPanelHandler::SetWatchAdButton() {
    // A day here is the last 86400 seconds, not a calendar day.
    const bool watchedToday = PlayerTime("lastSpinAdWatched") >= Now() - ONE_DAY;
    watchAdButton->SetActive(!watchedToday);
    watchAdButtonGray->SetActive(watchedToday);
}

void SpinPanelHandler::WatchAd() {
    if (!Network::IsReachable() || !rewardVideo || rewardVideo->HasFailedRequest())
        return OpenNoVideoAlert();
    if (NativeAd)
        NativeAd->Dispose();
    // Set before the video is asked for, so that a failure reported during that very call still
    // raises the alert. A failed preload finds it false and stays silent.
    waitingForAd = true;
    watchAdButton->SetActive(false);
    watchAdButtonGray->SetActive(true);
    rewardVideo->PlayWhenReady(this);
}

void SpinPanelHandler::OnWatchedToEnd() {
    Log::Debug("WATCHED AD TO END");
    waitingForAd = false;
    BackendAdapter::Instance()->SendEvent(BackendAdapter::CreateEvt(Backend::Evt::kLastSpinAdWatched));
    BackendAdapter::Instance()->SendWatchAd();
    spinTimer->UpdateTimer(-1);
    UpdateLayout();
    NativeAd = NativeAdHandler::GetAd(AdLocation::SpinTheWheel);
    Report(AdAction::Impression);
}

// No event is sent and the timer is not moved, so the wheel stays locked; a new video is loaded
// for another try.
void SpinPanelHandler::OnWatchedAborted() {
    waitingForAd = false;
    rewardVideo->PreloadAd(this);
    SetWatchAdButton();
    UpdateLayout();
    Report(AdAction::ClosedEarly);
}

void SpinPanelHandler::OnLoadAdNotAvailable() {
    if (waitingForAd)
        OpenNoVideoAlert();
    waitingForAd = false;
    Report(AdAction::Failed);
}

void SpinPanelHandler::OpenNoVideoAlert() {
    CanvasController::OpenPanel(Panels::Alert::NoVideoAd, Action{}, true);
}

void SpinPanelHandler::Show() {
    NativeAd = NativeAdHandler::GetAd(AdLocation::SpinTheWheel);
}

void SpinPanelHandler::Hide() {
    if (NativeAd)
        NativeAd->Dispose();
    // Cleared so that a later WatchAd or Hide does not dispose of the same ad twice.
    NativeAd = {};
}

} // namespace Tumbo
