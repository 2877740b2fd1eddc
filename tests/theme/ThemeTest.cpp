/*
 * Builds the theme's windows, lists, counters, tabs, flights and characters on one canvas and
 * watches them over simulated time. A test adds its widget, acts on it by a call or through the
 * simulated hand, then lets frames pass with Step or RunFor before it looks. That wait matters,
 * since layout and animation need frames to take effect.
 */
#include "theme/Theme.h"

#include "engine/core/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "support/EngineFixture.h"
#include "support/Gestures.h"

namespace Tumbo::Theme {
namespace {

class ThemeTest : public Testing::EngineFixture {
protected:
    ThemeTest() { MakeCanvas(canvas); }

    /// As the canvas does it: the layer is set after the layout has run, and the panel starts put away.
    Popup& MakePanel(PanelType layer, const std::function<void(Popup&)>& layOut) {
        // The builder lays the panel out before it sets panelType, so a layout that read the layer
        // would see the default. Initialize comes last and gets an inactive object for the closed
        // panel.
        Object& root = canvas.AddChild("Panel", [&](Object& object) {
            auto& panel = object.Add<Popup>();
            layOut(panel);
            panel.panelType = layer;
        });
        root.Get<Popup>()->Initialize(canvas, canvas.AddChild("Closed").Stretched().SetActive(false));
        return *root.Get<Popup>();
    }

    static bool Shows(const Object& object, std::string_view descendant) {
        // The result of the search is used unchecked, so the descendant must exist, even where the
        // answer expected is false.
        return object.FindDescendant(descendant)->IsActiveInHierarchy();
    }

