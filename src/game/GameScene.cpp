/*
 * Registers what the level scene needs beforehand, and assembles the scene's objects. Registration
 * enters the collector's template and three panels, and connects the tutorial overlay's request
 * for powerup help to the panel that gives it. Building then adds the scene manager and backdrop,
 * the board, the touch, video and booster objects, and last the bars.
 */
#include "game/GameScene.h"

#include "board_view/BoardView.h"
#include "board_view/tutorial/TutorialPanels.h"
#include "engine/ui/Canvas.h"
#include "framekeep/panels/CanvasController.h"
#include "framekeep/panels/RegisterPanel.h"
#include "game/bars/InGame_BottomBar.h"
#include "game/bars/InGame_Topbar.h"
#include "game/boosters/BoosterAnimation.h"
#include "game/flow/GameInteractionCollector.h"
#include "game/flow/GameSceneManager.h"
#include "game/scene/Backdrop.h"
#include "game/scene/GameBoardHost.h"
#include "game/scene/InGamePanels.h"
#include "game/scene/InteractionHandler.h"
#include "services/video/MediaDisplays.h"

namespace Tumbo {
namespace {

/// Below the panels' canvas, so that windows and the board's blocker cover the bars.
constexpr int kBarsSortingOrder = CanvasController::kSortingOrder / 2;

// The three parts share one canvas, so a single sorting order places them all beneath the panels.
void BuildBars(Object& canvas) {
    MakeCanvas(canvas, kBarsSortingOrder);
    canvas.AddChild("HyperReaction", UI_HyperReactionOverlay::BuildTemplate);
    canvas.AddChild("BottomBar", InGame_BottomBar::BuildTemplate);
    canvas.AddChild("TopBar", InGame_Topbar::BuildTemplate);
}

} // namespace

void RegisterGameScene() {
    GameInteractionCollector::RegisterTemplate();
    // The scene list ties these panels to the game scene; to open one elsewhere, add that scene to
    // its list.
    RegisterPanel(Panels::Game::InGame, UI_InGame::BuildTemplate, {SceneName::GameScene});
    RegisterPanel(Panels::Game::ConfirmQuit, UI_IngameQuitConfirm::BuildTemplate, {SceneName::GameScene});
    RegisterPanel(Panels::Game::PowerupInfo, UI_PowerupInfo::BuildTemplate, {SceneName::GameScene});
    // The overlay only announces the wish. Connecting it here spares the board's code from knowing
    // the panel.
    UI_TutorialOverlay::onPowerupInfoWanted->Add(UI_PowerupInfo::Open);
}

void BuildGameScene(Object& scene) {
    AddSceneManager<GameSceneManager>(scene, SceneName::GameScene);
    AddBackdrop(scene);
    // Before the bars: the board makes its level's quest the current one, which the top bar then follows.
    AddBoard(scene, MakeGameBoardHost());
    scene.AddChild("Touches").Add<InteractionHandler>();
    AddMediaPlayerManager(scene);
    scene.AddChild("BoosterStage", BuildBoosterStage);
    scene.AddChild("InGame", BuildBars);
}

} // namespace Tumbo
