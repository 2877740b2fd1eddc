#include "app/Game.h"

#include "account/Account.h"
#include "app/GameScenes.h"
#include "app/LoadingScreen.h"
#include "board_view/BoardView.h"
#include "engine/core/Scenes.h"
#include "framekeep/audio/SoundBanks.h"
#include "framekeep/panels/CanvasController.h"
#include "game/GameScene.h"
#include "game/LevelPanels.h"
#include "meta/hub/HubSceneManager.h"
#include "meta/maps/Maps.h"
#include "services/Services.h"
#include "shops/Shops.h"
#include "state/State.h"
#include "tea_table/TeaTableScene.h"
#include "tools/Tools.h"

namespace Tumbo {
namespace {

/// Each room enters its templates, and its panels in the scenes' resource lists.
void RegisterRooms() {
    SoundBanks::Register();
    CanvasController::RegisterTemplate(CanvasController::BuildTemplate);
    RegisterLoadingScreen();
    RegisterState();
    RegisterBoardView();
    RegisterServices();
    RegisterTeaTable();
    RegisterGameScene();
    RegisterLevelPanels();
    RegisterMaps();
    RegisterHub();
    RegisterShops();
    RegisterAccount();
}

} // namespace

void StartGame() {
    RegisterRooms();
    RegisterTools();
    RegisterScenes();
    Scenes::Load(static_cast<int>(SceneName::PreloaderScene));
}

} // namespace Tumbo
