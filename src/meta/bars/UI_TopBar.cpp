/*
 * Shows lives, gems and voucher points. While the bar is enabled, handlers on the three GameData
 * values write the labels and a routine drives the life countdown; OnShowStarted writes everything
 * once, since the handlers hear only of changes. The countdown is more than display:
 * SetLivesCountdown also grants a life that has fallen due and moves the time stamp in GameData.
 */
#include "meta/bars/UI_TopBar.h"

#include "backend/JsonTree.h"
#include "backend/Notifications.h"
#include "backend/TimeStampUtils.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "framekeep/effects/NumberAnimator.h"
#include "framekeep/loading/LoadingController.h"
#include "framekeep/panels/CanvasController.h"
#include "framekeep/text/Localizer.h"
#include "shared/PanelSetups.h"
#include "state/BackendAdapter.h"
#include "state/GameData.h"

namespace Tumbo {
namespace {

using Backend::TimeStampUtils;

constexpr float kCountSeconds = 1.5F;

} // namespace

void UI_TopBar::OnCreate() {
    OnAuthchanged = BackendAdapter::Instance()->RegisterBackendCallback(Backend::Notification::kAuthChanged, this,
                                                                        &UI_TopBar::AuthChange);
}

void UI_TopBar::OnDestroy() {
    if (BackendAdapter::HasInstance())
        BackendAdapter::Instance()->UnregisterBackendCallback(Backend::Notification::kAuthChanged, OnAuthchanged);
}

void UI_TopBar::OnEnable() {
    // Brings back a bar that was slid away before it was disabled.
    SetTopbarActive(true);
    GameData::Lives->OnModified.Add(this, &UI_TopBar::SetLivesLeft);
    GameData::Gems->OnModified.Add(this, &UI_TopBar::SetGemCount);
    GameData::VoucherPoints->OnModified.Add(this, &UI_TopBar::SetCoinCount);
    tick = StartRoutine(UpdateLifeCountdown());
    // Only these two labels can hold translated text, the login prompt and the "full" message, so
    // only they are redone.
    Localizer::OnLanguageChanged->Add(this, [this] {
        SetCoinCount(GameData::VoucherPoints->Value(), 0);
        SetLivesCountdown();
    });
}

void UI_TopBar::OnDisable() {
    GameData::Lives->OnModified.RemoveAll(this);
    GameData::Gems->OnModified.RemoveAll(this);
    GameData::VoucherPoints->OnModified.RemoveAll(this);
    Localizer::OnLanguageChanged->RemoveAll(this);
    tick.Stop();
}

void UI_TopBar::OnShowStarted() {
    SetLivesLeft(GameData::Lives->Value(), 0);
    SetGemCount(GameData::Gems->Value(), 0);
    SetCoinCount(GameData::VoucherPoints->Value(), 0);
    SetLivesCountdown();
}

void UI_TopBar::SetTopbarActive(bool show) {
    hideAnim->SetBool("Show", show);
}

bool UI_TopBar::IsOut() const {
    return hideAnim->GetBool("Show");
}

void UI_TopBar::ForceShowTopbar() {
    // The flag has to be set as well as the trigger. The trigger alone jumps to the idle state,
    // but with "Show" still false the animator would send the row away again.
    SetTopbarActive(true);
    hideAnim->SetTrigger("ForceShow");
}

void UI_TopBar::ToggleCoinBounce(bool shouldBounce) {
    coinBounce->SetBool("Bounce", shouldBounce);
    if (!shouldBounce)
        coinParticles->Play();
}

void UI_TopBar::ToggleGemBounce(bool shouldBounce) {
    // The count that ends the bounce can finish after the bar has been disabled, so the animator
    // is touched only while it is active.
    if (gemBounce->IsActiveAndEnabled())
        gemBounce->SetBool("Bounce", shouldBounce);
    if (!shouldBounce)
        gemParticles->Play();
}

void UI_TopBar::SetLivesLeft(int value, int /*difference*/) {
    Livesleft->SetText(std::to_string(value));
}

// A value of 120 with a difference of 20 counts from 100 to 120; a difference of 0 starts and ends
// at the value. The callback fires after the count, so WhileAlive ties it to the life of the bar.
void UI_TopBar::SetGemCount(int value, int difference) {
    ToggleGemBounce(true);
    NumberAnimator::Animate(value - difference, value, kCountSeconds, GemCount, "N0",
                            WhileAlive(this, [this] { ToggleGemBounce(false); }));
}

void UI_TopBar::SetCoinCount(int value, int /*difference*/) {
    // Counts from the last value shown here, not from the difference: with old at 50, a value of
    // 80 runs from 50 to 80 and leaves old at 80. While logged out old stays untouched.
    if (BackendAdapter::IsAuthenticated())
        NumberAnimator::Animate(std::exchange(*old, value), value, kCountSeconds, CoinCount, "N0");
    else
        CoinCount->SetText(Localizer::GetString(LOGIN_LOCALIZER_ID));
}

void UI_TopBar::AuthChange(const Json& payload) {
    CoinCount->SetText(Backend::BoolAt(payload, "logged_in") ? std::to_string(GameData::VoucherPoints->Value())
                                                             : Localizer::GetString(LOGIN_LOCALIZER_ID));
}

Routine UI_TopBar::UpdateLifeCountdown() {
    for (;;) {
        SetLivesCountdown();
        co_yield lifeUpdateTimer;
    }
}

// Takes the cases in order, each one returning: unlimited lives, full or no running countdown, no
// refill rate, and last the countdown itself.
void UI_TopBar::SetLivesCountdown() {
    TimedContainer& lives = *GameData::Lives;
    const int count = lives.Value(); // first, because reading it refreshes the time stamps
    const auto showTime = [this](std::chrono::seconds span) {
        LifeCountdown->SetText(TimeStampUtils::GetTimeSpanStringSimple(span));
    };

    InfiniteGraphic->SetActive(lives.Infinite());
    Livesleft->GetObject().SetActive(!lives.Infinite());
    if (lives.Infinite())
        return showTime(lives.GetInfiniteTimeLeft());

    // What the counter announced while lives were unlimited, it did not keep.
    SetLivesLeft(count, 0);

    // A reference, so the assignments below write to the game data. Zero means that no countdown
    // runs; an old stamp kept while lives are full could already be overdue when one is spent.
    int& lastGranted = *GameData::lastLifeGranted_TS;
    if (lastGranted <= 0 || count >= *GameData::maxLives) {
        lastGranted = 0;
        return LifeCountdown->SetText(Localizer::GetString("TopBar_Full"));
    }
    // Guards the division below, and written this way it also catches NaN.
    if (!(*GameData::lifePrSec > 0))
        return showTime(std::chrono::seconds::max());

    // The rate is in lives per second, so its inverse is the wait, rounded up: 0.3 gives 3.33,
    // hence 4 seconds, and a stamp of 100 is due at 104. The sum is 64 bits wide because an int
    // could overflow.
    const std::int64_t due = std::int64_t{lastGranted} + CeilToInt(1 / *GameData::lifePrSec);
    const std::int64_t now = TimeStampUtils::CurrentTimeTS();
    // One call grants at most one life and moves the stamp by one period. With a stamp of 100, a
    // period of 4 and the time at 110, it becomes 104 and the rest is left to later calls.
    if (now >= due) {
        // From when it was due and not from now, so that the schedule keeps its phase.
        lastGranted = static_cast<int>(due);
        lives.SetValue(count + 1);
        SetLivesLeft(count + 1, 1); // a bar that is only about to show is not listening yet
    }
    // Right after a grant due is not later than now, so the time shown is held at zero until the
    // next call.
    showTime(std::chrono::seconds(std::max<std::int64_t>(due - now, 0)));
}

void UI_TopBar::ButtonLifeShopClicked() {
    // The shop does not open from within the game scene.
    if (LoadingController::CurrentScene() != SceneName::GameScene)
        CanvasController::OpenPanel(Panels::Menu::LifeShop, {}, true);
}

void UI_TopBar::ButtonShopClicked() {
    OpenGemShop();
}

void UI_TopBar::ButtonCoinShopClicked() {
    // Matches the label: logged out, it shows the login prompt, and a tap leads to signing up.
    CanvasController::OpenPanel(
        BackendAdapter::IsAuthenticated() ? Panels::Menu::CoinShop : Panels::Menu::SignUpWelcome, {}, true);
}

} // namespace Tumbo
