/*
 * Drives scene changes from start to arrival and checks which notifications come, and in which
 * order. The fixture registers a start scene, a scene in between and managed play scenes whose
 * builders write notes; a test asks the controller for a scene, steps until the change is over and
 * compares the notes. The controller and the trail of scenes are singletons, which the start
 * scene's callback initializes before the first load. The last tests cover smaller parts: the
 * low-memory alert, a character loader, splash pictures and a loading ring.
 */
#include "FrameworkFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "framekeep/loading/LoadingControllerTumbo.h"
#include "framekeep/loading/SplashScreen.h"
#include "framekeep/panels/UI_Fade.h"
#include "framekeep/scenes/GameManagerBase.h"
#include "framekeep/scenes/PreloaderScene.h"
#include "framekeep/widgets/BackButton.h"

namespace Tumbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum SceneName;

struct TrailKeeper : GameManagerBase<TrailKeeper> {
    void OnLoadedLevel(SceneName scene) override { LoadSceneDefault(scene); }
    void OnEnteredLevel(SceneName scene) override { EnterSceneDefault(scene); }
    void OpenScene(SceneName scene) override { trail.push_back(scene); }
    // Needs a trail with something in it, as back() on an empty vector is undefined. The entry is
    // read and not removed.
    SceneName GetPreviousScene() override { return trail.back(); }

    std::vector<SceneName> trail;
};

struct NotingManager : SceneManagerBase {
    void InitializeScene() override { onLoaded(); }
    void EnteredScene() override { onEntered(); }

    // Set by the scene's builder once the manager has been added, so both must be filled before
    // the load calls InitializeScene.
    Action onLoaded, onEntered;
};

void BuildLoadingController(Object& root) {
    MakeCanvas(root);
    auto& controller = root.Add<LoadingController>();
    Object& screen = root.AddChild("Screen");
    // One object serves as the screen and as both splash pictures, so the tests can watch a single
    // active flag.
    controller.loadingScene = controller.splashSceneBG = controller.splashSceneFG = screen;
    controller.loadSlider = screen.Add<Slider>();
    controller.fade = AddImage(root, "Fade", Color::Black()).GetObject().Add<UI_Fade>();
    // The fade must not depend on game time: a load may start while the time scale is 0.
    controller.fade->realTime = true;
}

// Runs as the start scene's callback. Both singletons are set up before StartupScene, which begins
// the first change and leads to WorldMapScene unless an override sends it elsewhere.
void StartUp() {
    TrailKeeper::Instance()->Initialize();
    LoadingController::Instance()->Initialize();
    LoadingController::StartupScene(WorldMapScene);
}

class SceneLoadingTest : public Testing::FrameworkFixture {
protected:
    SceneLoadingTest() {
        LoadingController::RegisterTemplate(BuildLoadingController);
        RegisterPanelForAllScenes(Panels::Alert::LowMemory, [](Object& root) { root.Add<Popup>(); });
        Scenes::Register(0, "Start", [](Object& scene) { scene.Add<Framekeep::PreloaderScene>(StartUp); });
        Scenes::Register(1, "Between", [this](Object&) { Note("between")(); });
        for (const SceneName name : {GameScene, WorldMapScene, HubScene})
            RegisterManagedScene(name, name);
    }

    void RegisterManagedScene(SceneName name, SceneName managerName) {
        // The names are copied into the builder because it runs at a later load, when this call's
        // parameters are gone. A managerName other than name makes a manager that claims the wrong
        // scene.
        RegisterPlayScene(name, {[=, this](Object& scene) {
                              auto& manager = AddSceneManager<NotingManager>(scene, managerName);
                              manager.onLoaded = Note("loaded " + EnumName(name));
                              manager.onEntered = Note("entered " + EnumName(name));
                          }});
    }

    void StartIn(SceneName scene = SceneName::PreloaderScene) {
        Scenes::Load(static_cast<int>(scene));
        // Gives the start scene time to begin the change; without these steps Arrive could see no
        // change under way and return at once.
        Step(2);
        Arrive();
    }
    void Arrive() {
        // A failed ASSERT leaves just this helper, so the calling test still runs on.
        ASSERT_TRUE(RunUntil([] { return !LoadingController::IsChangingScene(); }, 5.f));
    }
    void GoTo(SceneName scene) {
        LoadingController::LoadScene(scene);
        Arrive();
    }
    static LoadingController& Loading() { return *LoadingController::Instance(); }
};

TEST_F(SceneLoadingTest, AChangeGoesThroughTheLoadingSceneAndTellsEveryoneInOrder) {
    StartIn();
    EXPECT_THAT(Happened(), ElementsAre("loaded WorldMapScene", "entered WorldMapScene"));
    EXPECT_GT(Time::RealNow(), 1.f);

    LoadingController::LoadScene(HubScene, [this](SceneName scene) { Note("once " + EnumName(scene))(); });
    ASSERT_TRUE(RunUntil([] { return Loading().isLoadingScene; }));
    const float began = Time::RealNow();
    ASSERT_TRUE(RunUntil([] { return Loading().fade->Alpha() > 0.f; }));
    EXPECT_NEAR(Time::RealNow() - began, .5f, .05f);
    EXPECT_TRUE(Loading().loadingScene->IsActiveSelf());
    EXPECT_EQ(Loading().loadSlider->Value(), 1.f);
    EXPECT_THAT(Happened(), ElementsAre("between", "loaded HubScene"));
    Arrive();
    EXPECT_THAT(Happened(), ElementsAre("entered HubScene", "once HubScene"));
    EXPECT_FALSE(Loading().loadingScene->IsActiveSelf());

    // The change to HubScene put the scene being left, WorldMapScene, on the trail, and the button
    // goes back to that entry.
    Spawn<BackButton>().ButtonBackClicked();
    Arrive();
    EXPECT_THAT(Happened(), ElementsAre("between", "loaded WorldMapScene", "entered WorldMapScene"));
    EXPECT_THAT(TrailKeeper::Instance()->trail, ElementsAre(WorldMapScene)) << "going back adds nothing";
    EXPECT_EQ(LoadingController::LastSceneOpen(), HubScene);
}

