#pragma once

#include "engine/ui/Image.h"
#include "framekeep/panels/AnimatedPanel.h"
#include "framekeep/panels/UI_PanelBase.h"
#include "game/level_end/PanelBanner.h"
#include "state/GameEventManager.h"

// The windows that follow a lost level. The canvas owns them.

namespace Tumbo {

class GoalUI;
class Label;
inline namespace Framekeep {
class TextLocalizer;
}

/// Offers more moves or more time for gems, or to give up.
class UI_OutOfMoves : public UI_PanelBase {
public:
    struct PanelSetup : PanelSetupBase {
        explicit PanelSetup(GameStatePtr gameState) : GameState(std::move(gameState)) {}

        GameStatePtr GameState;
    };

    void SetupPanel(const SetupPtr& setup) override;
    void OnShowStarted() override;

    void ButtonExtraMovesCLicked();
    void ButtonGiveUpClicked();
    void ButtonCloseClicked() { ButtonGiveUpClicked(); }
    /// Continues with a double-decker. It tests no stock, which is why no button has it.
    void GiveExtraMoves();

    Ref<GoalUI> GoalArea;
    Ref<Label> Title;
    Ref<TextLocalizer> failedText, buyMoreMovesText;
    Ref<Object> AdExtraMovesGraphic, AdExtraTimeGraphic;
    /// Takes the price as its parameter.
    Ref<TextLocalizer> priceText;

private:
    void OnDisable() override { banner.Remove(); }

    PanelBanner banner;
    GameStatePtr GameState;
};

/// Offers to skip a level that was given up, for gems, or to go back to the hub and try again.
class UI_LevelSkip : public UI_PanelBase {
public:
    void OnShowStarted() override;

    void ButtonRetryClicked();
    void ButtonCloseClicked() { ButtonRetryClicked(); }
    void ButtonSkipClicked();

    Ref<GoalUI> GoalArea;
    Ref<Label> LevelTitle;
    /// Takes the price as its parameter.
    Ref<TextLocalizer> priceText;

private:
    void OnDisable() override { banner.Remove(); }

    PanelBanner banner;
};

/// An animated box with a picture of the loss.
class LosePanel : public AnimatedPanel {
public:
    void SetLossImage(Sprite sprite) { lossImage->sprite = std::move(sprite); }

    Ref<Image> lossImage;
};

void BuildOutOfMoves(Object& root);
void BuildLevelSkip(Object& root);

} // namespace Tumbo
