#pragma once

#include "framekeep/scenes/SceneResources.h"

namespace Tumbo::inline Framekeep {

/// The base of the one manager that each play scene holds. Instance() is whichever the loaded scene has. One that comes
/// to life before the start-up has run remembers its scene and restarts the game through scene 0.
class SceneManagerBase : public SingletonScene<SceneManagerBase> {
public:
    /// The scene has loaded and has its panels, behind the loading screen. Throws, unless overridden.
    virtual void InitializeScene();
    /// The loading screen has faded away. Throws, unless overridden.
    virtual void EnteredScene();

    void OnLoadedScene(SceneName currentScene);
    void OnEnteredScene(SceneName currentScene);

    SceneName sceneName = SceneName::PreloaderScene;

protected:
    void OnCreate() override;

private:
    bool CheckScene(SceneName currentScene) const;
    void RestartThroughPreloader();
};

/// For a scene's builder: puts its manager on the object that has the scene's resource list.
template <std::derived_from<SceneManagerBase> T>
T& AddSceneManager(Object& scene, SceneName sceneName) {
    const Ref<SceneResources> resources = scene.GetInChildren<SceneResources>();
    T& manager = resources->GetObject().Add<T>();
    manager.sceneName = sceneName;
    return manager;
}

} // namespace Tumbo::inline Framekeep
