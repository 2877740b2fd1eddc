#include "app/StartUp.h"

#include "framekeep/audio/SoundManager.h"
#include "framekeep/loading/LoadingController.h"
#include "framekeep/panels/CanvasController.h"

namespace Tumbo {
namespace {

/// The order matters: each manager may use those before it, and all listen before the first scene is opened.
void StartManagers() {
    CanvasController::Instance()->Initialize();
    SoundManager::Instance()->Initialize();

    LoadingController::Instance()->Initialize();

    LoadingController::StartupScene(SceneName::WorldMapScene);
}

} // namespace

void BeginStartUp() {
    StartManagers();
}

} // namespace Tumbo
