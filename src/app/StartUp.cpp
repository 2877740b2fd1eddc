#include "app/StartUp.h"

#include "board_view/tutorial/TutorialManager.h"
#include "framekeep/audio/SoundManager.h"
#include "framekeep/loading/LoadingController.h"
#include "framekeep/panels/CanvasController.h"
#include "game/flow/GameInteractionCollector.h"
#include "game/flow/GameManager.h"
#include "services/Services.h"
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
    BackendAdapter::Instance()->InnerInitialize();
    LoadingController::StartupScene(SceneName::WorldMapScene);
}

} // namespace

void BeginStartUp() {
    BackendAdapter::Instance()->Initialize(StartManagers);
}

} // namespace Tumbo
