/*
 * Answers a scene manager's load and entry calls by running its virtual hooks, but only when the
 * scene named by the caller equals the manager's own sceneName. A manager created before the
 * preloader has initialized takes another path: it records the active scene as the override,
 * clears away the objects around it and loads scene 0, unless that is already the current scene.
 */
#include "framekeep/scenes/SceneManagerBase.h"

#include "engine/core/Scenes.h"
#include "framekeep/loading/LoadingController.h"
#include "framekeep/scenes/PreloaderScene.h"
#include "framekeep/utilities/NotImplemented.h"

namespace Tumbo::inline Framekeep {

void SceneManagerBase::InitializeScene() {
    throw NotImplemented("InitializeScene");
}

void SceneManagerBase::EnteredScene() {
    throw NotImplemented("EnteredScene");
}

void SceneManagerBase::OnLoadedScene(SceneName currentScene) {
    if (CheckScene(currentScene))
        InitializeScene();
}

void SceneManagerBase::OnEnteredScene(SceneName currentScene) {
    if (CheckScene(currentScene))
        EnteredScene();
}

void SceneManagerBase::OnCreate() {
    SingletonScene::OnCreate();
    if (!*PreloaderScene::isInitialized)
        RestartThroughPreloader();
}

bool SceneManagerBase::CheckScene(SceneName currentScene) const {
    if (currentScene != sceneName)
        Log::Error("{} is in incorrect scene! {} != {}", GetObject().name, EnumName(currentScene), EnumName(sceneName));
    return currentScene == sceneName;
}

void SceneManagerBase::RestartThroughPreloader() {
    // Recorded ahead of the load, since the index must be that of the scene being left.
    LoadingController::SetOverrideScene(Scenes::ActiveIndex());

    // Deactivated as well, so that nothing starts without the managers that it needs.
    const Object& own = GetObject();
    // Climbs from this object to the root, sparing each child that holds this one. Iterating over
    // a copy keeps the loop valid if destruction changes the list.
    for (const Object* holder = &own; holder; holder = holder->Parent())
        for (Object* child : std::vector(holder->Children()))
            if (!own.IsWithin(*child))
                child->SetActive(false).Destroy();

    if (LoadingController::CurrentScene() != SceneName::PreloaderScene)
        Scenes::Load(static_cast<int>(SceneName::PreloaderScene));
}

} // namespace Tumbo::inline Framekeep
