#include "framekeep/panels/CanvasController.h"
#include "meta/bars/UI_BottomBar.h"
#include "meta/bars/UI_TopBar.h"
#include "theme/Theme.h"

namespace Tumbo {
namespace {

using namespace Theme;

constexpr Vec2 kAboveScreen{0, 130}, kBelowScreen{0, -170};
constexpr float kSlotWidth = 101, kButtonY = 76, kButtonSize = 96;
/// Screen units to a unit of lift. It is small because the hubs' paths come down almost to the bars.
constexpr float kLiftUnit = 0.01F;

/// Bars come and go with their scene, which has sounds of its own.
void AnimateBar(UI_PanelBase& bar, Clip show, Clip hide) {
    AnimatePanel(bar, std::move(show), std::move(hide));
    bar.panelSettings.showSoundName = bar.panelSettings.hideSoundName = "";
}

/// The whole pill is the button; its plus is only the hint.
Counter& AddTally(Object& row, const std::string& name, std::string_view icon, const Action& onClick, bool plus) {
    const auto counter = AddCounter(row, name, icon, plus ? onClick : Action());
    const auto tap = AddTapArea(counter, "Open", onClick);
    tap->playClickSound = true;
    if (plus)
        counter->plus->GetObject().SetAsLastSibling();
    return counter;
}

Ref<Animator> BounceWhileAsked(const Counter& counter) {
    Animator& animator = *counter.iconAnimator;
    animator.AddState("Bouncing", Pulse("", 1.2F, 0.3F));
    animator.AddTransition("Idle", "Bouncing").If("Bounce", true);
    animator.AddTransition("Bouncing", "Idle").If("Bounce", false).Blend(0.1F);
    return animator;
}

Ref<Animator> SlideAwayWhenAsked(Object& row) {
    Animator& animator = Animate(row);
    animator.AddState("Away", SlideOut("", kAboveScreen));
    animator.AddState("Return", SlideIn("", kAboveScreen)).Then("Idle");
    animator.AddTransition(Animator::kAnyState, "Idle").OnTrigger("ForceShow");
    animator.AddTransition(Animator::kAnyState, "Away").If("Show", false);
    animator.AddTransition("Away", "Return").If("Show", true);
    return animator;
}

/// The parts that both bottom bars have.
struct Dock {
    Object& plinth;
    /// What a setup lifts, and its child in screen units, whose origin is the middle of the screen's bottom edge.
    Object &lifted, &content;
};

Dock AddDock(Object& root) {
    Object& bar = root.AddChild("Bar").Anchored(Anchor::kBottom);
    Object& plinth = AddImage(bar, "Plinth", "ui/bottom_bar").Pivoted(Anchor::kBottom);
    Object& lifted = bar.AddChild("Lift").Scaled(kLiftUnit).AddChild("Position");
    return {plinth, lifted, lifted.AddChild("Content").Scaled(1 / kLiftUnit)};
}

Widget<UI_Button> AddDockButton(Object& parent, std::string name, std::string_view icon, Hue hue,
                                const Caption& caption, Action onClick) {
    const auto button =
        AddRoundButton(parent, std::move(name), icon, std::move(onClick), hue).Sized(kButtonSize, kButtonSize);
    AddCaption(button, caption, kCaption.Sized(19)).Anchored(Anchor::kBottom).At(0, -8).Sized(kSlotWidth + 2, 28);
    button->textObject->style.wrap = false;
    return button;
}

Object& AddMarker(Object& button) {
    const auto badge = AddBadge(button, "Marker").Scaled(0.8F);
    badge->SetText("!");
    return badge.Hidden();
}

/// Lets the full bar share the simple bar's plinth, when that is open, and leaves it the slot of its back button.
class SharedPlinth : public Component {
public:
    SharedPlinth(UI_BottomBar& bar, Object& plinth, StackLayout& row) : bar(bar), plinth(plinth), row(row) {}

private:
    void OnEnable() override {
        const bool shared = CanvasController::Instance()->IsOpen(Panels::Menu::BottomBarSimple);
        plinth.SetActive(!shared);
        row.options.spacing = shared ? kSlotWidth - kButtonSize : 20;
        row.options.padding.left = shared && bar.settingsButton->IsActiveSelf() ? kSlotWidth : 0;
    }

    UI_BottomBar& bar;
    Object& plinth;
    StackLayout& row;
};

/// Shows an object for as long as a condition holds.
class ShownWhile : public Component {
public:
    ShownWhile(Object& shown, std::function<bool()> condition) : shown(shown), condition(std::move(condition)) {}

private:
    void Update() override { shown.SetActive(condition()); }

