/*
 * Pins down how objects, templates, scenes and events behave, mostly by the exact order in which
 * hooks run. Probes made through the fixture write their hooks into one shared list; a test
 * advances frames with Step, then compares and empties the list with Take, so calls left from the
 * set-up have to be taken first. Actions hung on a probe run inside its hook, which lets a test
 * destroy, enable or throw in the middle of a frame. The tests of placement, child lists and
 * events compare values instead.
 */
#include "engine/core/Scenes.h"
#include "engine/core/Templates.h"
#include "support/EngineFixture.h"

namespace Tumbo::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

/// Records its hooks as "object.hook", and runs whatever a test hangs on them.
struct Probe : Component {
    explicit Probe(Calls& calls) : calls(calls) {}

    // Writes the entry before running the action, so what the action sets off is listed after the
    // hook that caused it.
    void Note(const std::string& hook) {
        calls.push_back(GetObject().name + "." + hook);
        // Looked up first, because on[hook] alone would add an empty action for a hook that has
        // none.
        if (on.contains(hook))
            on[hook]();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationQuit() override { Note("quit"); }

    Calls& calls;
    std::map<std::string, Action> on;
};

struct ObjectTest : EngineFixture {
    // Adding the probe to an active object runs its create and enable before this returns; start
    // waits for the next frame.
    Probe& NewProbe(const char* name, Object* parent = nullptr) {
        return Object::Create(name, parent).Add<Probe>(calls);
    }
    // Empties the list in place, since the probes hold references to it.
    Calls Take() { return std::exchange(calls, {}); }

    Calls calls;
};

TEST_F(ObjectTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    const Ref probe = NewProbe("a");
    EXPECT_THAT(Take(), ElementsAre("a.create", "a.enable"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("a.start", "a.update"));

    // Destroy only schedules: the probe still gets this frame's update, and its disable and
    // destroy follow. After that the Ref tests false, and going through it throws.
    probe->GetObject().Destroy();
    EXPECT_TRUE(probe);
    Step();
    EXPECT_THAT(Take(), ElementsAre("a.update", "a.disable", "a.destroy"));
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->SetEnabled(true), std::logic_error);
}

// Updates go in the order of creation to what is enabled and active, also to one enabled during another's update.
TEST_F(ObjectTest, UpdatesFollowWhatIsEnabledAndActiveInTheOrderOfCreation) {
    Probe& a = NewProbe("a");
    Probe& b = NewProbe("b");
    Probe& c = NewProbe("c");
    Step();
    Take();
    b.SetEnabled(false);
    c.GetObject().SetActive(false);
    Step();
    // Both disable hooks ran at once, when the switch was made, and so come before the frame's
    // updates.
    EXPECT_THAT(Take(), ElementsAre("b.disable", "c.disable", "a.update"));
    a.on["update"] = [&] { b.SetEnabled(true); };
    Step();
    EXPECT_THAT(Take(), ElementsAre("a.update", "b.enable", "b.update"));
    a.on.clear();
    c.GetObject().SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("c.enable", "a.update", "b.update", "c.update"));
}

// The world stops calling a hook that a class leaves to Component, so each class must go on getting those it has, also
// through a base of its own, and after it was disabled and enabled again.
TEST_F(ObjectTest, EachClassGoesOnGettingTheUpdatesThatItHas) {
    struct LateOnly : Component {
        explicit LateOnly(Calls& calls) : calls(calls) {}
        void LateUpdate() override { calls.push_back("late"); }
        Calls& calls;
    };
    struct Extended : Probe {
        using Probe::Probe;
        void Update() override {
            Probe::Update();
            calls.push_back("more");
        }
    };
    Object& object = Object::Create("a");
    auto& late = object.Add<LateOnly>(calls);
    auto& extended = object.Add<Extended>(calls);
    Step();
    Take();
    // The first round checks the classes as created, the next two after both were switched off and
    // on. LateOnly was added first yet is listed last, because the updates run ahead of the late
    // updates.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Step();
        Step();
        EXPECT_THAT(Take(), ElementsAre("a.update", "more", "late", "a.update", "more", "late"));
        late.SetEnabled(false);
        extended.SetEnabled(false);
        Step();
        late.SetEnabled(true);
        extended.SetEnabled(true);
        Take();
    }
}

