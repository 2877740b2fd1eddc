/*
 * Opens and closes panels through CanvasController in a scene set up for it, and checks order,
 * dimming and blocked input. Panels write their hooks into the same list as the callbacks made by
 * Note, so one comparison shows how the two interleave. Showing and hiding take frames, so tests
 * either settle first or act in mid-animation on purpose. Happened empties the list as it reads
 * it, which makes each check cover only what came after the last.
 */
#include "FrameworkFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Control.h"
#include "engine/ui/HitTest.h"
#include "framekeep/audio/SoundManager.h"
#include "framekeep/panels/UI_Fade.h"
#include "framekeep/utilities/NotImplemented.h"

namespace Tumbo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const Panels::PanelData& kShop = Panels::Menu::Shop;
const Panels::PanelData& kSettings = Panels::Menu::Settings;
const Panels::PanelData& kCredits = Panels::Menu::Credits; // the one without an animator
const Panels::PanelData& kAlert = Panels::Alert::GenericAlert;
const Panels::PanelData& kTopBar = Panels::Menu::TopBar;

// Holds a reference to the fixture's list, so notes from different panels share one order. Each
// note starts with the object's name, which tells apart panels of this one class.
struct NotingPanel : UI_PanelBase {
    explicit NotingPanel(std::vector<std::string>& notes) : notes(notes) {}

    void Note(const std::string& what) { notes.push_back(GetObject().name + " " + what); }
    // A setup handed to this panel must be a Popup::PanelSetup, since its setupData is what gets
    // noted.
    void SetupPanel(const SetupPtr& setup) override { Note(SetupAs<Popup::PanelSetup>(setup)->setupData); }
    void OnShowStarted() override { Note("showing"); }
    void OnShowComplete() override { Note("shown"); }
    void OnHideStarted() override {
        Note("hiding");
        // A panel may stop its own routines as it starts to hide. The hide must still finish,
        // which the tests see from the "hidden" that follows.
        StopAllRoutines();
    }
    void OnHideComplete() override { Note("hidden"); }

    std::vector<std::string>& notes;
};

class CanvasControllerTest : public Testing::FrameworkFixture {
protected:
    CanvasControllerTest() {
        // The templates are kept and run later, when panels are built, so they capture the fixture
        // by pointer and, below, the plain template by value.
        const Template plain = [this](Object& root) {
            root.Add<NotingPanel>(happened);
            root.AddChild("Button").Sized(100, 100).Add<Button>().onClick.Add(Note("tapped"));
        };
        const Template animated = [plain](Object& root) {
            plain(root);
            auto& animator = root.Add<Animator>();
            // Both clips last .3 seconds and raise the event that tells the panel its animation is
            // over.
            for (const char* state : {"Show", "Hide"})
                animator.AddState(state, Clip(.3f).RaiseAtEnd(UI_PanelBase::kAnimationComplete));
        };
        for (const auto& panel : {kShop, kSettings, kAlert})
            RegisterPanel(panel, animated, {SceneName::HubScene});
        RegisterPanel(kCredits, plain, {SceneName::HubScene});
        // The plain base class notes nothing, so the top bar leaves no trace in the list and is
        // checked through OpenPanels.
        RegisterPanelForAllScenes(kTopBar, [](Object& root) { root.Add<UI_PanelBase>(); });

        RegisterPlayScene(SceneName::HubScene, {});
        // Loading the scene builds its panels, so every registration has to come before it.
        Scenes::Load(static_cast<int>(SceneName::HubScene));
        Step();
    }

    // Long enough for one panel to hide and another to show, at .3 seconds each, with the frames
    // between them.
    void Settle() { RunFor(1.5f); }
    void OpenAndSettle(const Panels::PanelData& panel, bool stacking = false) {
        // A failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(CanvasController::OpenPanel(panel, {}, stacking));
        Settle();
        // Drops the notes of the opening, so a test starts from an open panel and an empty list.
        happened.clear();
    }

    // The order is that of opening, with the latest last.
    static std::vector<std::string> OpenPanels() {
        std::vector<std::string> names;
        for (const auto& panel : Controller().ActivePanels())
            names.push_back(panel->GetObject().name);
        return names;
    }
    static float Dimming() { return Controller().GetFadeForLayer(PanelType::Window)->Alpha(); }
    static bool Blocked() { return Controller().interactionBlocker->IsActiveSelf(); }
};

