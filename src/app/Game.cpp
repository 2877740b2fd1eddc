#include "app/Game.h"

#include "account/Account.h"
#include "app/GameScenes.h"
#include "app/LoadingScreen.h"
#include "board_view/BoardView.h"
#include "engine/core/Log.h"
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

/// Each room enters its templates, and its panels in the scenes' resource lists. A room that stumbles on a damaged
/// data file is reported and leaves the others to play.
void RegisterRooms() {
    constexpr std::pair<const char*, void (*)()> kRooms[] = {
        {"sound banks", SoundBanks::Register},
        {"canvas", [] { CanvasController::RegisterTemplate(CanvasController::BuildTemplate); }},
        {"loading screen", RegisterLoadingScreen},
        {"state", RegisterState},
        {"board view", RegisterBoardView},
        {"services", RegisterServices},
        {"tea table", RegisterTeaTable},
        {"game scene", RegisterGameScene},
        {"level panels", RegisterLevelPanels},
        {"maps", RegisterMaps},
        {"hub", RegisterHub},
        {"shops", RegisterShops},
        {"account", RegisterAccount},
        {"tools", RegisterTools},
    };
    for (const auto& [name, registerRoom] : kRooms)
        CatchFaults(name, registerRoom);
}

} // namespace

void StartGame() {
    RegisterRooms();
    RegisterScenes();
    Scenes::Load(static_cast<int>(SceneName::PreloaderScene));
}

} // namespace Tumbo
