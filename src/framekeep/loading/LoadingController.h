#pragma once

#include "framekeep/scenes/SceneName.h"
#include "framekeep/singletons/Singletons.h"

#include <functional>

namespace Tumbo {
class Slider;
}

namespace Tumbo::inline Framekeep {

class LoadingControllerTumbo;
class SplashScreenSelector;
class UI_Fade;

/// What the loading screen needs of the component that shows a sponsor on it.
class LoadingSponsor : public Component {
public:
    virtual void LoadCommonSponsor() = 0;
};

/// Performs every change of scene, through the loading scene and behind the loading screen, and lasts for the run.
/// Listeners hear that a play scene has *loaded* while it is still covered, and that it has been *entered* once the
/// screen has faded away. It runs on real time, so that a paused level can be left. A second request is not refused.
class LoadingController : public SingletonLoad<LoadingController> {
public:
    using SceneCallback = std::function<void(SceneName)>;
    static constexpr int kNoOverride = -1;

    /// `onEnteredScene` runs once, after the lasting listeners. `forceEnableUI` puts the screen up without a fade.
    /// `goingBack` says that the target came off the scene history, so the scene being left is not added to it.
    static void LoadScene(SceneName sceneName, SceneCallback onEnteredScene = {}, bool forceEnableUI = false,
                          bool goingBack = false);
    /// The first change, straight from scene 0.
    static void StartupScene(SceneName sceneName);

    static SceneName CurrentScene();
    /// The scene that the latest change left.
    static SceneName LastSceneOpen();
    /// The scene to open in place of the next map, area, hub or tea table, or kNoOverride.
    static int OverrideScene();
    static void SetOverrideScene(int sceneIndex);
    /// From a request until the player has entered its scene.
    static bool IsChangingScene() { return HasInstance() && Instance()->changingScene; }

    // These take what Event::Add and Event::Remove take.
    static HandlerId AddOnLoadedSceneCallback(auto... handler) { return onLoadedScene->Add(handler...); }
    static void RemoveOnLoadedSceneCallback(auto... handler) { onLoadedScene->Remove(handler...); }
    static HandlerId AddPeristentOnEnteredSceneCallback(auto... handler) {
        return persistentOnEnteredScene->Add(handler...);
    }
    static void RemovePersistentOnEnteredSceneCallback(auto... handler) {
        persistentOnEnteredScene->Remove(handler...);
    }

    void Initialize();

    Ref<UI_Fade> fade;
    Ref<Object> loadingScene; // the root of the loading screen
    Ref<Object> splashSceneBG, splashSceneFG;
    Ref<Slider> loadSlider;
    Ref<LoadingSponsor> sponsor; // may be absent
    float minimumLoadDuration = .5f;
    /// From the start of a loading routine until its scene has loaded.
    bool isLoadingScene = false;

protected:
    void OnEnable() override;
    void OnStart() override { Initialize(); }
    void OnDisable() override;

private:
    void BeginChange(SceneName sceneName, bool forceEnableUI);
    void ShowLoadingScreen();
    bool SplashIsPending() const;
    static SceneName Depart(SceneName target);
    Routine LoadingRoutine(SceneName sceneName);
    Routine StartupRoutine(SceneName sceneName);
    void CloseLoadingScreen();
    void EnterScene();
    void OnSceneLoaded(int sceneIndex);
    void OnLowMemory();

    static inline PerRun<Event<SceneName>> onLoadedScene;
    static inline PerRun<Event<SceneName>> persistentOnEnteredScene;
    static inline PerRun<Event<SceneName>> oneShotOnEnteredScene;

    Ref<LoadingControllerTumbo> tumboLoader;
    Ref<SplashScreenSelector> splashSelector;
    bool isInit = false;
    bool changingScene = false;
};

} // namespace Tumbo::inline Framekeep
