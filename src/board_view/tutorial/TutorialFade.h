#pragma once

#include "board/records/TileAnimatorData.h"
#include "engine/core/Curve.h"
#include "framekeep/audio/AudioSourceController.h"
#include "framekeep/singletons/Singletons.h"

namespace Tumbo {

class Animator;
class TutorialDim;
inline namespace Framekeep {
class TextLocalizer;
}

/// The overlay of the scripted lessons: it dims the board but for a few cells, moves a hand over them, and has the
/// Guard explain. The game scene owns it. The dim layer and the hand are in the board's world; the Guard, his bubble
/// and the tap panel are on the game's canvas, in `speakers`, and go with it.
class TutorialFade : public SingletonScene<TutorialFade> {
public:
    enum class TutorialFadeState { None, FadeIn, ShowFinger, FadeOut };

    static void BuildTemplate(Object& overlay);

    static void ShowTutorial(const TutorialData& step) { Instance()->Show(step); }
    static void HideTutorial(bool continueQueue) { Instance()->Hide(continueQueue); }
    /// Both are false in a scene without an overlay.
    static bool isTutorialOpen();
    /// While it fades in or out.
    static bool isShowingTutorial();

    void Hide(bool continueQueue = true);
    /// Whether the step on show holds the animator's queue until the player taps.
    bool IsWaitingForTap() const { return clickPanelImg && clickPanelImg->IsActiveInHierarchy(); }

    Ref<Object> speakers;
    Ref<TextLocalizer> speechBubble;
    Ref<Animator> speechBubbleAnim;
    Ref<Object> speechBubbleRT;
    Template ignoreFadeTemplate;
    Ref<TutorialDim> fader;
    /// Replaced by the length of the bubble's first animation.
    float fadeDuration = 0.5F;
    /// Of one sweep of the hand.
    float fingerDuration = 0.5F;
    Curve fingerMoveCurve = Curve::EaseInOut(0, 0, 1, 1);
    Ref<Object> clickPanelImg;
    float maxFade = 0.5F;
    Ref<Object> finger;
    /// Finger mode n shows entry n - 1.
    std::vector<Ref<Object>> altFingers;
    Ref<Animator> characterAnim;

private:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    void Init();
    void Show(const TutorialData& step);
    Routine PlaceHolesLater();
    void PlaceHoles();
    void MoveFinger(float elapsed);
    void HideFingers();
    void SetOpen(bool open);
    void StopMumbling();

    std::vector<Pos2D> ignoreFadePositions;
    std::vector<Vec2> customIgnoreFadePositions;
    int fingerPos = 0;
    std::vector<Vec2> fingerPositions;
    TutorialFadeState fadeState = TutorialFadeState::None;
    std::vector<Ref<Object>> ignoreFaders;
    float startTime = 0;
    bool isInit = false;
    SoundHandle guardMumble;
    bool showFadeAndFinger = false;
};

} // namespace Tumbo
