/*
 * Turns taps on the power-up buttons into calls on the board, and shows on the buttons what came
 * of them. A tap first puts the whole row back to its idle look, then cancels the power-up, starts
 * it or opens its offers. While the bar is enabled, the board's powerupCanceled event leads to the
 * same reset. Counts are read from GameData at each reset rather than kept here.
 */
#include "game/bars/InGame_BottomBar.h"

#include "board/TileMap.h"
#include "board_view/tutorial/TutorialFade.h"
#include "engine/animation/Animator.h"
#include "framekeep/panels/CanvasController.h"
#include "game/scene/InGamePanels.h"
#include "game/settings/UI_Settings.h"
#include "state/GameData.h"
#include "state/LevelManager.h"

namespace Tumbo {
namespace {

const char* DescriptionId(PowerupType type) {
    if (type == PowerupType::beefeater)
        return "Powerup_Swap";
    if (type == PowerupType::raven)
        return "Powerup_Peck";
    const auto& level = LevelManager::Instance()->CurrentLevelData;
    // Levels against the clock get the extra-time text. With no level loaded, the null check leads
    // to the text about moves.
    return level && level->levelGoalType == LevelGoalType::Time ? "Powerup_MoreTime" : "Powerup_MoreMoves";
}

int Stock(PowerupType type) {
    // None is answered before the lookup, so it never reaches the map's `at`.
    return type == PowerupType::None ? 0 : GameData::Powerups->at(type).Value();
}

} // namespace

void InGame_BottomBar::OnEnable() {
    TileMap::powerupCanceled->Add(this, &InGame_BottomBar::PowerupsCancelled);
}

void InGame_BottomBar::OnDisable() {
    TileMap::powerupCanceled->RemoveAll(this);
}

void InGame_BottomBar::PowerupsCancelled() {
    for (std::size_t slot = 0; slot < kPowerupOrder.size(); ++slot) {
        SetLook(slot, inactiveImage);
        powerupBtns[slot]->SetCount(Stock(kPowerupOrder[slot]));
    }
}

void InGame_BottomBar::SetLook(std::size_t slot, const Sprite& look) {
    PowerupButton& button = *powerupBtns.at(slot);
    button.SetImage(look, lockedImage);
    button.SetText(DescriptionId(kPowerupOrder[slot]));
    button.Animation->SetBool("InUse", look == activeImage);
}

void InGame_BottomBar::ClickedPowerup(PowerupType type) {
    if (TutorialFade::isTutorialOpen())
        return;
    PowerupsCancelled();
    TileMap& board = *TileMap::Instance();
    if (board.IsUsingPowerup(type)) {
        board.CancelPowerup();
    } else if (Stock(type) > 0) {
        // The cancel comes before the start, so that one power-up gives way to another. The
        // highlight comes last, because a powerupCanceled event handled after it would wipe it.
        board.CancelPowerup();
        // If the board refuses, the button keeps the inactive look from the reset above.
        if (board.StartUsePowerup(type))
            SetLook(static_cast<std::size_t>(std::ranges::find(kPowerupOrder, type) - kPowerupOrder.begin()),
                    activeImage);
    } else {
        UI_PowerupInfo::OpenOffers(type);
        Log::Error("No powerups of type: {} - Shop for more", EnumName(type));
    }
}

void InGame_BottomBar::ClickedPowerupInfo() {
    if (!TutorialFade::isTutorialOpen())
        UI_PowerupInfo::Open(PowerupType::doubleDecker);
}

void InGame_BottomBar::ClickedSettings() {
    if (!TutorialFade::isTutorialOpen())
        CanvasController::OpenPanel(Panels::Menu::Settings, std::make_shared<UI_Settings::PanelSetup>(true), {}, true);
}

void InGame_BottomBar::ClickedWin() {
    TileMap::Instance()->GameOver(true);
}

void InGame_BottomBar::ClickedLose() {
    TileMap::Instance()->GameOver(false);
}

} // namespace Tumbo
