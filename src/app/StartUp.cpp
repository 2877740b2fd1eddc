#include "app/StartUp.h"

#include "board_view/tutorial/TutorialManager.h"
#include "framekeep/audio/SoundManager.h"
#include "framekeep/loading/LoadingController.h"
#include "framekeep/panels/CanvasController.h"
#include "game/flow/GameInteractionCollector.h"
#include "services/Services.h"
#include "shared/flow/GameManager.h"
#include "state/BackendAdapter.h"
#include "state/GameData.h"
#include "state/LevelManager.h"

namespace Tumbo {
namespace {

/// The order matters: each manager may use those before it, and all listen before the first scene is opened.
void StartManagers() {
    LevelManager::Instance()->Initialize();
    GameData::InitializeAll();
    CanvasController::Instance()->Initialize();
    SoundManager::Instance()->Initialize();
    StartServices();
    GameManager::Instance()->Initialize();
    LoadingController::Instance()->Initialize();
    GameInteractionCollector::Instance()->Initialize();

    TutorialManager::Instance()->Initialize();
    // A client that is not ready lacks a file that neither its copy nor the game's own could give: there is nothing
    // to read the game from, and the start-up display already says the game's files are damaged.
    if (!BackendAdapter::Instance()->Client().isReady())
        return;
    BackendAdapter::Instance()->InnerInitialize();
    LoadingController::StartupScene(SceneName::WorldMapScene);
}

} // namespace

void BeginStartUp() {
    BackendAdapter::Instance()->Initialize(StartManagers);
}

} // namespace Tumbo