TEST_F(CanvasControllerTest, AWindowDimsTheScreenAndTakesNoTapUntilItHasShownEvenWithTimeStopped) {
    Time::SetScale(0.f);
    CanvasController::OpenPanel(kShop, Note("callback"));
    // This tap falls while the panel is still showing and must leave no note. The same tap after
    // settling gives the single "tapped".
    hand.Tap(kScreenSize / 2.f);
    Settle();
    hand.Tap(kScreenSize / 2.f);
    EXPECT_THAT(Happened(), ElementsAre("Menu_Shop showing", "callback", "Menu_Shop shown", "tapped"));
    EXPECT_FLOAT_EQ(Dimming(), .75f);

    CanvasController::ClosePanel(kShop, Note("callback"));
    // The close has only begun, so the panel still counts as open and cannot be opened again.
    EXPECT_FALSE(CanvasController::OpenPanel(kShop)) << "it is open until it has hidden";
    Settle();
    EXPECT_THAT(Happened(), ElementsAre("Menu_Shop hiding", "Menu_Shop hidden", "callback"));
    EXPECT_EQ(Dimming(), 0.f);
    hand.Tap(kScreenSize / 2.f);
    EXPECT_FALSE(CanvasController::MouseOverUI() || CanvasController::UiOpen());
}

TEST_F(CanvasControllerTest, AnImmediateShowCallsItsHookBeforeTheCallbackAndAForcedHideStillWaits) {
    CanvasController::ForceOpenPanel(kShop, Note("callback"));
    // No frame is stepped: a forced show finishes within the call, and its callback comes after
    // "shown". In an animated show the callback comes before it.
    EXPECT_THAT(Happened(), ElementsAre("Menu_Shop showing", "Menu_Shop shown", "callback"));
    EXPECT_FLOAT_EQ(Dimming(), .75f);
    EXPECT_FALSE(Blocked());

    CanvasController::ForceClosePanel(kShop);
    // A forced close is not finished within its call; the panel leaves the list a few frames
    // later.
    EXPECT_THAT(OpenPanels(), ElementsAre("Menu_Shop"));
    Step(3);
    EXPECT_THAT(OpenPanels(), IsEmpty());
}

TEST_F(CanvasControllerTest, WindowsReplaceEachOtherAndComeBackOffTheStackUnderOneFade) {
    OpenAndSettle(kShop);
    auto setup = std::make_shared<Popup::PanelSetup>();
    setup->setupData = "set up";
    // Stacking is on, so the shop is remembered, hides first and can be returned to.
    CanvasController::OpenPanel(kSettings, setup, {}, true);
    while (CanvasController::IsAnimating()) {
        // The dimming must hold at its full .75 through the whole exchange, with no dip between
        // the windows.
        ASSERT_TRUE(Blocked() && Dimming() == .75f);
        Step();
    }
    EXPECT_THAT(Happened(), ElementsAre("Menu_Shop hiding", "Menu_Shop hidden", "Menu_Settings set up",
                                        "Menu_Settings showing", "Menu_Settings shown"));

    CanvasController::ReturnToPreviousPanel(Note("back"));
    // Doubles as the wait: the dimming is watched for 1.5 seconds, and false means it never fell.
    EXPECT_FALSE(RunUntil([] { return Dimming() < .75f; }, 1.5f));
    EXPECT_THAT(Happened(), ElementsAre("Menu_Settings hiding", "Menu_Settings hidden", "Menu_Shop showing", "back",
                                        "Menu_Shop shown"));

    // The stack is empty now, so this closes the shop and brings nothing back. The call after it
    // finds no window open and drops its callback.
    CanvasController::ReturnToPreviousPanel(Note("back"));
    Settle();
    CanvasController::ReturnToPreviousPanel(Note("nothing to go back from"));
    EXPECT_THAT(Happened(), ElementsAre("Menu_Shop hiding", "Menu_Shop hidden", "back"));
    EXPECT_EQ(Dimming(), 0.f);
}

TEST_F(CanvasControllerTest, UnderAPopupAWindowIsRefusedAndLeavesTheStackButAHudPanelOpens) {
    OpenAndSettle(kShop);
    OpenAndSettle(kSettings, true);
    OpenAndSettle(kAlert);

    // The shop is waiting on the stack under the settings. The refused opening also takes it off
    // the stack.
    EXPECT_FALSE(CanvasController::OpenPanel(kShop, Note("callback")));
    EXPECT_TRUE(Logged("Trying to open a Window while another is open over it: Menu_Shop"));
    EXPECT_TRUE(CanvasController::OpenPanel(kTopBar));
    EXPECT_THAT(OpenPanels(), ElementsAre("Menu_Settings", "Alert_GenericAlert", "Menu_TopBar"));

    // The first return closes the alert although the top bar opened later, and its callback closes
    // the settings. Had the shop stayed on the stack, it would show again here.
    CanvasController::ReturnToPreviousPanel([] { CanvasController::ReturnToPreviousPanel(); });
    Settle();
    EXPECT_THAT(OpenPanels(), ElementsAre("Menu_TopBar"));
}

