#pragma once

#include "framekeep/panels/UI_PanelBase.h"
#include "framekeep/text/TextLocalizer.h"
#include "state/GameEventManager.h"

#include <array>

namespace Tumbo {

class Image;

/// An end-of-level screen that counts up the bonus for what was left of the limit, shows the stars one by one, tells
/// how far the hub's next golden level is, and marks a golden level's reward given. Only its panel name reaches it.
/// The canvas owns it.
class UI_Reward : public UI_PanelBase {
public:
    struct RewardPanelSetup : PanelSetupBase {
        GameEventManager::GameStatePtr GameState;
    };

    static constexpr int ScorePerUnusedMove = 750;
    static constexpr int ScorePerUnusedSecond = 100;

    void SetupPanel(const SetupPtr& setup) override;
    void OnShowComplete() override;
    void GiveReward();
    void GiveGem() {}
    void ButtonCloseClick();

    std::array<Ref<Object>, 3> Stars;
    Ref<Object> NormalWinObject, RewardObject, RewardText, LastLevelText;
    Ref<Label> ScoreText, MoveText;
    /// Takes the number of levels to the next reward as its parameter.
    Ref<TextLocalizer> PlayMoveToUnlock;
    Ref<Image> RewardImage;

private:
    Routine ShowStars(int stars);

    std::shared_ptr<RewardPanelSetup> _ps;
    float _animateTime = 0;
    static constexpr float kWaitBetweenStarsSeconds = 1;
    bool _isRewardLevel = false, _isLastLevel = false;
};

/// The hot-goods window of the bottom bar: a shop window with nothing for sale yet. The canvas owns it.
class UI_HotGoods : public UI_PanelBase {
public:
    void ButtonCloseClick();
    void ButtonRegisterClick() {}
    void ButtonRateClick() {}
    void ButtonShareClick() {}
    void ButtonLikeClick() {}
    void ButtonInviteClick() {}
};

void BuildReward(Object& root);
void BuildHotGoods(Object& root);

} // namespace Tumbo
