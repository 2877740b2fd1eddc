/*
 * Runs the two windows that follow a loss: one offers more moves or time, the other offers to skip
 * the level. On showing, each fills in the current level's name, its goals and the price of its
 * offer. Both send a purchase through the same test of the gem balance, which leads either to the
 * confirm dialog or to the booster shop. Giving up in the first passes its game state on as a lost
 * result.
 */
#include "game/level_end/LostLevelPanels.h"

#include "board/TileMap.h"
#include "framekeep/panels/CanvasController.h"
#include "framekeep/text/TextLocalizer.h"
#include "game/goals/GoalUI.h"
#include "shared/alerts/UI_ConfirmDialog.h"
#include "shared/flow/LevelFlow.h"
#include "state/GameData.h"
#include "state/LevelManager.h"

namespace Tumbo {
namespace {

using PurchaseType = UI_ConfirmDialog::PurchaseType;

// Needs a current level to be set, since its name is read straight through the pointer.
void ShowProgress(Label& title, GoalUI& goals) {
    title.SetText(LevelManager::CurrentLevel()->Name);
    goals.Initialize(LevelManager::Instance()->CurrentLevelData, false);
}

// A balance equal to the price is enough: at a cost of 10, 10 gems open the dialog and 9 open the
// shop.
void AskIfAffordable(UI_ConfirmDialog::PanelSetup purchase) {
    if (GameData::Gems->Value() < purchase.PurchaseCost)
        LevelFlow::OpenBoosterShop();
    else
        UI_ConfirmDialog::Ask(std::move(purchase));
}

} // namespace

// A setup of another kind leaves the earlier game state in place.
void UI_OutOfMoves::SetupPanel(const SetupPtr& setup) {
    if (const auto own = std::dynamic_pointer_cast<PanelSetup>(setup))
        GameState = own->GameState;
}

void UI_OutOfMoves::OnShowStarted() {
    LevelFlow::OpenTopBar();
    ShowProgress(*Title, *GoalArea);

    // Without a game state the window falls back to the wording and amount for moves.
    const bool timed = GameState && GameState->GoalType == LevelGoalType::Time;
    const int extra = timed ? UI_ConfirmDialog::kExtraSeconds : UI_ConfirmDialog::kExtraMoves;
    failedText->SetText(timed ? "OutOfMovesNoMoreTime" : "OutOfMovesNoMoreMoves", TextType::Table, {});
    buyMoreMovesText->SetText(timed ? "OutOfMovesCostTime" : "OutOfMovesCostMoves", TextType::Table,
                              {fmt::format("+{}", extra)});
    AdExtraMovesGraphic->SetActive(!timed);
    AdExtraTimeGraphic->SetActive(timed);
    priceText->SetTextParams({*GameData::ExtraMovesCost});
    banner.Show(AdLocation::OutOfMoves);
}

void UI_OutOfMoves::ButtonExtraMovesCLicked() {
    AskIfAffordable({PurchaseType::ExtraMoves, 1, *GameData::ExtraMovesCost});
}

void UI_OutOfMoves::ButtonGiveUpClicked() {
    LevelFlow::OpenResult(GameState, false, true);
}

void UI_OutOfMoves::GiveExtraMoves() {
    CanvasController::ReturnToPreviousPanel([] {
        LevelFlow::ResumeLevel();
        TileMap::Instance()->StartUsePowerup(PowerupType::doubleDecker);
    });
}

void UI_LevelSkip::OnShowStarted() {
    ShowProgress(*LevelTitle, *GoalArea);
    priceText->SetTextParams({*GameData::SkipLevelCost});
    banner.Show(AdLocation::LevelSkip);
}

void UI_LevelSkip::ButtonRetryClicked() {
    LevelFlow::ReturnToHub(LevelFlow::ShowLastPlayedLevelWindow);
}

void UI_LevelSkip::ButtonSkipClicked() {
    UI_ConfirmDialog::PanelSetup skip(PurchaseType::SkipLevel, 1, *GameData::SkipLevelCost);
    skip.Level = this;
    AskIfAffordable(std::move(skip));
}

} // namespace Tumbo