    Object& shown;
    std::function<bool()> condition;
};

} // namespace

void UI_TopBar::BuildTemplate(Object& root) {
    auto& bar = root.Add<UI_TopBar>();
    Object& holder = root.AddChild("Bar").Docked(Anchor::kTop).Sized(kScreenSize.x, 112);
    Object& row = AddRow(holder, "Counters", {.spacing = 10}).Stretched();
    bar.hideAnim = SlideAwayWhenAsked(row);

    const Counter& lives = AddTally(
        row, "Lives", "icons/heart", [&bar] { bar.ButtonLifeShopClicked(); }, true);
    Object& heart = lives.icon->GetObject();
    bar.LifeCountdown = lives.label;
    bar.Livesleft = AddValue(heart, "Count", "", kDisplay.Sized(36)).Sized(64, 52).At(0, 5);
    bar.InfiniteGraphic = AddIcon(heart, "Unlimited", "icons/heart_unlimited", 80).Hidden();

    const Counter& gems = AddTally(
        row, "Gems", "icons/gem", [&bar] { bar.ButtonShopClicked(); }, true);
    bar.GemCount = gems.label;
    bar.gemBounce = BounceWhileAsked(gems);
    bar.gemParticles = AddSparkles(gems.icon->GetObject(), "Sparkles", 90);

    const Counter& points = AddTally(
        row, "Points", "icons/voucher", [&bar] { bar.ButtonCoinShopClicked(); }, false);
    bar.CoinCount = points.label;
    bar.coinBounce = BounceWhileAsked(points);
    bar.coinParticles = AddSparkles(points.icon->GetObject(), "Sparkles", 90);

    AnimateBar(bar, SlideIn("Bar", kAboveScreen), SlideOut("Bar", kAboveScreen));
}

void UI_BottomBar::BuildTemplate(Object& root) {
    auto& bar = root.Add<UI_BottomBar>();
    const Dock dock = AddDock(root);
    bar.position = dock.lifted;
    const auto row = AddRow(dock.content, "Buttons").At(0, kButtonY).Sized(kScreenSize.x, kButtonSize);
    const auto add = [&](std::string name, std::string_view icon, Hue hue, const Caption& caption,
                         void (UI_BottomBar::*click)()) {
        return AddDockButton(row, std::move(name), icon, hue, caption, [&bar, click] { (bar.*click)(); });
    };

    bar.dailySpinLocalizerId = "DailySpin";
    const auto wheel =
        add("Wheel", "icons/wheel", Hue::Purple, bar.dailySpinLocalizerId, &UI_BottomBar::ButtonSpinWheelClicked);
    bar.dailySpinButton = wheel;
    bar.dailySpinLocalizer = wheel->textLocalizer;
    bar.dailySpinText = wheel->textObject;
    // The bar sets this label's font size, in units of its own.
    constexpr float kSpinTextScale = 0.38F;
    bar.dailySpinText->style = kCaption.Sized(DAILY_SPIN_NORMAL_SIZE).Style();
    bar.dailySpinText->style.wrap = false;
    bar.dailySpinText->GetObject().Scaled(kSpinTextScale).size /= kSpinTextScale;

    bar.voucherButton =
        add("Vouchers", "icons/voucher", Hue::Orange, "BottomBar_Vouchers", &UI_BottomBar::ButtonVouchersClicked);
    bar.messagesButton =
        add("Messages", "icons/mail", Hue::Pink, "BottomBar_Messages", &UI_BottomBar::ButtonMessagesClicked);
    bar.journeyButton =
        add("Journey", "icons/journey", Hue::Gold, "BottomBar_Journey", &UI_BottomBar::ButtonJourneyClicked);
    bar.teaTableButton =
        add("TeaTable", "icons/tea_table", Hue::Teal, "BottomBar_TeaTable", &UI_BottomBar::ButtonTeaTableClicked);
    bar.settingsButton =
        add("Settings", "icons/gear", Hue::Blue, "BottomBar_Settings", &UI_BottomBar::ButtonSettingsClicked);
    bar.notificationVoucher = AddMarker(*bar.voucherButton);
    bar.notificationMessages = AddMarker(*bar.messagesButton);
    bar.notificationJourney = AddMarker(*bar.journeyButton);
    bar.notificationTeaTable = AddMarker(*bar.teaTableButton);

    // The offers and the account line go with the vouchers, and have no room on the plinth.
    Object& extras = root.AddChild("Extras").Stretched();
    AddDockButton(extras, "HotGoods", "icons/gift", Hue::Red, "BottomBar_HotGoods",
                  [&bar] { bar.ButtonHotGoodsClicked(); })
        .Anchored(Anchor::kTopRight)
        .At(-60, -162);
    // Between the top bar's counters and the corner buttons, so that it covers neither. It reads as part of the
    // counters, so it goes when a window slides them away.
    bar.loginView = AddValue(extras, "Player", "", kSmall.Sized(14).Colored(kNight))
                        .Anchored(Anchor::kTop)
                        .At(0, -111)
                        .Sized(680, 20);
    root.Add<ShownWhile>(extras, [&bar] { return bar.voucherButton->IsActiveSelf(); });
    root.Add<ShownWhile>(bar.loginView->GetObject(), [] {
        const Ref<UI_TopBar> top = CanvasController::GetPanel<UI_TopBar>();
        return top && top->IsActiveAndEnabled() && top->IsOut();
    });
    root.Add<SharedPlinth>(bar, dock.plinth, *row);

    AnimateBar(bar, SlideIn("Bar", kBelowScreen, FadeIn("Extras")), SlideOut("Bar", kBelowScreen, FadeOut("Extras")));
}

void UI_BottomBarSimple::BuildTemplate(Object& root) {
    auto& bar = root.Add<UI_BottomBarSimple>();
    const Dock dock = AddDock(root);
    bar.Position = dock.lifted;
    AddDockButton(dock.content, "Back", "icons/back", Hue::Green, "BottomBar_Back", [&bar] {
        bar.ButtonBackClicked();
    }).At(-3 * kSlotWidth, kButtonY);
    Object& settings = AddDockButton(dock.content, "Settings", "icons/gear", Hue::Blue, "BottomBar_Settings", [&bar] {
                           bar.ButtonSettingsClicked();
                       }).At(3 * kSlotWidth, kButtonY);
    // The full bar has its own in the same place.
    root.Add<ShownWhile>(settings, [] {
        const Ref<UI_BottomBar> full = *UI_BottomBar::activeBottomBar;
        return !full || !full->settingsButton->IsActiveInHierarchy();
    });

    AnimateBar(bar, SlideIn("Bar", kBelowScreen), SlideOut("Bar", kBelowScreen));
}

} // namespace Tumbo