TEST_F(SceneLoadingTest, APausedSceneCanBeLeft) {
    StartIn();
    Time::SetScale(0.f);
    LoadingController::LoadScene(HubScene, {}, true);
    // No step has run yet, so the screen has to come up within LoadScene itself.
    EXPECT_TRUE(Loading().loadingScene->IsActiveSelf());
    Arrive();
    EXPECT_EQ(LoadingController::CurrentScene(), HubScene);
    EXPECT_EQ(Time::Scale(), 1.f);
}

TEST_F(SceneLoadingTest, AStartInAnotherSceneGoesThroughSceneZeroAndComesBack) {
    StartIn(HubScene);
    EXPECT_THAT(Happened(), ElementsAre("loaded HubScene", "entered HubScene"));
    EXPECT_EQ(LoadingController::OverrideScene(), -1);
}

TEST_F(SceneLoadingTest, AnOverrideWaitsForATargetBeyondTheGameSceneAndMustNameAScene) {
    LoadingController::SetOverrideScene(99);
    StartIn();
    EXPECT_EQ(LoadingController::CurrentScene(), WorldMapScene);

    // The target GameScene leaves the override waiting; WorldMapScene then sets it off, and
    // HubScene is loaded instead.
    LoadingController::SetOverrideScene(static_cast<int>(HubScene));
    GoTo(GameScene);
    EXPECT_EQ(LoadingController::CurrentScene(), GameScene);
    GoTo(WorldMapScene);
    EXPECT_EQ(LoadingController::CurrentScene(), HubScene);
}

TEST_F(SceneLoadingTest, AMisplacedOrAbsentManagerIsReportedAndNotTold) {
    RegisterManagedScene(HubScene, AreaScene);
    RegisterPlayScene(TeaTable, {});
    StartIn();
    happened.clear();
    GoTo(HubScene);
    GoTo(TeaTable);
    EXPECT_THAT(Happened(), ElementsAre("between", "between"));
    // Two reports for one visit match the two calls that a proper manager gets, for loading and
    // for entering.
    EXPECT_EQ(CountLogged("SceneResources_HubScene is in incorrect scene! HubScene != AreaScene"), 2);
    EXPECT_EQ(CountLogged("Could not find a SceneManager for scene: TeaTable"), 2);
}

TEST_F(SceneLoadingTest, LowMemoryOpensItsAlertExceptDuringALoad) {
    Scenes::Load(0);
    // One step is enough to begin the startup but not to finish it, so the warning falls within
    // the load.
    Step();
    Application::LowMemory()();
    EXPECT_TRUE(Logged("LOW MEMORY WARNING RECIEVED DURING SCENELOAD."));
    Arrive();
    Application::LowMemory()();
    EXPECT_TRUE(Controller().IsOpen(Panels::Alert::LowMemory));
}

TEST_F(SceneLoadingTest, ACharacterThatIsDismissedBeforeItComesNeverComes) {
    Templates::Register("Character", [this](Object&) { Note("built")(); });
    auto& loader = Spawn<LoadingControllerTumbo>();
    loader.resourcePath = "Character";
    loader.BuildTumbo();
    loader.DestroyTumbo();
    Step(3);
    EXPECT_THAT(Happened(), IsEmpty());
}

TEST_F(SceneLoadingTest, ASplashIsAMatchingPairOrNothing) {
    Object& screen = AddElement();
    auto& selector = screen.Add<SplashScreenSelector>();
    selector.resourcePath = "splash";
    selector.splashBG = AddRawImage(screen, "Back");
    selector.splashFG = AddRawImage(screen, "Front");
    selector.backgrounds = {"ring", "ring_track"};
    selector.SelectSplashScreen();
    Step();
    EXPECT_FALSE(selector.splashBG->texture);
    EXPECT_TRUE(Logged("Element MUST have an equal number of backgrounds and foregrounds!"));

    selector.foregrounds = selector.backgrounds;
    for (int round = 0; round < 8; ++round) {
        selector.SelectSplashScreen();
        EXPECT_TRUE(selector.splashBG->texture && selector.splashBG->texture == selector.splashFG->texture);
    }
}

TEST_F(SceneLoadingTest, TheRingFillsClockwiseAndEmptiesTheOtherWay) {
    auto& ring = Spawn<Image>();
    ring.GetObject().Add<Loader>();
    RunFor(.5f);
    EXPECT_NEAR(ring.fillAmount, .5f, .05f);
    EXPECT_EQ(ring.fill, Image::Fill::Clockwise);
    // This makes 1.25 seconds in all: the ring was full after 1 and then emptied for .25, which
    // leaves .75.
    RunFor(.75f);
    EXPECT_NEAR(ring.fillAmount, .75f, .08f);
    EXPECT_EQ(ring.fill, Image::Fill::CounterClockwise);
}

} // namespace
} // namespace Tumbo
