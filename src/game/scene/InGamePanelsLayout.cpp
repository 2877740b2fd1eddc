/*
 * Builds the objects of the in-game panels and connects them to the panel components. Each
 * template adds its component to the root; the overlays receive an animator that the component
 * later plays by the name kReactionState, and the windows receive buttons whose actions call back
 * into the component. Those actions hold a reference to the panel, so they must not be run after
 * it is gone.
 */
#include "game/powerups/PowerupButton.h"
#include "game/scene/InGamePanels.h"
#include "theme/Theme.h"

namespace Tumbo {

using namespace Theme;

namespace {

/// Shows `subject` for as long as the clip plays.
Animator& AddReaction(Object& holder, Object& subject, Clip clip) {
    // The subject starts switched off, and the clip's first key, at time 0, switches it on. The
    // animator therefore sits on the holder and not on the subject. After the clip it falls back
    // to "Idle", ready to be played again.
    subject.SetActive(false);
    auto& animator = holder.Add<Animator>();
    animator.AddState("Idle");
    animator.AddState(UI_HyperReactionOverlay::kReactionState, clip.Show(subject, {{0, true}})).Then("Idle");
    return animator;
}

void AddPowerupRow(Object& body, UI_PowerupInfo& panel, PowerupType type) {
    // The enum name serves both as the row's name and as part of its text identifiers: raven gives
    // "PowerupInfo_raven" for the heading and "PowerupInfo_ravenBody" for the text.
    const std::string name(EnumName(type));
    Object& row = AddInset(body, name, 168);
    // The action copies the type, a parameter that ends with this call, but refers to the panel,
    // which lives on.
    const auto offers =
        AddPictureButton(
            row, "Offers", "ui/medallion", [&panel, type] { panel.ClickedPowerup(type); }, PowerupPicture(type))
            .At(-180, 0);
    // The plus hangs on the button's face and not on the row, so its offset is counted from there.
    AddIcon(FaceOf(offers), "Plus", "icons/plus", 46).At(46, -44);
    AddText(row, "Name", "PowerupInfo_" + name, kHeading.Aligned(TextAlign::Left)).At(72, 50).Sized(340, 46);
    AddText(row, "Text", "PowerupInfo_" + name + "Body", kSmall.Aligned(TextAlign::Left)).At(72, -22).Sized(340, 102);
}

} // namespace

void UI_HyperReactionOverlay::BuildTemplate(Object& root) {
    Object& holder = root.AddChild("Reaction");
    Object& burst = holder.AddChild("Burst");
    AddImage(burst, "Rays", "ui/rays").Sized(760, 760).Colored(kCream).ClickThrough();
    // The sparkles start whenever the burst is switched on, so the clip sets them off without a
    // track of their own.
    AddSparkles(burst, "Sparkles", 330)->playOnEnable = true;
    // All three tracks end at 0.8. By then the burst has grown from 0.3 to 1.3 of its size and
    // faded to 0, so switching it off is not seen.
    root.Add<UI_HyperReactionOverlay>().anim = AddReaction(holder, burst,
                                                           Clip()
                                                               .Scale(burst, {{0, 0.3F}, {0.8F, 1.3F, Ease::OutCubic}})
                                                               .Rotate(burst, {{0, 0}, {0.8F, -35, Ease::Out}})
                                                               .Fade(burst, {{0, 0}, {0.12F, 0.8F}, {0.8F, 0}}));
}

void UI_InGame::BuildTemplate(Object& root) {
    Object& holder = root.AddChild("Reaction").At(0, 250);
    Object& cheer = AddText(holder, "Cheer", "InGame_Combination", kTitle.Sized(96).Colored(kGold)).Sized(640, 140);
    // The cheer pops up until 0.35, stands still until 0.7, and then moves by 90 until 1.3. The
    // fade starts only at 1, so the text is still at full strength when it begins to move.
    root.Add<UI_InGame>().anim = AddReaction(holder, cheer,
                                             Clip()
                                                 .Scale(cheer, {{0, 0.2F}, {0.35F, 1, Ease::OutBack}})
                                                 .Rotate(cheer, {{0, -14}, {0.35F, 5, Ease::OutBack}})
                                                 .MoveY(cheer, {{0.7F, 0}, {1.3F, 90, Ease::In}})
                                                 .Fade(cheer, {{1, 1}, {1.3F, 0}}));
}

void UI_IngameQuitConfirm::BuildTemplate(Object& root) {
    auto& panel = root.Add<UI_IngameQuitConfirm>();
    const Window window = AddWindow(
        panel, {.title = "ConfirmQuit_Title", .onClose = [&panel] { panel.ClickedClose(); }, .host = Act::Sad});
    Theme::Animate(AddIcon(AddSpace(window.body, "Picture", 160), "Heart", "icons/heart_broken", 150), Pulse());
    AddParagraph(window.body, "Text", "ConfirmQuit_Body");
    Object& choices = AddStrip(window.body, "Choices", 110);
    // Only this button leaves the level; closing the window has the same effect as the other one.
    AddTextButton(choices, "Yes", "ConfirmQuit_Yes", [&panel] { panel.ClickedYes(); }, {Hue::Red, kMediumButton});
    AddTextButton(choices, "No", "ConfirmQuit_No", [&panel] { panel.ClickedNo(); }, {Hue::Green, kMediumButton});
}

void UI_PowerupInfo::BuildTemplate(Object& root) {
    auto& panel = root.Add<UI_PowerupInfo>();
    // One action serves both the window's own close control and the button at the bottom.
    const Action close = [&panel] { panel.ClickedClose(); };
    const Window window = AddWindow(panel, {.title = "PowerupInfo_Title", .onClose = close, .ribbon = Hue::Blue});
    // The rows follow the order of the bottom bar, because both use the same array.
    for (const PowerupType type : kPowerupOrder)
        AddPowerupRow(window.body, panel, type);
    AddTextButton(window.body, "Done", "PowerupInfo_Close", close);
}

} // namespace Tumbo
