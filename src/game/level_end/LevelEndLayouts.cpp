// The layouts of the four windows that can follow the win and loss overlay.

#include "game/goals/GoalUI.h"
#include "game/level_end/LostLevelPanels.h"
#include "game/level_end/UI_LevelComplete.h"
#include "game/level_end/UI_NotLoggedIn.h"
#include "theme/Theme.h"

namespace Tumbo {
namespace {

using namespace Theme;

constexpr Vec2 kWideButton{440, 108}, kLesserButton{300, 88};

// Binds a panel's method as a button's action. The panel is held by reference, so the action may
// only be called while the panel lives.
template <class Panel>
Action Call(Panel& panel, void (Panel::*handler)()) {
    return [&panel, handler] { (panel.*handler)(); };
}

/// The voucher, which is returned, and the points beside it.
Object& AddEarnings(LevelResultPanel& panel, Object& body) {
    // Takes the base class, so the window for a player who is not logged in and the one for a
    // completed level share this block. It also sets the panel's VoucherPointText, which reads "0"
    // until the panel writes the points.
    AddHeading(body, "Heading", "LevelResult_Earned");
    Object& inset = AddInset(body, "Earnings", 190);
    AddRays(inset, "Rays", 230).At(-110, 0);
    panel.VoucherPointText = AddValue(inset, "Points", "0", kTitle.Sized(96).Colored(kGold)).At(110, 4).Sized(240, 140);
    return AddIcon(inset, "Voucher", "icons/voucher", 150).At(-110, 0);
}

/// A stream of vouchers towards their counter in the top bar.
ParticleSystem& AddVoucherShower(Object& source) {
    auto& shower = source.AddChild("Shower").Add<ParticleSystem>();
    shower.sprites = {Sprite::Load("icons/voucher")};
    shower.loop = shower.playOnEnable = true;
    // The system plays from the moment it is enabled but gives out nothing until this is switched
    // on, so the stream can start and stop without restarting the system.
    shower.emissionEnabled = false;
    shower.rate = 12;
    shower.direction = 58;
    shower.spread = 7;
    // Speed and lifetime together set how far the stream reaches: 1150 to 1250 a second for 0.47
    // seconds is about 540 to 590 units. Changing one without the other moves the point where the
    // vouchers vanish.
    shower.startSpeed = {1150, 1250};
    shower.startLifetime = 0.47F;
    shower.startSize = {56, 76};
    shower.spin = {-360, 360};
    shower.fadeOut = 0.15F;
    return shower;
}

/// A picture that stirs, at the left end of a card.
Object& AddOfferPicture(Object& card, std::string name, std::string_view picture) {
    Object& icon = AddIcon(card, std::move(name), picture, 104).At(-180, 4);
    Animate(icon, Pulse("", 1.08F));
    return icon;
}

// The caption can be left out when the panel writes the text itself; BuildOutOfMoves keeps the
// returned widget for that.
Widget<TextLocalizer> AddOfferText(Object& card, const Caption& caption = {}) {
    return AddText(card, "Text", caption, kHeading.Aligned(TextAlign::Left)).Stretched(150, 14, 20, 22);
}

} // namespace

void BuildNotLoggedIn(Object& root) {
    // The panel component is added before the rest, since the button actions are bound to it.
    auto& panel = root.Add<UI_NotLoggedIn>();
    const Window window = AddWindow(
        panel,
        {.title = "LevelResult_Title", .onClose = Call(panel, &UI_NotLoggedIn::ButtonCloseClicked), .host = Act::Tea});
    Animate(AddEarnings(panel, window.body), Bob("", 6));
    AddParagraph(window.body, "Invitation", "NotLoggedIn_Body");

    Object& offers = AddStrip(window.body, "Offers", 92);
    AddTextButton(offers, "Login", "NotLoggedIn_Login", Call(panel, &UI_NotLoggedIn::ButtonLoginClicked),
                  {Hue::Blue, {250, 88}, "icons/account"});
    AddTextButton(offers, "Shop", "NotLoggedIn_Shop", Call(panel, &UI_NotLoggedIn::ShopClicked),
                  {Hue::Orange, {250, 88}, "icons/shop"});
    // Going on from here is the skip of the invitation, hence the handler's name.
    AddTextButton(window.body, "Next", "LevelResult_Next", Call(panel, &UI_NotLoggedIn::ButtonSkipClicked));
}

void BuildLevelComplete(Object& root) {
    auto& panel = root.Add<UI_LevelComplete>();
    const Window window = AddWindow(panel, {.title = "LevelResult_Title",
                                            .onClose = Call(panel, &UI_LevelComplete::ButtonCloseClicked),
                                            .host = Act::Tea});
    Object& voucher = AddEarnings(panel, window.body);
    // The bob is the resting state, which the transitions below call "Idle".
    panel.coinAnimator = Animate(voucher, Bob("", 6));
    panel.coinAnimator->AddState("Bounce", Pulse("", 1.18F, 0.25F));
    // "Bounce" is a flag and not a trigger: the voucher pulses for as long as it is true, and
    // eases back to the bob within 0.15 seconds once it is false. The panel must use the same name
    // to set it.
    panel.coinAnimator->AddTransition("Idle", "Bounce").If("Bounce", true);
    panel.coinAnimator->AddTransition("Bounce", "Idle").If("Bounce", false).Blend(0.15F);
    // Added to the voucher's parent and then placed at its position. As a child of the voucher it
    // would be moved and scaled by the bob and the pulse.
    panel.vtParticles = AddVoucherShower(*voucher.Parent());
    panel.vtParticles->GetObject().At(voucher.position);

    AddParagraph(window.body, "Offer", "LevelComplete_Offer");
    // Builds both forms of the offer with one size and caption, so that one can take the other's
    // place with no visible jump.
    const auto addOffer = [&](const char* name, Hue hue, Action onClick) {
        return AddTextButton(window.body, name, "LevelComplete_Watch", std::move(onClick),
                             {hue, {380, 92}, "icons/video"});
    };
    panel.WatchAdButton = addOffer("WatchAd", Hue::Orange, Call(panel, &UI_LevelComplete::ButtonWatchAdClicked));
    // The grey form has no action, is disabled and starts hidden, so the window opens with the
    // orange one.
    const auto grey = addOffer("WatchAdGrey", Hue::Grey, {}).Hidden();
    grey->SetEnabled(false);
    panel.watchAdButtonGrey = grey;

    // One action serves the "Next" button of both strips below. The strips have the same height,
    // and the one for an incomplete level starts hidden, so the panel can swap them.
    const Action next = Call(panel, &UI_LevelComplete::ButtonNextClicked);
    panel.CompleteButtons = AddStrip(window.body, "Complete", kLargeButton.y);
    AddTextButton(*panel.CompleteButtons, "Next", "LevelResult_Next", next);
    panel.IncompleteButtons = AddStrip(window.body, "Incomplete", kLargeButton.y).Hidden();
    AddTextButton(*panel.IncompleteButtons, "Retry", "LevelSkip_Retry",
                  Call(panel, &UI_LevelComplete::ButtonRetryClicked), {Hue::Blue, kMediumButton});
    AddTextButton(*panel.IncompleteButtons, "Next", "LevelResult_Next", next, {Hue::Green, kMediumButton});
}

void BuildOutOfMoves(Object& root) {
    auto& panel = root.Add<UI_OutOfMoves>();
    // No title is given here; the ribbon's text is kept in Title below, for the panel to fill.
    const Window window = AddWindow(panel, {.onClose = Call(panel, &UI_OutOfMoves::ButtonCloseClicked),
                                            .ribbon = Hue::Blue,
                                            .host = Act::Sad,
                                            .spacing = 14});
    panel.Title = window.title->TextComponent();
    panel.failedText = AddHeading(window.body, "Reason");
    // The box goes without its own sentence, as the heading above it already has room for the
    // reason.
    panel.GoalArea = AddGoalBox(window.body, "Goals", false);

    Object& offer = AddCard(window.body, "Offer", 140);
    // This picture and the next lie on the same spot of the card, so only one of them should be
    // active at a time.
    panel.AdExtraMovesGraphic = AddOfferPicture(offer, "MoreMoves", "icons/moves");
    panel.AdExtraTimeGraphic = AddOfferPicture(offer, "MoreTime", "icons/clock");
    panel.buyMoreMovesText = AddOfferText(offer);

    // Keeps the button's text and not the button, so that the panel can write a price into it.
    // Until then it shows the plain caption.
    panel.priceText = AddTextButton(window.body, "PlayOn", "OutOfMoves_PlayOn",
                                    Call(panel, &UI_OutOfMoves::ButtonExtraMovesCLicked), {.size = kWideButton})
                          ->textLocalizer;
    AddTextButton(window.body, "GiveUp", "OutOfMoves_GiveUp", Call(panel, &UI_OutOfMoves::ButtonGiveUpClicked),
                  {Hue::Red, kLesserButton});
}

void BuildLevelSkip(Object& root) {
    auto& panel = root.Add<UI_LevelSkip>();
    const Window window = AddWindow(panel, {.onClose = Call(panel, &UI_LevelSkip::ButtonCloseClicked),
                                            .ribbon = Hue::Blue,
                                            .host = Act::Think,
                                            .spacing = 14});
    // Empty until the panel fills it, as no title is passed to the window.
    panel.LevelTitle = window.title->TextComponent();
    AddHeading(window.body, "Heading", "LevelSkip_Heading");
    panel.GoalArea = AddGoalBox(window.body, "Goals", false);

    Object& offer = AddCard(window.body, "Offer", 140);
    // Picture and text are fixed here, so unlike the offer of more moves or time, the panel keeps
    // no reference to them.
    AddOfferPicture(offer, "Picture", "icons/map");
    AddOfferText(offer, "LevelSkip_Offer");

    // Only the caption is kept, for the price. The button is smaller than the one for a retry
    // below, 380 by 88 against 440 by 108, which leaves the retry as the main choice.
    panel.priceText = AddTextButton(window.body, "Skip", "LevelSkip_Skip",
                                    Call(panel, &UI_LevelSkip::ButtonSkipClicked), {Hue::Orange, {380, 88}})
                          ->textLocalizer;
    AddTextButton(window.body, "Retry", "LevelSkip_Retry", Call(panel, &UI_LevelSkip::ButtonRetryClicked),
                  {.size = kWideButton, .icon = "icons/retry"});
}

} // namespace Tumbo
