/*
 * Shows the player's voucher points above the tea table and slides the bar in and out. While the
 * bar is enabled, a change of the points calls SetCoinCount, which counts the label to the new
 * value, or puts the login text there for a player who is not signed in. BuildTemplate wires the
 * label, sparkles and animators that the other methods use, so it has to run before them.
 */
#include "tea_table/UI_TopBarTeaTable.h"

#include "framekeep/effects/NumberAnimator.h"
#include "framekeep/panels/CanvasController.h"
#include "framekeep/text/Localizer.h"
#include "framekeep/widgets/BackButton.h"
#include "state/BackendAdapter.h"
#include "state/GameData.h"
#include "theme/Theme.h"

namespace Tumbo {
namespace {

constexpr float kCountSeconds = 1.5F;
// More than the bar's height of 128, so a slide by this much clears the whole bar, with 22 to
// spare.
constexpr Vec2 kOutOfSight{0, 150};

} // namespace

void UI_TopBarTeaTable::OnShowStarted() {
    SetCoinCount(GameData::VoucherPoints->Value(), 0);
}

void UI_TopBarTeaTable::OnEnable() {
    GameData::VoucherPoints->OnModified.Add(this, &UI_TopBarTeaTable::SetCoinCount);
    ToggleTopbar(true);
}

void UI_TopBarTeaTable::OnDisable() {
    GameData::VoucherPoints->OnModified.Remove(this, &UI_TopBarTeaTable::SetCoinCount);
}

// The start is worked back from the change: 120 with a difference of 20 counts from 100 up to 120,
// and 90 with -30 counts from 120 down to 90.
void UI_TopBarTeaTable::SetCoinCount(int value, int difference) {
    if (BackendAdapter::IsAuthenticated())
        NumberAnimator::Animate(value - difference, value, kCountSeconds, CoinCount, "N0");
    else
        CoinCount->SetText(Localizer::GetString(LOGIN_LOCALIZER_ID));
}

// Show has to be true as well, because the trigger ends in Idle, and Idle with Show false would
// send the bar out again.
void UI_TopBarTeaTable::ForceShowTopbar() {
    ToggleTopbar(true);
    hideAnim->SetTrigger("ForceShow");
}

void UI_TopBarTeaTable::ToggleTopbar(bool show) {
    hideAnim->SetBool("Show", show);
}

void UI_TopBarTeaTable::ToggleCoinBounce(bool shouldBounce) {
    coinBounce->SetBool("Bounce", shouldBounce);
    if (!shouldBounce)
        coinParticles->Restart();
}

void UI_TopBarTeaTable::ButtonCoinShopClicked() {
    CanvasController::OpenPanel(
        BackendAdapter::IsAuthenticated() ? Panels::Menu::CoinShop : Panels::Menu::SignUpWelcome, Action{}, true);
}

void UI_TopBarTeaTable::BuildTemplate(Object& root) {
    using namespace Theme;
    auto& panel = root.Add<UI_TopBarTeaTable>();
    Object& bar = root.AddChild("Bar").Docked(Anchor::kTop).Sized(kScreenSize.x, 128);
    auto& back = bar.Add<BackButton>();
    AddRoundButton(bar, "Back", "icons/back", [&back] { back.ButtonBackClicked(); }).At(-296, 0);

    const auto points = AddCounter(bar, "Points", "icons/voucher", [&panel] { panel.ButtonCoinShopClicked(); })
                            .At(216, 4)
                            .Sized(256, 80);
    AddTapArea(points, "Open", [&panel] { panel.ButtonCoinShopClicked(); }).Stretched(0, 0, 72, 0)->playClickSound =
        true;
    panel.CoinCount = points->label;
    panel.coinParticles = AddSparkles(points->icon->GetObject(), "Sparkles");
    panel.coinBounce = points->iconAnimator;
    panel.coinBounce->AddState("Bouncing", Bounce().Loop());
    panel.coinBounce->AddTransition("Idle", "Bouncing").If("Bounce", true);
    panel.coinBounce->AddTransition("Bouncing", "Idle").If("Bounce", false);

    Animator& slide = Theme::Animate(bar);
    slide.AddTriggered("ForceShow", Clip()).Then("Idle");
    slide.AddState("Leaving", SlideOut("", kOutOfSight));
    slide.AddState("Coming", SlideIn("", kOutOfSight)).Then("Idle");
    // Leaving has no follow-up state, so the bar stays out until Show turns true. A false set
    // during Coming takes effect once Idle is reached.
    slide.AddTransition("Idle", "Leaving").If("Show", false);
    slide.AddTransition("Leaving", "Coming").If("Show", true);
    panel.hideAnim = slide;
}

} // namespace Tumbo