// A scene holds thousands of components, most of them with no update, which the world passes over in rows: those that
// have one get it wherever they lie in the row, in the order of creation, also one enabled by an earlier one's update.
TEST_F(ObjectTest, UpdatesReachTheFewThatHaveOneAmongManyThatHaveNone) {
    struct Quiet : Component {};
    std::map<int, Probe*> probes;
    // Those with an update are the first, the last, two side by side, and others behind gaps, such
    // as the 13 quiet ones between 17 and 31.
    for (int i = 0; i < 40; ++i)
        if (i == 0 || i == 7 || i == 8 || i == 17 || i == 31 || i == 39)
            probes[i] = &NewProbe(std::to_string(i).c_str());
        else
            Object::Create("quiet").Add<Quiet>();
    Step();
    Take();
    probes[31]->SetEnabled(false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("31.disable", "0.update", "7.update", "8.update", "17.update", "39.update"));
    probes[0]->on["update"] = [&] { probes[31]->SetEnabled(true); };
    Step();
    EXPECT_THAT(Take(),
                ElementsAre("0.update", "31.enable", "7.update", "8.update", "17.update", "31.update", "39.update"));
}

TEST_F(ObjectTest, ATemplateIsWiredBeforeAnyHookAndAnInactiveCopyWaits) {
    // The builder runs to its end before the hooks of what it added, so a create hook can rely on
    // the whole tree being there. The copy takes its name from the last part of the path.
    Templates::Register("Things/Box", [&](Object& box) {
        box.Add<Probe>(calls);
        box.AddChild("lid").SetActive(false).Add<Probe>(calls);
        calls.emplace_back("wired");
    });
    const Object* box = Templates::Instantiate("Things/Box");
    EXPECT_THAT(Take(), ElementsAre("wired", "Box.create", "Box.enable"));
    // Even the lid's create was held back while it was inactive.
    box->Find("lid")->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("lid.create", "lid.enable"));

    EXPECT_EQ(Templates::Instantiate("Things/None"), nullptr);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Things/None")));
}

TEST_F(ObjectTest, AComponentMayDestroyItselfAndItsParentInItsOwnHook) {
    Object& parent = Object::Create("parent");
    Probe& first = NewProbe("a", &parent);
    NewProbe("b", &parent);
    // Destroys its own object and then the parent from inside update. Their hooks run at once, b
    // loses the update it was due, and the last Note shows that the probe and its object's name
    // can still be read until the hook returns.
    first.on["update"] = [&] {
        first.GetObject().DestroyNow();
        parent.DestroyNow();
        first.Note("still here");
    };
    // Destroying again during the destruction has to do nothing, or disable and destroy would be
    // listed twice.
    first.on["destroy"] = [&] { first.GetObject().DestroyNow(); };
    Take();
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("a.start", "b.start", "a.update", "a.disable", "a.destroy", "b.disable",
                                    "b.destroy", "a.still here"));
    EXPECT_THAT(Object::Roots(), IsEmpty());
}

TEST_F(ObjectTest, AThrowingHookEndsOnlyThatCall) {
    NewProbe("a").on["update"] = [] { throw std::runtime_error("boom"); };
    NewProbe("b");
    Step();
    // The exception has become a fault with its message, and the frame went on to b.
    EXPECT_EQ(calls.back(), "b.update");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("boom")));
}

TEST_F(ObjectTest, ASceneLoadDisablesEverythingBeforeDestroyingAnythingAndSparesWhatIsKept) {
    Scenes::Register(3, "Next", [&](Object& scene) { scene.Add<Probe>(calls); });
    Scenes::Loaded().Add([&](int index) { calls.push_back("loaded " + std::to_string(index)); });
    Object& old = NewProbe("a").GetObject();
    NewProbe("b");
    // A child of an object that goes with the old scene: keeping it must also save it from its
    // parent's destruction.
    const Ref kept = old.AddChild("kept");
    kept->KeepAcrossScenes();
    int jobs = 1;
    // The load is not done until this count is 0, even though the new scene is already in place
    // and updating.
    Scenes::WaitForBackgroundWork([&] { return jobs; });

    const SceneLoad load = Scenes::LoadAsync(3);
    Take();
    // One step swaps the scenes and runs the new one's first frame. The swap comes before the
    // starts, so a and b go without ever having started.
    Step();
    EXPECT_THAT(Take(), ElementsAre("a.disable", "b.disable", "a.destroy", "b.destroy", "Next.create", "Next.enable",
                                    "loaded 3", "Next.start", "Next.update"));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(load.IsDone());
    jobs = 0;
    Step();
    EXPECT_TRUE(load.IsDone());
}

