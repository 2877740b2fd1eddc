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

#include <malloc.h>

namespace Tumbo {
namespace {

constexpr int kLargeBlockBytes = 1 << 20;
/// Drawing a frame takes several megabytes in small blocks and frees them again. Handed back to the system at the end
/// of every frame, they came back as some thirty thousand page faults a second, each a page to clear.
constexpr int kKeptFreeBytes = 16 << 20;
/// The main thread's and one for all the others. The picture workers' pieces are freed on the main thread, and arenas
/// of their own held on to some ten megabytes more in a level; they spend their time drawing, not allocating.
constexpr int kArenas = 2;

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

void SetUpAllocator() {
    // Left to itself, the allocator learns from the first large bitmap to keep such memory instead of giving it back.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
    mallopt(M_ARENA_MAX, kArenas);
}

} // namespace Tumbo
