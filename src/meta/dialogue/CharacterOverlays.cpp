/*
 * Builds two celebration panels on one shared spotlight, whose tap area calls the panel's Close
 * and so returns to the previous panel. The panel with Mr Tumbo alone also starts a timer once it
 * is fully shown, and the tap and the timer end in the same Close.
 */
#include "meta/dialogue/CharacterOverlays.h"

#include "theme/Theme.h"

namespace Tumbo {
namespace {

using namespace Theme;

constexpr float kTimeoutSeconds = 5;

/// A lit stage in the middle of the screen. A tap anywhere closes it.
Object& AddSpotlight(UI_PanelBase& panel, Action close) {
    Object& root = panel.GetObject();
    AddDim(root);
    Object& stage = root.AddChild("Stage");
    AddRays(stage, "Rays", 860);
    AddTwinkles(stage, "Twinkles", {620, 620});
    AddText(stage, "Hint", "Story_TapToContinue", kDisplay.Sized(34)).At(0, -360);
    AddTapArea(root, "Close", std::move(close));
    AnimatePanel(panel, PopIn("Stage", FadeIn("Dim")), PopOut("Stage", FadeOut("Dim")));
    return stage;
}

} // namespace

// The timer has to stop first: after a tap at two seconds it could otherwise still fire at five
// and send away whichever panel is then on show.
void Animation_CharacterMenu::Close() {
    timeout.Stop();
    CanvasController::ReturnToPreviousPanel();
}

Routine Animation_CharacterMenu::Timeout() {
    co_yield Seconds{kTimeoutSeconds};
    Close();
}

void BuildHubCharacterAnimation(Object& root) {
    auto& panel = root.Add<Animation_CharacterHub>();
    Object& stage = AddSpotlight(panel, [&panel] { panel.Close(); });
    AddGuard(stage, "Guard", Act::Cheer, 480).At(-175, -230);
    AddTumbo(stage, "MrTumbo", Act::Cheer, 360).At(135, -230);
}

void BuildMenuCharacterAnimation(Object& root) {
    auto& panel = root.Add<Animation_CharacterMenu>();
    AddTumbo(AddSpotlight(panel, [&panel] { panel.Close(); }), "MrTumbo", Act::Dance, 460).At(0, -230);
}

} // namespace Tumbo