TEST_F(ObjectTest, AtQuitTheSceneGoesWhileTheManagersAreStillAlive) {
    // Created first, yet destroyed last: quit goes to both in the order of creation, then the
    // scene's object is taken down, and the kept one after it.
    NewProbe("manager").GetObject().KeepAcrossScenes();
    NewProbe("scene");
    Take();
    Shutdown();
    EXPECT_THAT(Take(), ElementsAre("manager.quit", "scene.quit", "scene.disable", "scene.destroy", "manager.disable",
                                    "manager.destroy"));
}

TEST_F(ObjectTest, AnchorsPlaceAndSizeAChildWithinItsParent) {
    Object& screen = Object::Create("screen").Pivoted(Anchor::kBottomLeft).Sized(200, 100);
    // Docking sets the pivot along with the anchor. The child's top right corner lands on (200 -
    // 10, 100 - 5) = (190, 95), and a size of 20 by 10 puts its lower left at (170, 85).
    EXPECT_EQ(screen.AddChild("corner").Docked(Anchor::kTopRight).At(-10, -5).Sized(20, 10).WorldBounds(),
              (Rect{170, 85, 20, 10}));
    // The insets are left, top, right and bottom: the width is 200 - 10 - 30 = 160, the height 100
    // - 20 - 40 = 40, and y is the bottom inset.
    EXPECT_EQ(screen.AddChild("inset").Stretched(10, 20, 30, 40).WorldBounds(), (Rect{10, 40, 160, 40}));
}

// The drawer walks down the tree and hands each object its parent's size, which must place it as it places itself.
TEST_F(ObjectTest, AChildIsPlacedAlikeFromItsParentsSize) {
    Object& screen = Object::Create("screen").Pivoted({0.2F, 0.7F}).Sized(200, 100);
    Object& panel = screen.AddChild("panel").Stretched(10, 20, 30, 40).Pivoted({0.3F, 0.9F});
    Object& corner = panel.AddChild("corner").Anchored({0.1F, 0.2F}, {0.8F, 0.6F}).At(3, -7).Rotated(30);
    for (const Object* object : {&screen, &panel, &corner}) {
        SCOPED_TRACE(object->name);
        const Vec2 parentSize = object->Parent() ? object->Parent()->RectSize() : Vec2(0);
        const Affine within = object->LocalTransformWithin(parentSize), alone = object->LocalTransform();
        // Compared exactly, not nearly, so both ways have to arrive at the same floats.
        EXPECT_EQ(std::tie(within.xAxis, within.yAxis, within.origin),
                  std::tie(alone.xAxis, alone.yAxis, alone.origin));
        EXPECT_EQ(object->RectSizeWithin(parentSize), object->RectSize());
    }
}

TEST_F(ObjectTest, ReparentingKeepsEitherPlacement) {
    Object& holder = Object::Create("holder").At(100, 0).Rotated(90).Scaled(2);
    Object& local = Object::Create("local").At(10, 0);
    // By default the local numbers stay: (10, 0) is doubled to (20, 0), turned to (0, 20) and
    // moved by 100 to (100, 20).
    local.SetParent(&holder);
    EXPECT_NEAR(glm::distance(local.WorldPosition(), Vec2(100, 20)), 0, 1e-3);

    Object& world = Object::Create("world").At(10, 0);
    world.SetParent(&holder, Keep::WorldPlacement);
    // A point off the object's origin, so that the holder's rotation and scale must be cancelled
    // too, not only its position.
    EXPECT_NEAR(glm::distance(world.ToWorld({5, 0}), Vec2(15, 0)), 0, 1e-3);
    // The holder is already the parent of world, so this would close a loop.
    EXPECT_THROW(holder.SetParent(&world), std::logic_error);
}

