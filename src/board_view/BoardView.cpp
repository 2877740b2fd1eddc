/*
 * Joins the board to the game: it registers the templates and panels, and builds the object tree
 * of a board in a scene. The animator is built before the tile map, with its camera, containers
 * and input cover, because the tile map takes it as an argument. The camera's mask and the root's
 * layer both come from BoardLayer, so that the two agree.
 */
#include "board_view/BoardView.h"

#include "board/TileMap.h"
#include "board_view/BarCover.h"
#include "board_view/TileAnimator.h"
#include "board_view/TileResources.h"
#include "board_view/effects/AnimationTilePlayer.h"
#include "board_view/help/UI_HowToPlay.h"
#include "board_view/help/UI_MechanicInfo.h"
#include "board_view/tutorial/TutorialFade.h"
#include "board_view/tutorial/TutorialPanels.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framekeep/panels/CanvasController.h"
#include "framekeep/panels/RegisterPanel.h"
#include "state/LevelManager.h"

namespace Tumbo {
namespace {

Camera& AddBoardCamera(Object& root) {
    Object& object = root.AddChild("BoardCamera");
    object.tag = "MainCamera";
    auto& camera = object.Add<Camera>();
    camera.depth = kBoardCameraDepth;
    // A single bit: layer 5, for example, gives a mask of 32.
    camera.cullingMask = 1U << BoardLayer();
    return camera;
}

TileAnimator& AddAnimator(Object& root) {
    auto& animator = root.AddChild("TileAnimator").Add<TileAnimator>();
    animator.cellParent = root.AddChild("Cells");
    animator.tileParent = root.AddChild("Tiles");
    animator.pool = root.AddChild("Pool");
    animator.cam = AddBoardCamera(root);

    // Inactive from the start, so the bars take touches until the animator holds them off.
    Object& blocker = AddBarCover("BoardBlocker").SetActive(false);
    blocker.Add<HitArea>();
    animator.uiBlocker = blocker;

    // The board lies between the two bars, with room round it for the gold frame.
    animator.screenBorderSize = 0.6F;
    // Negative, so the camera moves up slightly with each row and the board sits lower.
    animator.screenTopDistanceFrac = -0.008F;
    // Leaves 17 percent of the height free at either end and 66 percent for the board.
    animator.screenYLimits = {0.17F, 0.83F};
    // The gaps start to fill as soon as the tiles have popped.
    animator.animIntervalDuration = 0.2F;
    return animator;
}

} // namespace

void RegisterBoardView() {
    TileResources::RegisterTemplate(TileResources::BuildTemplate);
    LevelManager::ShuffleBasicColors->Add(TileResources::ShuffleBasicColors);

    RegisterPanelForAllScenes(Panels::Menu::HowToPlayOverview, UI_HowToPlayOverview::BuildTemplate);
    RegisterPanelForAllScenes(Panels::Menu::HowToPlay, UI_HowToPlay::BuildTemplate);
    RegisterPanel(Panels::Menu::MechanicInfo, UI_MechanicInfo::BuildTemplate, {SceneName::GameScene});
    RegisterPanel(Panels::Menu::TutorialOverlay, UI_TutorialOverlay::BuildTemplate, {SceneName::GameScene});
    RegisterPanel(Panels::Menu::TutorialComplete, UI_TutorialComplete::BuildTemplate, {SceneName::HubScene});
}

int BoardLayer() {
    return Layers::Define("Board");
}

Object& AddBarCover(std::string name) {
    const Object& windows = CanvasController::Instance()->GetLayerParent(PanelType::Window);
    Object& cover = windows.Parent()->AddChild(std::move(name)).Stretched();
    // The new child is last and moves to the windows' place, which pushes them up by one. With the
    // windows at 3, the cover becomes 3 and they become 4; a second cover then takes 4, above the
    // first.
    cover.SetSiblingIndex(windows.SiblingIndex());
    return cover;
}

TileMap& AddBoard(Object& scene, std::shared_ptr<BoardHost> host) {
    Object& root = scene.AddChild("Board");
    root.layer = BoardLayer();
    TileAnimator& animator = AddAnimator(root);
    root.AddChild("Effects", AnimationTilePlayer::BuildTemplate);
    root.AddChild("Tutorial", TutorialFade::BuildTemplate);
    return root.AddChild("TileMap").Add<TileMap>(animator, std::move(host));
}

} // namespace Tumbo
