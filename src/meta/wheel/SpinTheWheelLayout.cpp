/*
 * Builds the wheel's window and wires it to its SpinPanelHandler: the disc with its fields and
 * pin, the win overlay, the locked card and the buttons. The builders hand the handler references
 * to what they create, and the buttons call back into it, so the handler is made first and passed
 * down. Field numbers tie the parts together: the order of Fields, the shares in ChanceCurve and
 * the angles in AddWheel must agree. In a development build the panel also carries a tool that
 * puts up a second, separate wheel.
 */
#include "engine/core/BuildInfo.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "framekeep/panels/AnimatedPanel.h"
#include "meta/wheel/Pin.h"
#include "meta/wheel/RestartWheel.h"
#include "meta/wheel/SpinPanelHandler.h"
#include "meta/wheel/UI_SpinTheWheel.h"
#include "theme/Theme.h"

#include <numbers>

namespace Tumbo {
namespace {

using namespace Theme;

// An icon's middle sits 150 from the hub, so an upright one reaches from 102 to 198, inside the
// disc's radius of 240.
constexpr float kWheelSize = 480, kFieldRadius = 150, kFieldIcon = 96;
constexpr float kStageHeight = 540;

/// The fields by number. Field 6 gives another spin at once, and so carries no prize of its own.
std::array<WheelElement, SpinPanelHandler::kFields> Fields() {
    // Members that are not named keep their defaults, so a booster's powerups stay None and
    // PrizeEvent writes one kind of prize only.
    const auto booster = [](BoosterType type, const char* picture, const char* caption) {
        return WheelElement{.sprite = picture, .caption = caption, .boosterType = type};
    };
    const auto powerup = [](PowerupType type, const char* picture, const char* caption) {
        return WheelElement{.sprite = picture, .caption = caption, .powerups = type};
    };
    // The place in this list is the field's number. Moving an entry also moves its chance, and the
    // extra spin must stay at kExtraSpinField.
    return {booster(BoosterType::guard, "icons/guard", "Wheel_PrizeGuard"),
            booster(BoosterType::corgi, "icons/corgi", "Wheel_PrizeCorgi"),
            booster(BoosterType::black_cab, "icons/black_cab", "Wheel_PrizeBlackCab"),
            powerup(PowerupType::beefeater, "icons/beefeater", "Wheel_PrizeBeefeater"),
            powerup(PowerupType::raven, "icons/raven", "Wheel_PrizeRaven"),
            powerup(PowerupType::doubleDecker, "icons/double_decker", "Wheel_PrizeDoubleDecker"),
            WheelElement{.sprite = "icons/wheel", .caption = "Wheel_ExtraSpin", .isWin = false},
            WheelElement{.sprite = "icons/chest_open",
                         .caption = "Wheel_PrizeJackpot",
                         .size = {220, 220},
                         .offset = {0, 10},
                         .isJackpot = true}};
}

/// Takes each field's share of [0, 1] onto the numbers that round to that field. The shares, in hundredths, are 15
/// for each booster, 14 for each power-up, 8 for the extra spin and 5 for the jackpot.
Curve ChanceCurve() {
    // Each x is the sum of the shares so far, and each inner y is the border between two fields:
    // 0.87 to 0.95 runs from 5.5 to 6.5, which gives field 6 its 8 hundredths. The ends stop just
    // short of a half, because 7.5 would round to 8, a field the wheel does not have.
    return Curve::Polyline({{0, -0.49F},
                            {0.15F, 0.5F},
                            {0.30F, 1.5F},
                            {0.45F, 2.5F},
                            {0.59F, 3.5F},
                            {0.73F, 4.5F},
                            {0.87F, 5.5F},
                            {0.95F, 6.5F},
                            {1, 7.49F}});
}

/// Fast at first, then a long slow roll into the field.
Curve DevelopCurve() {
    // The value is the part of the way still to go: at 35 percent of the time 0.22 is left, so 78
    // percent is done. It must end at 0, where the wheel has reached its goal, and it arrives
    // there level, so the wheel comes to rest without a jolt.
    return Curve({{0, 1, -2.6F, -2.6F}, {0.35F, 0.22F, -0.9F, -0.9F}, {1, 0, 0, 0}});
}

void AddWheel(SpinPanelHandler& handler, Object& stage) {
    Object& wheel = AddIcon(stage, "Wheel", "wheel/disc", kWheelSize).At(0, -22);
    handler.theWheel = wheel;
    for (std::size_t f = 0; f < handler.wheelElements.size(); ++f) {
        // Counter-clockwise from the top, since the wheel turns clockwise onto its field.
        const float degrees = 45 * float(f);
        // Field 2 has 90 degrees, so its icon lands at (-150, 0), left of the hub, and a quarter
        // turn clockwise brings it under the pin.
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        Object& icon = AddIcon(wheel, "Field" + std::to_string(f), handler.wheelElements[f].sprite, kFieldIcon)
                           .At(-kFieldRadius * std::sin(radians), kFieldRadius * std::cos(radians));
        // Turned by its own angle, each icon points outwards and stands upright once the wheel has
        // brought it to the top.
        icon.Rotated(degrees);
    }
    // A child of the stage, not of the wheel, so it does not turn with the disc. It is placed
    // before the Pin is added, since Pin takes its resting position from the object in OnCreate
    // and returns to it every frame.
    Object& pointer = stage.AddChild("Pin").At(0, kWheelSize / 2 - 4);
    AddIcon(pointer, "Picture", "wheel/pointer", 84).At(0, 8);
    handler.pin = pointer.Add<Pin>();
}

void AddWinOverlay(SpinPanelHandler& handler, Object& stage) {
    Object& overlay = stage.AddChild("Win").Stretched();
    auto& win = overlay.Add<AnimatedPanel>();
    handler.animatedPanelWin = win;
    Object& card = AddCard(overlay, "Card", kStageHeight - 20);
    Object& prize = AddSpace(card, "Prize", 280).At(0, 90);
    AddRays(prize, "Rays", 420);
    handler.winImage = AddIcon(prize, "Picture", "icons/gift", 180);
    // The handler fires "ShowWin" on this animator from the callback it gives to the overlay's
    // Open, so the name must match there.
    handler.AnimatorWinBoosert = &Animate(handler.winImage->GetObject());
    handler.AnimatorWinBoosert->AddTriggered("ShowWin", Bounce()).Then("Idle");
    handler.winCaption = AddHeading(card, "Caption").At(0, -80).Sized(440, 60);
    AddTextButton(card, "Claim", "Wheel_Claim", [&handler] { handler.Claim(); }).At(0, -172);
    win.particles = AddConfetti(overlay, "Confetti");
    win.animator = &Animate(card);
    win.animator->AddTriggered("Open", PopIn()).Then("Idle");
    win.animator->AddTriggered("Close", PopOut());
    win.textAnimator = &Animate(handler.winCaption->GetObject());
    win.textAnimator->AddTriggered("Win", Bounce()).Then("Idle");
}

void AddBuyOverlay(SpinPanelHandler& handler, Object& stage) {
    Object& overlay = AddCard(stage, "Locked", kStageHeight);
    handler.buyOverlay = overlay;
    AddTumbo(overlay, "MrTumbo", Act::Tea, 180).At(0, 56);
    AddText(overlay, "Next", "Wheel_NextSpin").At(0, 24).Sized(440, 40);
    handler.dailySpinTimerText = AddValue(overlay, "Countdown", "00:00:00", kDisplay).At(0, -28).Sized(320, 64);
    const auto buy = AddTextButton(overlay, "Buy", "Wheel_Buy", [&handler] { handler.BuySpin(); },
                                   {Hue::Orange, {400, 92}, "icons/gem"})
                         .At(0, -112);
    // The button's own text takes the price, which UpdateLayout fills in whenever the layout is
    // refreshed.
    handler.buyPriceText = buy->textLocalizer;
    const auto watch = AddTextButton(overlay, "WatchAd", "Wheel_Watch", [&handler] { handler.WatchAd(); },
                                     {Hue::Blue, {400, 92}, "icons/video"})
                           .At(0, -208);
    handler.watchAdButton = watch;
    // Shares its place with the button above, since SetWatchAdButton shows exactly one of the two.
    // It has no action and cannot be pressed.
    const auto grey =
        AddTextButton(overlay, "WatchAdGrey", "Wheel_WatchTomorrow", {}, {Hue::Grey, {400, 92}, "icons/video"})
            .At(0, -208)
            .Hidden();
    grey->SetInteractable(false);
    handler.watchAdButtonGray = grey;
}

void BuildWheelWindow(Object& root) {
    auto& panel = root.Add<UI_SpinTheWheel>();
    const Window window = AddWindow(panel, {.title = "Wheel_Title",
                                            .onClose = [&panel] { panel.ButtonCloseClick(); },
                                            .ribbon = Hue::Purple,
                                            .spacing = 14});
    Object& holder = window.body.AddChild("Handler").Sized(kContentWidth, 0);
    auto& handler = holder.Add<SpinPanelHandler>();
    panel.spinPanelHandler = handler;
    handler.panelCloseButton = window.close;
    // Filled before AddWheel runs, which reads the sprites of the fields from here.
    handler.wheelElements = Fields();
    handler.chanceCurve = ChanceCurve();
    handler.developCurve = DevelopCurve();

    AddParagraph(window.body, "Offer", "Wheel_Offer");
    Object& stage = AddSpace(window.body, "Stage", kStageHeight);
    AddWheel(handler, stage);

    const Plaque extra = AddRibbon(stage, "ExtraSpin", "Wheel_ExtraSpin", Hue::Gold);
    extra.box.At(0, 20);
    // The resting clip keeps the ribbon at opacity 0 until EndSpin fires "Show" for the extra
    // spin. It then pops up within 0.32 seconds, holds, and has faded again at 1.7.
    handler.extraSpinAnim = &Animate(extra.box, Clip().Fade("", {{0, 0}}));
    handler.extraSpinAnim->AddTriggered(
        "Show", Clip()
                    .Scale("", {{0, 0.6F}, {0.32F, 1, Ease::OutBack}, {1.5F, 1}, {1.7F, 0.6F, Ease::InBack}})
                    .Fade("", {{0, 0}, {0.1F, 1}, {1.6F, 1}, {1.7F, 0}}));

    const auto spin = AddTextButton(window.body, "Spin", "Wheel_Spin", [&handler] { handler.StartWheelBtn(); },
                                    {Hue::Green, kLargeButton, "icons/wheel"});
    handler.SpinButton = spin;
    handler.spinButtonAnimator = &Animate(spin, Pulse());
    // An empty clip, so the button stops pulsing while the wheel turns or is locked; "Idle" sets
    // it pulsing again.
    handler.spinButtonAnimator->AddTriggered("Spin", Clip());
    handler.spinButtonAnimator->AddTriggered("Idle", Pulse());

    AddWinOverlay(handler, stage);
    AddBuyOverlay(handler, stage);
}

/// A wheel of its own, above the game's panels, for trying the wheel afresh during development.
void BuildStandaloneWheel(Object& root) {
    constexpr int kAboveThePanels = 900;
    MakeCanvas(root, kAboveThePanels);
    // Uses BuildWheelWindow rather than BuildSpinTheWheel, so the new wheel carries no
    // RestartWheel of its own and a press of R is not answered once more by every copy.
    root.AddChild(Panels::Reward::SpinTheWheel.panelName, BuildWheelWindow).Stretched();
}

} // namespace

void RestartWheel::Update() {
    if (kDevelopmentBuild && Input::KeyWentDown(KeyCode::R))
        ResetWheel();
}

void BuildSpinTheWheel(Object& root) {
    BuildWheelWindow(root);
    if (kDevelopmentBuild) {
        auto& restart = root.Add<RestartWheel>();
        restart._wheel = BuildStandaloneWheel;
        restart._wheelName = "DevelopmentWheel";
    }
}

} // namespace Tumbo
