#include "app/Game.h"

#include "account/Account.h"
#include "app/GameScenes.h"
#include "app/LoadingScreen.h"
#include "board_view/BoardView.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/graphics/Texture.h"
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
/// The pictures that finished last are taken onto the device in the frame after.
constexpr int kFramesAfterLoading = 2;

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

/// A change of scene frees the last scene's objects and the pieces in which the new scene's pictures were made, several
/// megabytes in all, most of it lying between blocks still in use, which the allocator never gives back by itself. Once
/// the new scene has settled, it hands the pages of all that back to the system: about a millisecond, once a scene.
void GiveBackFreedMemoryOnceSettled() {
    auto framesToGo = std::make_shared<int>(-1);
    Scenes::Loaded().Add([framesToGo](int) { *framesToGo = kFramesAfterLoading; });
    Application::On(Phase::Finish).Add([framesToGo] {
        if (*framesToGo < 0 || Scenes::IsLoading() || Texture::AnyLoading())
            return;
        if ((*framesToGo)-- == 0)
            malloc_trim(0);
    });
}

} // namespace

void StartGame() {
    GiveBackFreedMemoryOnceSettled();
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