// The list that the drawer walks by follows every change to the children and their flags, and never holds one that
// has gone: each step is checked against the children themselves, after the list was read once before it.
TEST_F(ObjectTest, TheChildrenSwitchedOnFollowEveryChangeToTheChildren) {
    Object& parent = Object::Create("parent");
    Object& other = Object::Create("other");
    std::vector<Object*> made;
    for (const char* name : {"a", "b", "c", "d"})
        made.push_back(&parent.AddChild(name));
    Object &a = *made[0], &b = *made[1], &c = *made[2], &d = *made[3];
    const auto names = [](const std::vector<Object*>& objects) {
        std::string joined;
        for (const Object* object : objects)
            joined += object->name;
        return joined;
    };
    // Each step builds on what the one before it left. Moved away and back, a returns as the last
    // child. Switching the parent off changes nothing, as the list goes by each child's own flag.
    const std::vector<std::pair<std::string, Action>> steps{
        {"abcd", [] {}},
        {"acd", [&] { b.SetActive(false); }},
        {"acd", [&] { b.SetActive(false); }},
        {"ad", [&] { c.SetActive(false); }},
        {"dab", [&] { b.SetActive(true), d.SetAsFirstSibling(); }},
        {"dabe", [&] { parent.AddChild("e"); }},
        {"dbe", [&] { a.SetParent(&other); }},
        {"dbea", [&] { a.SetParent(&parent); }},
        {"bea", [&] { d.DestroyNow(); }},
        {"bea", [&] { parent.SetActive(false), c.SetActive(true), c.SetActive(false); }},
        {"ea", [&] { b.Destroy(), Step(); }},
        {"eac", [&] { c.SetActive(true), c.SetAsLastSibling(); }},
    };
    for (const auto& [expected, step] : steps) {
        (void)parent.ChildrenSwitchedOn();
        step();
        SCOPED_TRACE(expected);
        std::vector<Object*> switchedOn;
        std::ranges::copy_if(parent.Children(), std::back_inserter(switchedOn), &Object::IsActiveSelf);
        EXPECT_EQ(names(parent.ChildrenSwitchedOn()), names(switchedOn));
        // Checks the children themselves as well, so that a step that did not do what it should
        // cannot pass unnoticed.
        EXPECT_EQ(names(switchedOn), expected);
    }
}

struct Listener : Component {
    void Hear(int value) { heard.push_back(value); }
    std::vector<int> heard;
};

TEST_F(ObjectTest, EventsAllowDuplicatesRemoveByIdentityAndDropDeadOwners) {
    Event<int> event;
    auto &listener = Spawn<Listener>(), &other = Spawn<Listener>();
    event.Add(&listener, &Listener::Hear);
    // The same handler added twice is two subscriptions: 1 is heard twice, and as Remove takes
    // away just one of them, 2 is heard once.
    event.Add(&listener, &Listener::Hear);
    event.Add(&other, &Listener::Hear);
    event(1);
    event.Remove(&listener, &Listener::Hear);
    // Nothing unsubscribes other; its handler is dropped because its owner is gone.
    other.GetObject().DestroyNow();
    event(2);
    EXPECT_THAT(listener.heard, ElementsAre(1, 1, 2));
    EXPECT_THAT(other.heard, ElementsAre(1));
}

TEST_F(ObjectTest, AHandlerMayUnsubscribeAndEvenDestroyTheEventDuringDispatch) {
    auto event = std::make_unique<Event<>>();
    // Declared ahead of the handler, which captures it by reference and needs the id that Add
    // returns only once the handler exists.
    HandlerId first{};
    // Forty characters are more than common libraries keep inside a std::string, so name lies on
    // the heap, and reading it after the reset requires that the running handler's captures are
    // still alive. The second handler is called as well, though the event is gone by then.
    first = event->Add([&, name = std::string(40, 'a')] {
        event->Remove(first);
        event.reset();
        calls.push_back(name.substr(0, 1));
    });
    event->Add([&] { calls.emplace_back("b"); });
    (*event)();
    EXPECT_THAT(calls, ElementsAre("a", "b"));
}

TEST_F(ObjectTest, AListenerMayDestroyItselfInItsHandlerAndHearsNoMore) {
    Event<int> event;
    auto &quitter = Spawn<Listener>(), &other = Spawn<Listener>();
    event.Add(&quitter, [&quitter](int value) {
        quitter.heard.push_back(value);
        quitter.GetObject().DestroyNow();
    });
    int heardWhenGone = 0;
    // Also owned by quitter, and due right after the handler that destroys it. The count lies
    // outside the component, so a call made too late would show.
    event.Add(&quitter, [&heardWhenGone](int) { ++heardWhenGone; });
    event.Add(&other, &Listener::Hear);
    event(1);
    event(2);
    EXPECT_EQ(heardWhenGone, 0);
    EXPECT_THAT(other.heard, ElementsAre(1, 2));
}

} // namespace
} // namespace Tumbo::Testing
