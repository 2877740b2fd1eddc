#pragma once

#include "framekeep/panels/UI_PanelBase.h"
#include "shared/PanelSetups.h"
#include "state/GameEventManager.h"

namespace Tumbo {

class Image;
class Label;
class MediaDisplaySingleVideo;
inline namespace Framekeep {
class TextLocalizer;
class UI_Button;
} // namespace Framekeep

/// The overlay that announces a level's win or loss, and decides which panel comes next. The canvas owns it.
class UI_GameWinLoss : public UI_PanelBase {
public:
    using PanelSetup = GameWinLossPanelSetup;

    /// The bonus is for show: no stored or reported score includes it.
    static constexpr int ScorePerUnusedMove = 750, ScorePerUnusedSecond = 100;

    void SetupPanel(const SetupPtr& setup) override;
    void OnShowComplete() override;
    /// Nothing, for the first moments.
    void ButtonCloseClick();

    Ref<Object> Win, Loss;
    Ref<MediaDisplaySingleVideo> winMediaWindow, loseMediaWindow;
    Ref<TextLocalizer> LossLocalizer;
    Ref<Object> ParticleObject;
    Ref<Object> Star1, Star2, Star3;
    Ref<Object> RewardObject, RewardText;
    Ref<Image> rewardImg;
    Ref<Label> ScoreText;
    Ref<UI_Button> overlayButton;
    /// Takes the video's place when a hub's last level is won.
    Ref<Object> Trophy;
    /// The invitation to tap, shown while a tap leads on.
    Ref<Object> TapHint;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void PrepareWin();
    void GiveReward();
    void Celebrate();
    Routine SetStars();
    Routine AllowContinuing(float delay);
    void OnVideoPlayEnded() { ButtonCloseClick(); }
    void UnregesterMovieEvent();
    void OnClosedPanel();

    GameStatePtr _state;
    float _animateTime = 0;
    bool _isRewardLevel = false;
    bool _isLastLevel = false;
    bool isNormalLevel = false;
    bool canContinue = false;
};

void BuildGameWinLoss(Object& root);

} // namespace Tumbo
