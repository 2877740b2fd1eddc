/*
 * Builds the object trees of three tutorial views: the lesson overlay on the board, the panel that
 * introduces the powerups, and the window at the end. Each BuildTemplate adds its component, hangs
 * the children under it and wires the buttons to its methods; the first two also store references
 * that the component uses later. Clips find their targets by child name, and TutorialFade drives
 * the animators by trigger and flag name, so a name changed here must change there too.
 */
#include "board_view/BarCover.h"
#include "board_view/tutorial/TutorialDim.h"
#include "board_view/tutorial/TutorialFade.h"
#include "board_view/tutorial/TutorialPanels.h"
#include "engine/graphics/SpriteRenderer.h"
#include "theme/Theme.h"

namespace Tumbo {

using namespace Theme;

namespace {

constexpr float kDimZ = -4.9F;
// Pixels that make up one unit of the board's world: a hand picture 88 pixels wide comes out one
// unit wide, and a higher number makes the picture smaller.
constexpr float kHandPixelsPerCell = 88, kSpotlightPixelsPerCell = 94;
constexpr float kBubbleSeconds = 0.5F, kBlendSeconds = 0.15F;
// Used for the Guard's way in and for the exit of the whole speech, so both happen at the left.
constexpr Vec2 kGuardAway{-320, 0};
/// Points of the top bar, from its top left corner.
constexpr Vec2 kGoalCounters{370, -118}, kMovesCounter{100, -150};
// Measured from the bottom left corner. The hole and the light around it both come from this, so
// they stay together when it moves.
constexpr Rect kPowerupButtons{236, 6, 472, 166};

// Serves as the template that PlaceHoles runs for each hole it adds. The glow begins and ends at
// 0.45, so the loop has no jump.
void BuildHole(Object& hole) {
    hole.AddChild("Light").Add<SpriteRenderer>("effects/spotlight").sprite.pixelsPerUnit = kSpotlightPixelsPerCell;
    Animate(hole, Clip().Fade("Light", {{0, 0.45F}, {0.5F, 1}, {1, 0.45F}}).Loop());
}

Object& AddBoardHand(Object& overlay) {
    Object& finger = overlay.AddChild("Finger");
    auto& hand = finger.AddChild("Hand").Add<SpriteRenderer>("ui/hand");
    hand.size = hand.sprite.Size() / kHandPixelsPerCell;
    // The animator sits on the outer object but scales the inner one, so the tap does not disturb
    // the position that MoveFinger sets.
    Animator& animator = Animate(finger);
    // Two presses, at 0.14 and 0.42 seconds. The keys end at 0.6 in a clip of 1.1, which leaves
    // half a second of rest before the next pair.
    const Keys<float> doubleTap{{0, 1.15F}, {0.14F, 0.85F}, {0.28F, 1.1F}, {0.42F, 0.85F}, {0.6F, 1.15F}};
    animator.AddState("Tap", Clip(1.1F).Scale("Hand", doubleTap).Loop());
    animator.AddTransition("Idle", "Tap").If("Tap", true);
    return finger;
}

Animator& AddSlidingGuard(Object& parent) {
    const auto guard = AddGuard(parent, "Guard", Act::Idle, 400).Anchored(Anchor::kBottomLeft).At(104, -26);
    Animator& animator = guard->GetAnimator();
    // Show sets ShowSlide and Talk together. Talk can be entered only from the rest state, to
    // which the slide leads, so the Guard arrives before he begins to speak.
    animator.AddTriggered("ShowSlide", SlideIn(guard.GetObject(), kGuardAway)).Then(Character::kRestState);
    animator.AddState("Talk", guard->ClipOf(Act::Talk).Loop());
    animator.AddTransition(Character::kRestState, "Talk").If("Talk", true).Blend(kBlendSeconds);
    animator.AddTransition("Talk", Character::kRestState).If("Talk", false).Blend(kBlendSeconds);
    return animator;
}

/// A bubble whose tail is at its left side, towards the Guard.
Plaque AddSideBubble(Object& parent, const Caption& caption, Vec2 at) {
    Plaque bubble = AddBubble(parent, "Bubble", caption);
    // With its pivot at the left, the bubble is placed by the edge next to the Guard, and a change
    // of width would extend it to the right.
    bubble.box.Anchored(Anchor::kBottomLeft).Pivoted(Anchor::kLeft).At(at).Sized(490, 190);
    bubble.box.Find("Tail")->Anchored(Anchor::kLeft).At(-12, 0).Rotated(-90).Scaled({-1, 1});
    return bubble;
}

} // namespace

void TutorialFade::BuildTemplate(Object& overlay) {
    auto& fade = overlay.Add<TutorialFade>();
    fade.fader = overlay.AddChild("Dim").Add<TutorialDim>();
    fade.fader->GetObject().z = kDimZ;
    fade.maxFade = 0.6F;
    fade.ignoreFadeTemplate = BuildHole;
    fade.finger = AddBoardHand(overlay);
    fade.fingerDuration = 0.65F;

    // Kept apart from the overlay's own children, so SetOpen and OnDestroy have to handle it
    // separately.
    fade.speakers = AddBarCover("Lesson");
    fade.speakers->AddChild("Stage", [&fade](Object& stage) {
        stage.Stretched();
        // The callback holds the fade by reference, one more reason for the speakers to go when it
        // does. Hide runs with its default here, so a tap also lets the animator's queue continue.
        const auto tapArea = AddTapArea(stage, "Continue", [&fade] { fade.Hide(); });
        AddText(tapArea, "Prompt", "Tutorial_TapToContinue", kCaption)
            .Anchored(Anchor::kBottomLeft)
            .At(460, 384)
            .Sized(440, 40);
        // The prompt is a child of this area, so hiding the area hides the prompt with it.
        fade.clickPanelImg = tapArea;
        // The order fixes the finger modes: 1 points at the goal counters, 2 at the moves counter.
        for (const Vec2 point : {kGoalCounters, kMovesCounter})
            fade.altFingers.emplace_back(
                AddPointingHand(stage, "Pointer").Anchored(Anchor::kTopLeft).At(point).GetObject());

        Object& speech = stage.AddChild("Speech").Stretched();
        fade.characterAnim = AddSlidingGuard(speech);
        const Plaque bubble = AddSideBubble(speech, {}, {214, 262});
        fade.speechBubble = bubble.text;
        fade.speechBubbleRT = bubble.box;
        // A second animator, apart from the Guard's: this one handles the bubble's entry and the
        // speech's exit, his own the slide and the talking.
        fade.speechBubbleAnim = speech.Add<Animator>();
        // TutorialFade takes its fade time from the bubble's first animation, so a longer
        // kBubbleSeconds slows the darkness as well.
        fade.speechBubbleAnim->AddState("In", PopIn("Bubble", Clip(kBubbleSeconds)));
        // Reachable from any state, so a new step can bring the bubble back while it is still on
        // its way out.
        fade.speechBubbleAnim->AddTransition(Animator::kAnyState, "In").OnTrigger("In");
        fade.speechBubbleAnim->AddTriggered("Out", SlideOut("", kGuardAway, PopOut("Bubble")));
    });
}

void UI_TutorialOverlay::BuildTemplate(Object& root) {
    auto& panel = root.Add<UI_TutorialOverlay>();
    // Holes are in the object's own space, so the layer is anchored at the corner that
    // kPowerupButtons is measured from. Color and hole are fixed here; TutorialFade plays no part
    // in this panel.
    auto& dim = root.AddChild("Dim").Anchored(Anchor::kBottomLeft).Add<TutorialDim>();
    dim.color = kInk.WithAlpha(0.7F);
    dim.holes = {kPowerupButtons};
    AddHitArea(root, "Cover");
    AddImage(root, "Light", "effects/spotlight")
        .Anchored(Anchor::kBottomLeft)
        .At(kPowerupButtons.Center())
        .Sized(kPowerupButtons.Inflated(10).Size());
    Object& speech = root.AddChild("Speech").Stretched();
    AddGuard(speech, "Guard", Act::Talk, 400).Anchored(Anchor::kBottomLeft).At(104, 290);
    AddSideBubble(speech, "Tutorial_Powerup_Intro", {214, 600});

    Object& choices = AddStrip(speech, "Choices", 110).Anchored(Anchor::kBottomLeft).At(458, 430);
    panel.InfobuttonObject = AddRoundButton(choices, "Info", "icons/info", [&panel] { panel.InfoButton(); });
    AddTextButton(choices, "GotIt", "Tutorial_GotIt", [&panel] { panel.CloseClick(); }, {.size = kMediumButton});
    // An inactive marker: it gives the panel a position to refer to and is not shown when built.
    panel.InfoButtonEndPosition = choices.AddChild("InfoEnd").At(200, -300).Sized(64, 64).SetActive(false);

    // The turn is put on a parent, which leaves the hand's own transform as AddPointingHand made
    // it.
    Object& pointer = root.AddChild("Pointer").Anchored(Anchor::kBottomLeft).At(480, 186).Rotated(180);
    AddPointingHand(pointer, "Hand");
    // The same offset serves both ways, so the speech leaves by the side it came from.
    AnimatePanel(panel, SlideIn("Speech", {-720, 0}, FadeIn()), SlideOut("Speech", {-720, 0}, FadeOut()));
}

void UI_TutorialComplete::BuildTemplate(Object& root) {
    auto& panel = root.Add<UI_TutorialComplete>();
    // Closing the window and pressing the button below call different methods, so a change to one
    // way out does not reach the other.
    const Window window = AddWindow(panel, {.title = "TutorialComplete_Title",
                                            .onClose = [&panel] { panel.CloseButtonClicked(); },
                                            .ribbon = Hue::Gold,
                                            .host = Act::Cheer});
    // A celebration of the lessons done that leads on to the tour: it grants nothing, so it shows no present.
    Object& picture = AddSpace(window.body, "Picture", 230);
    // At 380 the rays are larger than the 230 set aside for the picture, so they reach beyond it.
    AddRays(picture, "Rays", 380);
    Theme::Animate(AddIcon(picture, "Map", "icons/map", 190), Pulse());
    AddTwinkles(picture, "Twinkles", {360, 220});
    AddParagraph(window.body, "Body", "TutorialComplete_Body");
    AddTextButton(window.body, "Next", "TutorialComplete_Next", [&panel] { panel.ClaimButtonClicked(); },
                  {Hue::Green, kLargeButton, "icons/play"});
}

} // namespace Tumbo
