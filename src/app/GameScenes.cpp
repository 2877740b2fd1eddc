/*
 * Ties each scene's number and name to the functions that build its objects. The preloader and the
 * empty scene in between are registered directly, while the scenes for play go through
 * RegisterPlayScene with a list of builders.
 */
#include "app/GameScenes.h"

#include "app/LoadingScreen.h"
#include "app/StartUp.h"
#include "engine/core/Scenes.h"
#include "framekeep/scenes/PreloaderScene.h"
#include "framekeep/scenes/SceneResources.h"
#include "game/GameScene.h"
#include "meta/hub/HubSceneManager.h"
#include "meta/maps/Maps.h"
#include "tea_table/TeaTableScene.h"
#include "tools/Tools.h"

namespace Tumbo {
namespace {

void Register(SceneName scene, Template build) {
    // The enumerator's value is the scene's number in the engine, so reordering SceneName
    // renumbers the scenes.
    Scenes::Register(static_cast<int>(scene), EnumName(scene), std::move(build));
}

void BuildPreloader(Object& scene) {
    scene.AddChild("StartUpDisplay", BuildStartUpDisplay);
    // BeginStartUp is handed over as a callback, not called here.
    scene.AddChild("Preloader").Add<PreloaderScene>(BeginStartUp);
}

/// Empty on purpose: it stands between two scenes, behind the loading screen.
void BuildIntermediate(Object& /*scene*/) {}

} // namespace

void RegisterScenes() {
    Register(SceneName::PreloaderScene, BuildPreloader);
    Register(SceneName::LoadingScene, BuildIntermediate);

    RegisterPlayScene(SceneName::GameScene, {BuildGameScene, AddLevelEditor});

    RegisterPlayScene(SceneName::WorldMapScene, {BuildWorldMapScene});

    RegisterPlayScene(SceneName::AreaScene, {BuildAreaScene});

    RegisterPlayScene(SceneName::HubScene, {BuildHubScene});

    RegisterPlayScene(SceneName::TeaTable, {BuildTeaTableScene});
}

} // namespace Tumbo
