#include "framekeep/loading/LoadingController.h"

#include "engine/core/Application.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "framekeep/audio/SoundManager.h"
#include "framekeep/data/PersistentData.h"
#include "framekeep/loading/LoadingControllerTumbo.h"
#include "framekeep/loading/SplashScreen.h"
#include "framekeep/panels/CanvasController.h"
#include "framekeep/panels/UI_Fade.h"
#include "framekeep/scenes/SceneHistory.h"
#include "framekeep/scenes/SceneResources.h"

namespace Tumbo::inline Framekeep {
namespace {

constexpr float kSplashSeconds = 1.f;

const PersistentData<int> lastScene("LoadingController:LastSceneOpen", static_cast<int>(SceneName::WorldMapScene));
const PersistentData<int> overrideScene("LoadingController:OverrideSceneOpen", LoadingController::kNoOverride);

SceneLoad LoadAsync(SceneName scene) {
    return Scenes::LoadAsync(static_cast<int>(scene));
}

} // namespace

void LoadingController::LoadScene(SceneName sceneName, SceneCallback onEnteredScene, bool forceEnableUI,
                                  bool goingBack) {
    LoadingController& self = *Instance();
    Application::ReleaseUnusedAssets()();
    if (self.sponsor)
        self.sponsor->LoadCommonSponsor();
    if (SceneHistory* history = SceneHistory::Find(); history && !goingBack)
        history->OpenScene(CurrentScene());
    if (self.splashSelector)
        self.splashSelector->SelectSplashScreen();
    self.loadSlider->SetValue(0.f);
    oneShotOnEnteredScene->Add(std::move(onEnteredScene));
    self.BeginChange(sceneName, forceEnableUI);
}

void LoadingController::StartupScene(SceneName sceneName) {
    LoadingController& self = *Instance();
    self.StartRoutine(self.StartupRoutine(sceneName));
}

SceneName LoadingController::CurrentScene() {
    return static_cast<SceneName>(Scenes::ActiveIndex());
}

SceneName LoadingController::LastSceneOpen() {
    return static_cast<SceneName>(lastScene.Value());
}

int LoadingController::OverrideScene() {
    return overrideScene.Value();
}

void LoadingController::SetOverrideScene(int sceneIndex) {
    overrideScene.SetValue(sceneIndex);
}

void LoadingController::Initialize() {
    if (std::exchange(isInit, true))
        return;
    splashSelector = GetObject().Get<SplashScreenSelector>();
    loadingScene->SetActive(false);
    tumboLoader = GetObject().Get<LoadingControllerTumbo>();
}

void LoadingController::OnEnable() {
    Scenes::Loaded().Add(this, &LoadingController::OnSceneLoaded);
    Application::LowMemory().Add(this, &LoadingController::OnLowMemory);
}

void LoadingController::OnDisable() {
    Scenes::Loaded().RemoveAll(this);
    Application::LowMemory().RemoveAll(this);
}

void LoadingController::BeginChange(SceneName sceneName, bool forceEnableUI) {
    changingScene = true;
    const auto uncoverAndLoad = [this, sceneName] {
        ShowLoadingScreen();
        fade->Hide([this, sceneName] { StartRoutine(LoadingRoutine(sceneName)); });
    };
    if (forceEnableUI) {
        fade->ForceOn();
        uncoverAndLoad();
    } else {
        fade->Show(uncoverAndLoad);
    }
}

void LoadingController::ShowLoadingScreen() {
    loadingScene->SetActive(true);
    if (tumboLoader)
        tumboLoader->BuildTumbo();
}

/// The screen's time on show counts from when there is something to see, or a slow machine would only flash it.
bool LoadingController::SplashIsPending() const {
    return splashSelector && !splashSelector->IsReady();
}

/// Notes the scene being left, and answers where the player is really going.
SceneName LoadingController::Depart(SceneName target) {
    lastScene.SetValue(Scenes::ActiveIndex());
    if (target < SceneName::WorldMapScene || OverrideScene() < 0)
        return target;
    const auto wanted = static_cast<SceneName>(OverrideScene());
    SetOverrideScene(kNoOverride);
    // The number comes from a file, and any other would leave the player with nothing on the screen.
    return IsPlayScene(wanted) && wanted <= SceneName::TeaTable ? wanted : target;
}

Routine LoadingController::LoadingRoutine(SceneName sceneName) {
    isLoadingScene = true;
    const SceneName target = Depart(sceneName);
    while (SplashIsPending())
        co_yield NextFrame{};
    const double startTime = Time::PreciseRealNow();

    // By way of the empty scene, so that the old one's pictures can go before the new one's come.
    SceneLoad load = LoadAsync(SceneName::LoadingScene);
    co_yield load;

    load = LoadAsync(target);
    while (!load.IsDone()) {
        loadSlider->SetValue(load.Progress());
        co_yield NextFrame{};
    }
    loadSlider->SetValue(1.f);

    isLoadingScene = false;
    while (minimumLoadDuration > Time::PreciseRealNow() - startTime)
        co_yield NextFrame{};
    fade->Show([this] { CloseLoadingScreen(); });
}

Routine LoadingController::StartupRoutine(SceneName sceneName) {
    changingScene = true;
    isLoadingScene = true;
    ShowLoadingScreen();
    splashSceneBG->SetActive(true);
    splashSceneFG->SetActive(true);
    const SceneName target = Depart(sceneName);
    fade->ForceOff();
    while (SplashIsPending())
        co_yield NextFrame{};
    // Looked up now, they are made on the picture workers during the splash; held until the scene holds them itself.
    std::vector<Texture> madeAhead;
    for (const std::string& path : SceneResources::ListFor(target).slowPictures)
        madeAhead.push_back(Texture::Find(path));
    co_yield RealSeconds{kSplashSeconds};

    SceneLoad load = LoadAsync(target);
    co_yield load;
    fade->Show([this] { CloseLoadingScreen(); });
    isLoadingScene = false;
}

void LoadingController::CloseLoadingScreen() {
    loadingScene->SetActive(false);
    if (tumboLoader)
        tumboLoader->DestroyTumbo();
    fade->Hide([this] { EnterScene(); });
    if (splashSelector)
        splashSelector->RemoveSplash();
}

void LoadingController::EnterScene() {
    changingScene = false;
    // Taken first: a listener may ask for the next scene, with a callback that is not for this one.
    const auto oneShots = std::exchange(*oneShotOnEnteredScene, {});
    (*persistentOnEnteredScene)(CurrentScene());
    oneShots(CurrentScene());
}

void LoadingController::OnSceneLoaded(int sceneIndex) {
    const auto scene = static_cast<SceneName>(sceneIndex);
    CanvasController::Instance()->OnLoadedScene(scene);
    // A timed level that is left from one of its windows is left paused.
    Time::SetScale(1.f);
    SoundManager::Instance()->OnLoadedScene(scene);
    if (!IsPlayScene(scene))
        return;
    (*onLoadedScene)(scene);
    Application::ReleaseUnusedAssets()();
}

void LoadingController::OnLowMemory() {
    if (isLoadingScene)
        Log::Warning("LOW MEMORY WARNING RECIEVED DURING SCENELOAD.");
    else
        CanvasController::OpenPanel(Panels::Alert::LowMemory, {}, true);
}

} // namespace Tumbo::inline Framekeep