TEST_F(CanvasControllerTest, RefusalsSayWhyAndOnlyAnAbsentPanelCountsAsMissing) {
    OpenAndSettle(kTopBar);
    OpenAndSettle(kShop);
    EXPECT_FALSE(CanvasController::OpenPanel(kShop));
    EXPECT_FALSE(CanvasController::OpenPanel(kTopBar));
    // Type and name must both match: the settings exist as a window, not as a popup. This is the
    // one refusal that is recorded as a fault.
    EXPECT_FALSE(CanvasController::OpenPanel({PanelType::Popup, kSettings.panelName}));
    EXPECT_FALSE(CanvasController::ClosePanel(kSettings));

    EXPECT_TRUE(Logged("Panel already open Window:Menu_Shop"));
    EXPECT_TRUE(Logged("Could not find panel ForegroundUI:Menu_TopBar"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Could not find panel Popup:Menu_Settings")));
}

TEST_F(CanvasControllerTest, PanelsAreFoundByTheirExactClassAndAnOpenOneFirst) {
    OpenAndSettle(kSettings);
    // Several panels have this class, and the open one is preferred.
    EXPECT_EQ(CanvasController::GetPanel<NotingPanel>()->PanelData(), kSettings);
    // NotingPanel derives from UI_PanelBase, yet does not count as one here; only the top bar has
    // exactly that class.
    EXPECT_EQ(CanvasController::GetPanel<UI_PanelBase>()->PanelData(), kTopBar);
    EXPECT_THROW(CanvasController::OpenPanel<UI_PanelBase>(std::make_shared<Popup::PanelSetup>()), NotImplemented);

    CanvasController::OpenPanel<Popup>();
    // The single call above logs the message twice.
    EXPECT_EQ(CountLogged("Panel is not loaded in current scene! Framekeep.Popup"), 2);
}

// No bank holds the panels' sounds here, so each one that is played is reported by its name.
TEST_F(CanvasControllerTest, OnlyAnAnimatedPanelSoundsAsItShowsAndHides) {
    SoundManager::Instance()->Initialize();
    OpenAndSettle(kCredits);
    // The credits have no animator, so neither showing nor hiding them asks for a sound.
    CanvasController::ClosePanel(kCredits);
    Settle();
    EXPECT_THAT(TakeFaults(), IsEmpty());

    OpenAndSettle(kShop);
    CanvasController::ClosePanel(kShop);
    Settle();
    EXPECT_THAT(TakeFaults(),
                ElementsAre(HasSubstr("sound in this scene: Menu_Open"), HasSubstr("sound in this scene: Menu_Hide")));
}

TEST_F(CanvasControllerTest, ClosingAllGoesFromTheLatestToTheFirstAndSparesTheHud) {
    OpenAndSettle(kShop);
    OpenAndSettle(kCredits, true);
    OpenAndSettle(kTopBar);
    OpenAndSettle(kAlert);

    CanvasController::CloseAllNonUIPanels(Note("done"));
    Settle();
    // The shop lies on the stack under the credits, yet there is no "Menu_Shop showing": closing
    // all does not bring stacked windows back.
    EXPECT_THAT(Happened(), ElementsAre("Alert_GenericAlert hiding", "Alert_GenericAlert hidden", "Menu_Credits hiding",
                                        "Menu_Credits hidden", "done"));
    EXPECT_THAT(OpenPanels(), ElementsAre("Menu_TopBar"));
    EXPECT_EQ(Dimming(), 0.f);
}

TEST_F(CanvasControllerTest, OverlappingShowsAndHidesAllFinishAndLiftTheBlocker) {
    CanvasController::OpenPanel(kShop, Note("opened"));
    Step(3);
    CanvasController::ClosePanel(kShop, [] { CanvasController::OpenPanel(kShop); });
    CanvasController::ClosePanel(kShop, Note("closed again"));
    // One show and two hides of the same panel are under way together.
    EXPECT_EQ(Controller().AnimatingPanelCount(), 3);
    happened.clear();
    Settle();
    // Two closings give one "hidden". The first closing's callback opens the shop again before the
    // second reports back.
    EXPECT_THAT(Happened(), ElementsAre("opened", "Menu_Shop shown", "Menu_Shop hidden", "Menu_Shop showing",
                                        "closed again", "Menu_Shop shown"));
    EXPECT_THAT(OpenPanels(), ElementsAre("Menu_Shop"));
    EXPECT_FALSE(Blocked());

    CanvasController::OpenPanel(kAlert);
    // The shop starts hiding by itself just before everything is told to close, so the closing of
    // all must cope with a panel that goes away meanwhile.
    CanvasController::ClosePanel(kShop);
    CanvasController::CloseAllNonUIPanels(Note("done"));
    Settle();
    EXPECT_EQ(Happened().back(), "done") << "the shop closed by itself while it waited its turn";
    EXPECT_FALSE(Blocked());
}

TEST_F(CanvasControllerTest, TheLoadingSceneClearsEverythingAndTheNextSceneGetsFreshPanels) {
    OpenAndSettle(kShop);
    const auto shop = Controller().TopActivePanel();
    OpenAndSettle(kSettings, true);
    // Left in mid-show, so that the loading scene has a running animation to cut off. Its callback
    // must never come.
    CanvasController::OpenPanel(kAlert, Note("too late"));

    Controller().OnLoadedScene(SceneName::LoadingScene);
    // The handle turns false once its panel is destroyed.
    EXPECT_FALSE(shop || Blocked());
    EXPECT_EQ(Dimming(), 0.f);

    // No template is registered under this path. It is reported as a fault, and the five
    // registered panels are still built.
    SceneResources::Instance()->uiPanels.push_back({"Panels/Unwritten"});
    Controller().OnLoadedScene(SceneName::HubScene);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("MissingPanel")));
    EXPECT_EQ(Controller().InactivePanels().size(), 5U);
    CanvasController::OpenPanel(kCredits);
    // Nothing may come back here: the shop that was stacked before the load is forgotten.
    CanvasController::ReturnToPreviousPanel();
    Settle();
    EXPECT_THAT(OpenPanels(), IsEmpty());
    EXPECT_THAT(Happened(), testing::Not(testing::Contains("too late")));
}

