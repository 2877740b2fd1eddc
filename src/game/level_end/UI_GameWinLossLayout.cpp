/*
 * Builds the overlay's objects and binds them to the panel's references. The Win and Loss groups
 * start hidden and wait for the panel to reveal one of them, while the videos sit beside them on
 * the stage and can therefore start earlier. Texts that depend on the finished game are created
 * empty and filled during the panel's setup.
 */
#include "game/level_end/UI_GameWinLoss.h"
#include "services/video/MediaDisplays.h"
#include "theme/Theme.h"

namespace Tumbo {
namespace {

using namespace Theme;

// The spotlight, the win video and the prizes share kStageY, which keeps them lined up.
constexpr float kRibbonY = 420, kStageY = -170;

/// Above the character's place: the ribbon drops in, and the rest fades in under it.
Object& AddAnnouncement(Object& stage, std::string name, const Caption& title, Hue hue) {
    Object& group = stage.AddChild(std::move(name)).SetActive(false);
    AddRibbon(group, "Ribbon", title, hue).box.At(0, kRibbonY);
    // The animation finds its target by the name given to the ribbon above, so the two names must
    // change together.
    Animate(group, PopIn("Ribbon", FadeIn()));
    return group;
}

Object& AddPrize(Object& parent, std::string name, std::string_view picture, Ref<Image>& image) {
    Object& prize = parent.AddChild(std::move(name)).At(0, kStageY);
    AddRays(prize, "Rays", 560);
    image = AddIcon(prize, "Picture", picture, 280);
    Animate(image->GetObject(), Bob());
    AddTwinkles(prize, "Twinkles", {440, 340});
    return prize;
}

void AddWin(UI_GameWinLoss& panel, Object& stage) {
    Object& win = AddAnnouncement(stage, "Win", "WinLoss_Won", Hue::Red);
    panel.Win = win;
    const auto rating = AddStarRating(win, "Stars", 160).At(0, 270);
    panel.Star1 = rating->stars[0];
    panel.Star2 = rating->stars[1];
    panel.Star3 = rating->stars[2];
    panel.ScoreText = AddValue(win, "Score", {}, kTitle.Sized(68).Colored(kGold)).At(0, 130);

    // The reward and the trophy occupy the same place. PrepareWin shows at most one of them.
    Object& reward = AddPrize(win, "Reward", "icons/gift", panel.rewardImg);
    panel.RewardObject = reward;
    panel.RewardText = AddText(win, "RewardText", "WinLoss_Reward", kDisplay.Sized(36)).At(0, 40).Sized(640, 56);
    // A child of the reward, so it appears and disappears with it. It calls the same handler as
    // the tap area, and the lock on early taps holds for both.
    AddTextButton(reward, "Collect", "WinLoss_Collect", [&panel] { panel.ButtonCloseClick(); }).At(0, -260);

    // Only the reward's picture is replaced later, so the trophy's image needs no lasting
    // reference.
    Ref<Image> trophy;
    panel.Trophy = AddPrize(win, "Trophy", "icons/trophy", trophy);

    const auto confetti = AddConfetti(win, "Confetti");
    // Starts when the Win group is shown, just before Celebrate moves the confetti out of the
    // overlay.
    confetti->playOnEnable = true;
    panel.ParticleObject = confetti;
}

} // namespace

void BuildGameWinLoss(Object& root) {
    auto& panel = root.Add<UI_GameWinLoss>();
    // Darker than a window needs: there is no paper between the words and the board.
    AddDim(root).Colored(Color::Hex(0x1D1740, 0.6F));
    panel.overlayButton = AddTapArea(root, "Continue", [&panel] { panel.ButtonCloseClick(); });

    Object& stage = root.AddChild("Stage");
    AddGlow(stage, "Spotlight", 700, kSky).At(0, kStageY);
    panel.winMediaWindow = AddWinVideo(stage, "WinVideo").At(0, kStageY).Scaled(1.1F);
    panel.loseMediaWindow = AddLoseVideo(stage, "LoseVideo").At(0, kStageY + 60).Scaled(1.25F);
    AddWin(panel, stage);

    panel.Loss = AddAnnouncement(stage, "Loss", "WinLoss_Lost", Hue::Blue);
    panel.LossLocalizer = AddText(*panel.Loss, "Reason", {}, kTitle.Sized(52)).At(0, 280).Sized(640, 80);

    panel.TapHint = AddText(stage, "TapHint", "WinLoss_Tap", kCaption.Sized(32)).At(0, -500);
    Animate(*panel.TapHint, Pulse());
    AnimatePanel(panel, FadeIn(), FadeOut());
}

} // namespace Tumbo
