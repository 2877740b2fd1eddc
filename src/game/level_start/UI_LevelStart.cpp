/*
 * Prepares the window before a level and decides whether play may begin. Setup takes the level and
 * clears the activated boosters, the start of the show makes the level current and fills in the
 * window, and Play loads the game scene if there are lives. Without a level the window stays
 * unfilled and goes back to the previous panel once it has finished showing. Closing clears the
 * boosters too, so a choice is not carried to another level.
 */
#include "game/level_start/UI_LevelStart.h"

#include "board/level/LevelData.h"
#include "engine/core/Random.h"
#include "framekeep/audio/SoundManager.h"
#include "framekeep/panels/CanvasController.h"
#include "game/goals/GoalUI.h"
#include "shared/alerts/UI_GenericAlert.h"
#include "shared/flow/LevelFlow.h"
#include "state/GameData.h"
#include "state/LevelManager.h"

namespace Tumbo {

void UI_LevelStart::SetupPanel(const SetupPtr& setup) {
    const auto own = std::dynamic_pointer_cast<LevelStartPanelSetup>(setup);
    if (!own)
        return;
    _level = own->LevelToStart;
    if (_level)
        GameData::SetActivatedBoosters({});
}

void UI_LevelStart::OnShowStarted() {
    // Must precede SetupPanelState, whose last step looks at the current level and its data.
    LevelManager::SetCurrentLevel(_level);
    SetupPanelState();
    banner.Show(AdLocation::LevelStart);
}

void UI_LevelStart::OnShowComplete() {
    if (!_level)
        CanvasController::ReturnToPreviousPanel();
}

void UI_LevelStart::SetupPanelState() {
    if (!_level)
        return;
    NormalSeperators->SetActive(!_level->IsGolden);
    GoldObject->SetActive(_level->IsGolden);
    GoalArea->Initialize(LevelManager::LoadLevelData(*_level), true);
    SetStars();
    LevelTitle->SetText(_level->Name);
    SetActive();
}

void UI_LevelStart::SetStars() {
    // Two stars pass the first two tests and fail the third, so Star1 and Star2 light up.
    Star1->SetActive(_level->Stars > 0);
    Star2->SetActive(_level->Stars > 1);
    Star3->SetActive(_level->Stars > 2);
}

void UI_LevelStart::SetActive() {
    if (!LevelManager::CurrentLevel())
        return;
    BoosterInfo->SetActive(true);

    const auto& data = LevelManager::Instance()->CurrentLevelData;
    if (data && data->questObjective &&
        std::ranges::count(data->questObjective->objectives, ElementType::Quest_Tile, &Objective::element) > 0)
        SoundManager::PlaySingleFire(Random::cosmetic.Range(0, 2) == 1 ? "NeedParcel" : "Parcel");
}

void UI_LevelStart::ButtonPlayClicked() {
    // Infinite lives let the player in even at a count of 0. No life is deducted here.
    if (GameData::Lives->Value() > 0 || GameData::Lives->Infinite()) {
        SoundManager::PlayMusic("InGame");
        LevelFlow::LoadGameScene();
        return;
    }
    UI_GenericAlert::OpenAlert(UI_GenericAlert::AlertType::NotEnoughLivesToStart, false,
                               [] { CanvasController::OpenPanel(Panels::Menu::LifeShop, Action{}, true); });
}

void UI_LevelStart::ButtonCloseClick() {
    CanvasController::ReturnToPreviousPanel();
    GameData::SetActivatedBoosters({});
}

void UI_LevelStart::ButtonBoosterInfoClicked() {
    LevelFlow::OpenBoosterShop();
}

} // namespace Tumbo