    Object& canvas = Object::Create("Canvas");
    Testing::Gestures hand{*this};
};

TEST_F(ThemeTest, AWindowOpensAndClosesByItsButtonWhileGameTimeStandsStill) {
    // With a time scale of 0, an opening animation that ran on game time would never end, and the
    // callback would never come.
    Time::SetScale(0);
    Ref<UI_Button> close;
    Popup& panel = MakePanel(PanelType::Window, [&](Popup& popup) {
        close = AddWindow(popup, {.onClose = [&popup] { popup.HidePanel(); }}).close;
    });
    // The second round shows that closing leaves the panel fit to be opened again.
    for (int round = 0; round < 2; ++round) {
        bool shown = false;
        panel.ShowPanel([&] { shown = true; });
        // The callback must wait for the opening to finish, not run inside ShowPanel.
        EXPECT_FALSE(shown);
        Step(40);
        ASSERT_TRUE(shown);
        EXPECT_EQ(panel.GetObject().Find("Window")->scale, Vec2(1, 1));

        hand.Tap(close->GetObject());
        Step(40);
        EXPECT_TRUE(panel.IsPutAway());
    }
}

TEST_F(ThemeTest, AWindowGuardsWhatIsBehindItOnlyWhereItsLayerDoesNot) {
    int taps = 0;
    Object& behind = AddRoundButton(canvas, "Behind", "icons/back", [&] { ++taps; }).At(0, -580);
    // The taps add up over both rounds: 0 after the Popup layer, where the tap is stopped, then 1
    // after the Window layer, where it gets through.
    for (const auto& [layer, reached] : {std::pair{PanelType::Popup, 0}, {PanelType::Window, 1}}) {
        Popup& panel = MakePanel(layer, [](Popup& popup) { AddWindow(popup, {}); });
        panel.ShowPanel();
        Step(40);
        hand.Tap(behind);
        EXPECT_EQ(taps, reached);
        // The panel has to be gone at once, or it would still lie over the button in the next
        // round.
        panel.GetObject().DestroyNow();
    }
}

TEST_F(ThemeTest, AWindowFollowsItsContentAndStaysOnTheScreen) {
    // With a spacing of 0, hiding the extra block must take off exactly its own 150, with no gap
    // to account for.
    const Window window = AddWindowFrame(canvas, "Window", {.host = Act::Idle, .spacing = 0});
    AddSpace(window.body, "Fixed", 200);
    Object& extra = AddSpace(window.body, "Extra", 150);
    Step();
    const float withExtra = window.frame.WorldBounds().height;
    extra.SetActive(false);
    Step();
    EXPECT_FLOAT_EQ(window.frame.WorldBounds().height, withExtra - 150);

    AddSpace(window.body, "Huge", 2000);
    Step();
    EXPECT_GE(window.frame.WorldBounds().y, 0);
    // The character on the window counts too: its top must stay on the screen even with 2000 units
    // of content below it.
    EXPECT_LE(window.host->GetObject().WorldBounds().Max().y, kScreenSize.y);
}

TEST_F(ThemeTest, AListShowsItsScrollBarOnlyWhileItOverflows) {
    ScrollView& list = AddList(canvas, "List", 300);
    AddListRow(*list.content, "Row", Plain("One"));
    Step();
    EXPECT_FALSE(Shows(canvas, "Scrollbar"));

    Ref<Object> last;
    for (int i = 0; i < 5; ++i)
        last = AddListRow(*list.content, "Row", Plain("More")).box;
    Step();
    ASSERT_TRUE(Shows(canvas, "Scrollbar"));
    // The rows must make room for the bar once it appears, not run beneath it.
    EXPECT_FALSE(last->WorldBounds().Overlaps(list.scrollbar->GetObject().WorldBounds()));

    hand.TurnWheel(Testing::ScreenCenter(list.GetObject()), -20);
    RunFor(1);
    // The last row's lower edge has come up to the list's lower edge or above it, so the end of
    // the content can be reached.
    EXPECT_GE(last->WorldBounds().y, list.GetObject().WorldBounds().y);
}

TEST_F(ThemeTest, ACounterRollsAndEndsOnItsValueEvenIfHiddenOnTheWay) {
    Counter& gems = AddCounter(canvas, "Gems", "icons/gem");
    gems.RollTo(900);
    RunFor(0.3F);
    // Numbers under 1000 carry no comma, so stoi reads the whole label; from "12,480" it would
    // read just 12.
    EXPECT_THAT(std::stoi(gems.label->Text()), testing::AllOf(testing::Gt(0), testing::Lt(900)));

    gems.RollTo(12480);
    Step();
    gems.GetObject().SetActive(false);
    // Hiding ends the roll at once, with no further frame. A roll begun while hidden, as with 7
    // below, also shows its end value straight away.
    EXPECT_EQ(gems.label->Text(), "12,480");
    gems.RollTo(7);
    EXPECT_EQ(gems.label->Text(), "7");
}

TEST_F(ThemeTest, TabsReportOnlyAChangeOfChoice) {
    Tabs& tabs = AddTabs(canvas, "Tabs", {Plain("A"), Plain("B"), Plain("C")});
    std::vector<int> chosen;
    tabs.onSelected.Add([&](int index) { chosen.push_back(index); });
    // Tab 0 is chosen from the start, so the taps 0, 2, 2, 1 report 2 and 1. Select(3) lies past
    // the last index, 2, and reports nothing.
    for (const std::size_t index : {0U, 2U, 2U, 1U})
        hand.Tap(tabs.buttons[index]->GetObject());
    tabs.Select(3);
    EXPECT_THAT(chosen, testing::ElementsAre(2, 1));
}

TEST_F(ThemeTest, AFlightLandsEachPictureAndIsHarmlessWhenItsTargetGoes) {
    int landed = 0, done = 0;
    // The finishing callback stores the landings so far, so a value of 4 proves that it ran after
    // the last picture had landed.
    const Flight flight{"icons/gem", 4, 72, [&] { ++landed; }, [&] { done = landed; }};
    Object& target = AddSpace(canvas, "Target", 50).At(0, 500);
    Fly(canvas, target, flight);
    RunFor(1.5F);
    EXPECT_EQ(done, 4);

    Fly(canvas, target, flight);
    RunFor(0.2F);
    target.Destroy();
    RunFor(1.5F);
    // The second flight loses its target after 0.2 seconds, so the count stays at the first
    // flight's 4, and no flying object may be left over.
    EXPECT_EQ(landed, 4);
    EXPECT_EQ(Object::FindByName("Flight"), nullptr);
}

// A misspelt bone or picture fails this through the fixture, or leaves a face without eyes.
TEST_F(ThemeTest, BothCharactersKeepOnePairOfEyesAndOneMouthThroughEveryAct) {
    for (const auto add : {AddTumbo, AddGuard}) {
        Character& character = add(canvas, "Character", Act::Idle, 300);
        // TipHat bounds the loop, so an act declared after it would go untested.
        for (int act = 0; act <= static_cast<int>(Act::TipHat); ++act) {
            character.Play(static_cast<Act>(act));
            // Six looks 0.4 seconds apart cover 2.4 seconds of an act, so a face swapped partway
            // through is seen as well.
            for (int look = 0; look < 6; ++look) {
                RunFor(0.4F);
                for (const char* bone : {"Eyes", "Mouth"})
                    ASSERT_THAT(character.GetObject().FindDescendant(bone)->GetAllInChildren<SpriteRenderer>(),
                                testing::SizeIs(1))
                        << bone << " in act " << act;
            }
        }
    }
}

TEST_F(ThemeTest, ACharacterReturnsToWhatItWasDoing) {
    Character& tumbo = AddTumbo(canvas, "Tumbo");
    tumbo.Play(Act::Tea);
    // Play sets the lasting act and Perform a passing one: the teacup is away at 0.5 seconds and
    // back by 2.
    tumbo.Perform(Act::Cheer);
    RunFor(0.5F);
    EXPECT_FALSE(Shows(canvas, "teacup"));
    RunFor(1.5F);
    EXPECT_TRUE(Shows(canvas, "teacup"));

    // Switching the object off and on must not reset the lasting act.
    tumbo.GetObject().SetActive(false).SetActive(true);
    Step(2);
    EXPECT_TRUE(Shows(canvas, "teacup"));
}

} // namespace
} // namespace Tumbo::Theme
