/*
 * Holds the moves between hub, level and result that several panels share, so that each is written
 * once. They are free functions without state of their own; some, such as ResumeLevel, are handed
 * on as callbacks to run when a panel has closed.
 */
#include "shared/flow/LevelFlow.h"

#include "backend/VTSettings.h"
#include "board/TileMap.h"
#include "framekeep/audio/SoundManager.h"
#include "framekeep/loading/LoadingController.h"
#include "framekeep/panels/CanvasController.h"
#include "shared/PanelSetups.h"

namespace Tumbo::LevelFlow {

void LoadGameScene() {
    LoadingController::LoadScene(SceneName::GameScene, {}, false, true);
}

void ReturnToHub(Action onEntered) {
    LoadingController::SceneCallback callback;
    // An empty action leaves the callback empty too. Wrapped, it would look callable to the loader
    // and fail when the scene is entered.
    if (onEntered)
        callback = [onEntered = std::move(onEntered)](SceneName) { onEntered(); };
    LoadingController::LoadScene(SceneName::HubScene, std::move(callback), false, true);
}

void ShowNextLevelWindow() {
    if (const auto hub = Object::FindFirst<LevelWindows>())
        hub->ShowNextLevelWindow();
}

void ShowLastPlayedLevelWindow() {
    if (const auto hub = Object::FindFirst<LevelWindows>())
        hub->ShowLastPlayedLevelWindow();
}

void OpenResult(const GameStatePtr& state, bool won, bool addCurrentPanelToStack) {
    if (Backend::VTSettings::IsLoggedIn())
        CanvasController::OpenPanel(Panels::Menu::LevelComplete, std::make_shared<LevelCompletePanelSetup>(state, won),
                                    {}, addCurrentPanelToStack);
    else
        CanvasController::OpenPanel(Panels::Menu::NotLoggedIn, std::make_shared<NotLoggedInPanelSetup>(state, won), {},
                                    addCurrentPanelToStack);
}

void LeaveResult(bool won) {
    if (won) {
        SoundManager::StopMusic();
        ReturnToHub();
    } else {
        CanvasController::OpenPanel(Panels::Menu::LevelSkip, Action{}, true);
    }
}

// Needs a board to exist, so it must run inside the level. The bar goes first, before play starts
// again.
void ResumeLevel() {
    CanvasController::ClosePanel(Panels::Menu::TopBar);
    TileMap::Instance()->ContinuePlaying();
}

void OpenTopBar() {
    // Opening it again would put the current panel on the stack once more.
    if (!CanvasController::Instance()->IsOpen(Panels::Menu::TopBar))
        CanvasController::OpenPanel(Panels::Menu::TopBar, Action{}, true);
}

void OpenBoosterShop() {
    // The type of this setup is what UI_Shop::SetupPanel looks for to show the boosters.
    CanvasController::OpenPanel(Panels::Menu::Shop, std::make_shared<ShopPanelSetup>(true), {}, true);
}

} // namespace Tumbo::LevelFlow
