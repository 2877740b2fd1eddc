/*
 * Plays one lesson step at a time over the board: darkness with holes, a moving hand, and the
 * Guard with his bubble and voice. Show loads the step into the members and starts the fade in;
 * Update then passes to the hand, and after Hide it fades out and switches the overlay off. Show
 * and Hide both restart the clock that Update measures from. The holes come later, from a delayed
 * routine, and TutorialDim paints the darkness around them.
 */
#include "board_view/tutorial/TutorialFade.h"

#include "board/TileMap.h"
#include "board_view/TileAnimator.h"
#include "board_view/tutorial/TutorialDim.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/graphics/Painter.h"
#include "framekeep/audio/SoundManager.h"
#include "framekeep/text/TextLocalizer.h"

namespace Tumbo {
namespace {

// Depths of the overlay's parts, stepping down from the holes to the hand and the bubble; the dim
// layer itself is set just short of the holes, at -4.9, where the overlay is built.
constexpr float kHoleZ = -5, kFingerZ = -9.5F, kBubbleZ = -9.6F;
constexpr float kHoleDelaySeconds = 0.6F;
/// Further than can be seen, on a board or on the canvas.
constexpr float kDimReach = kScreenSize.y;

} // namespace

// The edges of the holes cut the plane into a grid, of which each piece is wholly dark or wholly clear.
void TutorialDim::Draw(Painter& painter) {
    // One hole adds two cuts each way, which makes 3 by 3 pieces, of which the middle one stays
    // clear. Filling piece by piece means that no spot is darkened twice, which would show with a
    // translucent color.
    std::vector<float> xs{-kDimReach, kDimReach}, ys = xs;
    for (const Rect& hole : holes) {
        xs.insert(xs.end(), {hole.Min().x, hole.Max().x});
        ys.insert(ys.end(), {hole.Min().y, hole.Max().y});
    }
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    for (std::size_t x = 1; x < xs.size(); ++x)
        for (std::size_t y = 1; y < ys.size(); ++y) {
            const Rect piece = Rect::FromCorners({xs[x - 1], ys[y - 1]}, {xs[x], ys[y]});
            const auto uncovers = [&piece](const Rect& hole) { return hole.Overlaps(piece); };
            // Holes in the same row share their edges, and equal cuts give pieces without area,
            // which are skipped. Overlaps must not count mere contact, or the pieces next to a
            // hole would be left clear too.
            if (!piece.IsEmpty() && std::ranges::none_of(holes, uncovers))
                painter.Fill(piece, color);
        }
}

bool TutorialFade::isTutorialOpen() {
    // Still true during the fade out, since the object is switched off only at its end.
    return HasInstance() && Instance()->GetObject().IsActiveSelf();
}

bool TutorialFade::isShowingTutorial() {
    const TutorialFadeState state = HasInstance() ? Instance()->fadeState : TutorialFadeState::None;
    return state == TutorialFadeState::FadeIn || state == TutorialFadeState::FadeOut;
}

void TutorialFade::OnCreate() {
    SingletonScene::OnCreate();
    Init();
}

void TutorialFade::Init() {
    // Both OnCreate and Show call this. The guard lets just the first call through, so a later
    // Show does not measure the animation again or close the overlay.
    if (std::exchange(isInit, true))
        return;
    fadeDuration = speechBubbleAnim->CurrentLength();
    fader->color = Color::Clear();
    HideFingers();
    SetOpen(false);
}

void TutorialFade::OnDestroy() {
    // The speakers hang on the canvas, outside this object, so they are destroyed by hand.
    StopMumbling();
    if (speakers)
        speakers->Destroy();
}

void TutorialFade::SetOpen(bool open) {
    SetEnabled(open);
    GetObject().SetActive(open);
    // The tap panel sits inside the speakers, so switching them off also ends IsWaitingForTap.
    speakers->SetActive(open);
}

void TutorialFade::Show(const TutorialData& step) {
    // A step either brings the dimming and the hand or waits for a tap, never both.
    clickPanelImg->SetActive(!step.addFadeAndFinger);
    Init();
    fingerPos = step.fingerMode;
    showFadeAndFinger = step.addFadeAndFinger;
    ignoreFadePositions = step.tiles;
    customIgnoreFadePositions = step.customTiles;

    speechBubble->SetText(step.tutorialId, TextType::Table, {});
    // An amount of 0 or less keeps the text set above, without an argument.
    if (const int amount = step.amount.Current(); amount > 0)
        speechBubble->SetText(step.tutorialId, TextType::Table, {amount});

    if (showFadeAndFinger) {
        fingerPositions.clear();
        std::ranges::transform(step.finger, std::back_inserter(fingerPositions), TileMap::TileToWorldPos);
        fader->color = Color::Clear();
    }
    // The last step's holes go at once, while the new ones wait for the routine. Their objects are
    // hidden, not destroyed, for PlaceHoles to use again.
    fader->holes.clear();
    for (const Ref<Object>& hole : ignoreFaders)
        hole->SetActive(false);
    HideFingers();

    startTime = Time::Now();
    fadeState = TutorialFadeState::FadeIn;
    SetOpen(true);
    // Clears a request left by Hide that the animator may not have used yet, so the bubble does
    // not go out again after coming in.
    speechBubbleAnim->ResetTrigger("Out");
    speechBubbleAnim->SetTrigger("In");
    characterAnim->SetTrigger("ShowSlide");
    characterAnim->SetBool("Talk", true);
    // One step can follow another without a Hide; the old handle has to be given back before it is
    // overwritten.
    StopMumbling();
    guardMumble = SoundManager::PlayLooping("GuardMumble");
    StartRoutine(PlaceHolesLater());
}

void TutorialFade::Hide(bool continueQueue) {
    clickPanelImg->SetActive(false);
    speechBubbleAnim->ResetTrigger("In");
    speechBubbleAnim->SetTrigger("Out");
    startTime = Time::Now();
    fadeState = TutorialFadeState::FadeOut;
    HideFingers();
    // Before the queue goes on, which may show the next step with a mumble of its own.
    StopMumbling();
    if (continueQueue)
        TileAnimator::Instance()->ContinueQueue();
}

void TutorialFade::StopMumbling() {
    // Empties the member as it gives the sound back, so Hide followed by OnDestroy does not return
    // the same one twice.
    std::exchange(guardMumble, nullptr).ReturnToPool();
}

void TutorialFade::HideFingers() {
    finger->SetActive(false);
    for (const Ref<Object>& hand : altFingers)
        hand->SetActive(false);
}

Routine TutorialFade::PlaceHolesLater() {
    co_yield Seconds{kHoleDelaySeconds};
    // Reads the members after the delay, so the holes belong to whichever step is loaded by then.
    PlaceHoles();
}

void TutorialFade::PlaceHoles() {
    std::vector<Vec2> points = customIgnoreFadePositions;
    // Custom points win over tiles and count even for a step without the hand; tiles are used only
    // with it.
    if (points.empty() && showFadeAndFinger)
        std::ranges::transform(ignoreFadePositions, std::back_inserter(points), TileMap::TileToWorldPos);
    // The pool grows to the largest step so far: after 5 holes, a step with 2 hides the other 3.
    while (ignoreFaders.size() < points.size())
        ignoreFaders.emplace_back(GetObject().AddChild("Hole", ignoreFadeTemplate));

    const Vec2 size(static_cast<float>(TileMap::Instance()->tileSize));
    fader->holes.clear();
    for (std::size_t i = 0; i < ignoreFaders.size(); ++i) {
        ignoreFaders[i]->SetActive(i < points.size());
        if (i < points.size()) {
            ignoreFaders[i]->At(points[i]).z = kHoleZ;
            fader->holes.push_back(Rect::Around(points[i], size));
        }
    }
}

void TutorialFade::Update() {
    speechBubbleRT->z = kBubbleZ;
    // In the fade in, with a duration of 0.5 and maxFade at 0.6, 0.25 seconds give f = 0.5 and an
    // alpha of 0.3.
    const float elapsed = Time::Now() - startTime, f = elapsed / fadeDuration;
    switch (fadeState) {
    case TutorialFadeState::None: break;
    case TutorialFadeState::FadeIn:
        fader->color = Color::Black().WithAlpha(Clamp01(f) * maxFade);
        if (f > 1)
            fadeState = TutorialFadeState::ShowFinger;
        break;
    // The clock is not restarted here, so the sweep is still counted from Show and the hand may
    // appear partway along.
    case TutorialFadeState::ShowFinger: MoveFinger(elapsed); break;
    case TutorialFadeState::FadeOut:
        if (showFadeAndFinger)
            fader->color.a = Clamp01(1 - f) * maxFade;
        if (f > 1) {
            // Leaves the fading states, so that isShowingTutorial turns false.
            fadeState = TutorialFadeState::ShowFinger;
            SetOpen(false);
        }
        break;
    }
}

void TutorialFade::MoveFinger(float elapsed) {
    if (showFadeAndFinger && customIgnoreFadePositions.empty() && fingerPositions.size() >= 2) {
        // Runs 0 to 1 and back. With a fingerDuration of 0.65, the sweep is 0.5 at 0.325 seconds,
        // 1 at 0.65, 0.5 again at 0.975 and 0 at 1.3; the curve then eases it.
        const float sweep = 1 - std::abs(std::fmod(elapsed / fingerDuration, 2.F) - 1);
        finger->At(Lerp(fingerPositions[0], fingerPositions[1], fingerMoveCurve(sweep))).SetActive(true).z = kFingerZ;
        // A hand that has nowhere to go shows a double tap.
        finger->Get<Animator>()->SetBool("Tap", fingerPositions[0] == fingerPositions[1]);
    }
    // Stands apart from the moving hand, so a tap step can point as well. Mode 0, or one beyond
    // the list, shows none.
    if (fingerPos >= 1 && fingerPos <= std::ssize(altFingers))
        altFingers[fingerPos - 1]->SetActive(true);
}

} // namespace Tumbo
