#include "engine/graphics/Camera.h"
#include "meta/bars/UI_BottomBar.h"
#include "meta/dialogue/Gestures.h"
#include "meta/dialogue/UI_CharacterHub.h"
#include "theme/Theme.h"

namespace Tumbo {
namespace {

using namespace Theme;

/// A character is in place by the time that the first bubble opens.
constexpr float kEntranceSeconds = 0.65F, kExitSeconds = 0.5F;
constexpr Color kShade = Color::Hex(0x1D1740);

/// Keeps its object on the bottom bar's tea-table button, wherever the bar has put that.
class OnTeaTableButton : public Component {
    void LateUpdate() override {
        if (const auto bar = *UI_BottomBar::activeBottomBar)
            GetObject().SetWorldPosition(bar->teaTableButton->WorldBounds().Center());
    }
};

/// The dialogue drives the animator of the character's place: that brings the figure in and out, and tells it what
/// to act. `wings` is how far to the side it is out of sight.
Animator& Direct(
    Character& character, float wings, Act rest, void (*onGone)(Animator&) = [](Animator&) {}) {
    Object& figure = character.GetObject();
    auto& animator = figure.Parent()->Add<Animator>();
    const auto acting = [&character](Act act) { return [&character, act](Animator&) { character.Play(act); }; };
    const auto entrance = [&](Ease ease) { return Clip().MoveX(figure, {{0, wings}, {kEntranceSeconds, 0, ease}}); };

    animator.AddState("Hidden", Clip().Show(figure, {{0, false}}));
    animator.AddState("Idle").OnEnter(acting(rest));
    animator.AddTriggered("ShowInstant", PopIn(figure)).Then("Idle");
    animator.AddTriggered("Show", entrance(Ease::Linear)).OnEnter(acting(Act::Walk)).Then("Idle");
    animator.AddTriggered("ShowSlide", entrance(Ease::OutCubic)).OnEnter(acting(Act::Wave)).Then("Idle");
    animator.AddTransition(Animator::kAnyState, "Hidden").OnTrigger("HideInstant");
    animator.AddTriggered("HideSlide", Clip().MoveX(figure, {{0, 0}, {kExitSeconds, wings, Ease::InBack}}))
        .OnEnter(acting(Act::Wave))
        .OnExit(onGone)
        .Then("Hidden");

    animator.AddState("Talk").OnEnter(acting(Act::Talk));
    animator.AddState("TalkSpecial").OnEnter([&character](Animator& self) {
        character.Play(GestureOf(self.GetInteger("TalkSpecialInt")).act);
    });
    for (const char* talk : {"Talk", "TalkSpecial"}) {
        animator.AddTransition("Idle", talk).If(talk, true);
        animator.AddTransition(talk, "Idle").If(talk, false);
    }
    return animator;
}

/// The characters stand on a stage that only the dialogue's camera sees.
Object& AddStage(UI_CharacterHub& dialogue) {
    Object& root = dialogue.GetObject();
    dialogue.image = AddRawImage(root, "Picture").Stretched().ClickThrough();
    dialogue.cam = root.AddChild("Camera").Add<Camera>();
    dialogue.cam->cullingMask = 0;
    auto& stage = root.AddChild("Stage").Stretched().Add<SortingGroup>();
    stage.overrideSorting = true;
    stage.camera = dialogue.cam;
    return stage.GetObject();
}

void PlaceGuard(UI_CharacterHub& dialogue, Object& stage, Vec2 feet, float height) {
    const auto guard = AddGuard(stage.AddChild("Guard").At(feet), "Figure", Act::Idle, height);
    dialogue.guard = Direct(guard, -height * 0.7F, Act::Idle, CharacterGuardHiddenStateMachineTrigger);
}

/// In the order of the speakers.
void AddSpeechBubble(UI_CharacterHub& dialogue, std::string name, Vec2 tail, float tailAt) {
    Object& place = dialogue.GetObject().AddChild(std::move(name)).At(tail);
    const Plaque bubble = AddBubble(place, "Bubble", {}, tailAt);
    bubble.box.Sized(620, 190);
    bubble.text.Stretched(30, 14, 44, 24)->TextComponent()->style = kBody.Sized(32).Style();
    Object& more = AddIcon(bubble.box, "More", "ui/arrow", 34).Anchored(Anchor::kBottomRight).At(-36, 36);
    Animate(more, Bob("", 7, 0.9F));

    auto& animator = place.Add<Animator>();
    animator.AddState("Hidden", Clip().Show(bubble.box, {{0, false}}));
    animator.AddTriggered("In", PopIn(bubble.box));
    animator.AddState("Out", PopOut(bubble.box)).Then("Hidden");
    animator.AddTransition("In", "Out").OnTrigger("Out");
    dialogue.speechBubbles.emplace_back(animator);
    dialogue.speechBubbleTexts.push_back(bubble.text);
}

void AddPageTurner(UI_CharacterHub& dialogue, float shade) {
    Object& area = AddTapArea(dialogue.GetObject(), "Next", [&dialogue] { dialogue.OnClickedScreen(); });
    Animate(AddImage(area, "Shade", kShade.WithAlpha(shade)).ClickThrough(), FadeIn());
    dialogue.tapArea = area;
}

void AddSkipButton(UI_CharacterHub& dialogue, Vec2 position) {
    dialogue.CloseButton = AddTextButton(dialogue.GetObject(), "Skip", "Story_Skip",
                                         [&dialogue] { dialogue.ClickedClose(); }, {Hue::Blue, kSmallButton})
                               .At(position);
}

/// It covers the path, and lies behind the bottom bar, whose tea-table button is thus all that can be tapped.
Object& AddTeaTableOverlay(Object& root) {
    Object& overlay = root.AddChild("TeaTableLesson").Stretched().SetActive(false);
    Animate(AddImage(overlay, "Shade", kShade.WithAlpha(0.6F)), FadeIn());
    AddBanner(overlay, "Hint", "Hub_TeaTime").box.Sized(520, 96).At(0, -270);
    Object& spot = overlay.AddChild("Spot");
    spot.Add<OnTeaTableButton>();
    AddGlow(spot, "Glow", 320);
    AddRays(spot, "Rays", 300);
    Animate(AddIcon(spot, "Arrow", "ui/arrow", 110).At(0, 125), Bob("", 26, 0.9F));
    return overlay;
}

} // namespace

void BuildCharacterHub(Object& root) {
    auto& dialogue = root.Add<UI_CharacterHub>();
    dialogue.tutorialOverlay = AddTeaTableOverlay(root);
    AddPageTurner(dialogue, 0.14F);

    // Both stand at the far end of the ground, clear of every hub's path.
    Object& stage = AddStage(dialogue);
    PlaceGuard(dialogue, stage, {-272, -62}, 290);
    const auto tumbo = AddTumbo(stage.AddChild("MrTumbo").At(246, -62), "Figure", Act::Tea, 215).Scaled({-1, 1});
    dialogue.mrTumbo = Direct(tumbo, 250, Act::Tea);

    AddSpeechBubble(dialogue, "GuardSays", {-215, 250}, 0.18F);
    AddSpeechBubble(dialogue, "TumboSays", {205, 232}, 0.81F);
    AddSkipButton(dialogue, {0, -20});
}

void BuildCharacterGuard(Object& root) {
    auto& panel = root.Add<UI_CharacterGuard>();
    auto& dialogue = root.AddChild("Dialogue").Stretched().Add<UI_CharacterHub>();
    AddPageTurner(dialogue, 0.35F);
    PlaceGuard(dialogue, AddStage(dialogue), {-205, -480}, 500);
    AddSpeechBubble(dialogue, "GuardSays", {-125, 50}, 0.3F);
    AddSkipButton(dialogue, {230, -10});
    panel.guard = dialogue.guard;
    panel.image = dialogue.image;
    panel.cam = dialogue.cam;
}

} // namespace Tumbo