TEST_F(CanvasControllerTest, AFadeThatIsTurnedRoundGoesOnFromWhereItIsAndDropsItsCallback) {
    const auto fade = Controller().GetFadeForLayer(PanelType::Window);
    // On game time the fade can be frozen and resumed through the time scale.
    fade->realTime = false;
    fade->ForceOn();
    fade->Hide(Note("hidden"));
    RunFor(fade->duration / 2);
    const float halfway = Dimming();
    // Half the duration takes the fade from .75 to about .375; the tolerance allows for whole
    // frames.
    EXPECT_NEAR(halfway, .375f, .07f);

    Time::SetScale(0.f);
    fade->Show(Note("shown"));
    Settle();
    // With time stopped the fade has been turned round but has not moved, so the alpha is exactly
    // what it was.
    EXPECT_EQ(Dimming(), halfway);
    Time::SetScale(1.f);
    Settle();
    EXPECT_THAT(Happened(), ElementsAre("shown"));
}

// What looks ready must take a tap, though the callback comes a frame or two later.
TEST_F(CanvasControllerTest, AFadeOnItsWayOutLetsTapsThroughOnceItCanNoLongerBeSeen) {
    const auto fade = Controller().GetFadeForLayer(PanelType::Window);
    fade->realTime = false;
    // A slow fade has frames between .05 and nothing, which the loops below need to stop in.
    fade->duration = 2.f;
    fade->ForceOn();
    fade->Hide(Note("hidden"));
    // While the fade can still be seen it must take the tap. The count of frames keeps a fade that
    // sticks from hanging the test.
    for (int frame = 0; frame < 1000 && Dimming() > .05f; ++frame) {
        ASSERT_NE(HitTest(kScreenSize / 2.f), nullptr);
        Step();
    }
    for (int frame = 0; frame < 1000 && Dimming() > .02f; ++frame)
        Step();
    // Makes sure that the fade is still running, or the missing hit would only show that it had
    // ended.
    ASSERT_GT(Dimming(), 0.f);
    EXPECT_EQ(HitTest(kScreenSize / 2.f), nullptr);
    EXPECT_THAT(Happened(), IsEmpty());
    Settle();
    EXPECT_THAT(Happened(), ElementsAre("hidden"));
    EXPECT_EQ(HitTest(kScreenSize / 2.f), nullptr);
}

} // namespace
} // namespace Tumbo
