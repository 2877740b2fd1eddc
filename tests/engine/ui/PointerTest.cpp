/*
 * Drives the interface with pointer input and checks who receives it. Input comes either from
 * events queued straight into Input or from the fixture's hand, and takes effect as frames are
 * stepped. The tests then read what a Listener heard, how many clicks the fixture counted, or what
 * HitTest finds at a point, which needs no event.
 */
#include "CanvasFixture.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HitTest.h"

namespace Tumbo::Testing {
namespace {

using PointerTest = CanvasFixture;
using testing::ElementsAre;

// Presses and drags go into one list, so a test can check how the two kinds of event interleave.
class Listener : public Component, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent&) override { heard.emplace_back("down"); }
    void OnPointerUp(const PointerEvent&) override { heard.emplace_back("up"); }
    void OnPointerClick(const PointerEvent&) override { heard.emplace_back("click"); }
    void OnPointerEnter(const PointerEvent&) override { heard.emplace_back("enter"); }
    void OnPointerExit(const PointerEvent&) override { heard.emplace_back("exit"); }
    void OnBeginDrag(const PointerEvent&) override { heard.emplace_back("begin"); }
    void OnDrag(const PointerEvent&) override { heard.emplace_back("drag"); }
    void OnEndDrag(const PointerEvent&) override { heard.emplace_back("end"); }

    std::vector<std::string> heard;
};

TEST_F(PointerTest, ATapShorterThanAFrameIsStillSeenByPolling) {
    // All three events are queued before one step. The frame stops at the press, and the move and
    // release wait for the next, so the position is first 10 and the delta then 50 - 10 = 40.
    Input::Queue(PointerPressed{{10, 10}});
    Input::Queue(PointerMoved{{50, 10}});
    Input::Queue(PointerReleased{{50, 10}});
    Step();
    EXPECT_TRUE(Input::PointerWentDown() && Input::PointerIsDown() && !Input::PointerWentUp());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
    Step();
    EXPECT_TRUE(!Input::PointerWentDown() && !Input::PointerIsDown() && Input::PointerWentUp());
    EXPECT_EQ(Input::PointerDelta(), Vec2(40, 0));
    Step();
    EXPECT_FALSE(Input::PointerWentUp());
}

TEST_F(PointerTest, AWobbleIsATapAndADragIsNot) {
    auto& listener = root.AddChild("Pad").Sized(100, 100).Add<Listener>();
    hand.Press(kMiddle);
    // The pad reaches 50 units from its middle, so this small move stays on it and still ends in a
    // click.
    hand.MoveTo(kMiddle + Vec2(5, 5));
    hand.Release();
    EXPECT_THAT(std::exchange(listener.heard, {}), ElementsAre("enter", "down", "up", "click"));

    hand.Press(kMiddle);
    // 80 units is past the pad's edge at 50, hence the exit before the drag begins. The frames at
    // rest that follow add no further "drag", and the release gives no click.
    hand.MoveTo(kMiddle + Vec2(80, 0));
    Step(3);
    hand.MoveTo(kMiddle);
    hand.Release();
    EXPECT_THAT(listener.heard, ElementsAre("down", "exit", "begin", "drag", "enter", "drag", "up", "end"));
}

TEST_F(PointerTest, AClickNeedsBothEndsOnAnInteractableButton) {
    auto& group = root.Add<CanvasGroup>();
    const auto button = AddCountingButton(root);
    hand.Tap(AddImage(button, "Badge", Color::White()).At(90, 0));
    EXPECT_EQ(clicks, 1) << "a child's press reaches the button";

    // One drag starts on the button and ends off it, the other does the reverse. Neither may
    // count.
    hand.Drag(kMiddle, {10, 10});
    hand.Drag({10, 10}, kMiddle);
    group.interactable = false;
    hand.Tap(button);
    // The group is restored before the button itself is switched off, so each refusal is tested
    // alone.
    group.interactable = true;
    button->SetInteractable(false);
    hand.Tap(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, OnlyWhatIsThereToSeeCovers) {
    const Object& button = AddCountingButton(root);
    const std::vector<std::tuple<const char*, bool, void (*)(Object&)>> covers{
        {"image", true, [](Object& o) { AddImage(o, "Cover", Color::Clear()); }},
        {"hit area", true, [](Object& o) { AddHitArea(o, "Cover"); }},
        {"label", false, [](Object& o) { AddLabel(o, "Cover", "text").Stretched(); }},
        {"click-through", false, [](Object& o) { AddHitArea(o, "Cover").ClickThrough(); }},
        {"disabled", false, [](Object& o) { AddHitArea(o, "Cover")->SetEnabled(false); }},
        {"inactive", false, [](Object& o) { AddHitArea(o, "Cover").Hidden(); }},
        {"scaled to nothing", false, [](Object& o) { AddHitArea(o, "Cover").Scaled(0); }},
        {"turned away", false, [](Object& o) { AddHitArea(o.Sized(400, 20).At(150, 0).Rotated(90), "Cover"); }},
        {"faded", false, [](Object& o) { AddHitArea(o, "Cover").GetObject().Add<CanvasGroup>().alpha = 0; }},
        {"masked", false, [](Object& o) { AddHitArea(o.At(150, 0).Add<Mask>().GetObject(), "Cover").Scaled(9); }},
    };
    // The holder comes after the button among the root's children, so whatever it holds is asked
    // first. In the turned case a strip of 400 by 20 at 150 would span -50 to 350 and cover the
    // middle, but upright it spans only 140 to 160.
    for (const auto& [what, blocks, build] : covers) {
        Object& cover = root.AddChild("Holder").Sized(200, 200);
        build(cover);
        EXPECT_EQ(HitTest(kMiddle) != &button, blocks) << what;
        cover.DestroyNow();
    }
}

TEST_F(PointerTest, CanvasesAreHitInTheOrderInWhichTheyAreDrawn) {
    auto& camera = Spawn<Camera>();
    camera.orthographicSize = 5;
    camera.GetObject().At(40, -7);
    const Object& scenic = AddHitArea(MakeCanvas(Object::Create("Scenic"), 100, camera).GetObject(), "Scenic");
    EXPECT_EQ(HitTest({5, 5}), &scenic);
    // The point lies 100 to the right of the screen's middle at 360, and the camera's own place
    // must not shift the answer.
    EXPECT_NEAR(ScreenToLocal(scenic, {460, 640}).x, 100, .01);

    Object& raised = AddHitArea(root, "Raised");
    const Object& later = AddHitArea(root, "Later");
    EXPECT_EQ(HitTest(kMiddle), &later) << "an overlay is in front of any camera";
    // A canvas of its own with a higher order lifts the earlier sibling over the later one.
    raised.Add<Canvas>(1).overrideSorting = true;
    EXPECT_EQ(HitTest(kMiddle), &raised);
}

TEST_F(PointerTest, ATapThatDestroysItsButtonDoesNotReachTheWorld) {
    const auto button = AddCountingButton(root);
    button->onClick.Add([button] { button.GetObject().DestroyNow(); });
    bool overInterface = false;
    // Runs each frame and overwrites the flag, so the test sees the latest frame's answer: true
    // for the tap although its button is gone, false one frame later.
    Application::On(Phase::Animate).Add([&] { overInterface = EventSystem::IsPointerOverInterface(); });

    hand.Tap(kMiddle);
    EXPECT_TRUE(overInterface);
    Step();
    EXPECT_FALSE(overInterface);
}

TEST_F(PointerTest, AHandlerThatThrowsSpoilsOnlyItsOwnEvent) {
    root.AddChild("Pad").Stretched().Add<PressEvents>().onUp.Add([](auto&) { throw std::runtime_error("broken"); });
    // The button sits on the same object as the throwing handler, and its click must still arrive.
    root.Child(0).Add<Button>().onClick.Add([this] { ++clicks; });
    hand.Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(TakeFaults(), ElementsAre(testing::HasSubstr("broken")));
}

} // namespace
} // namespace Tumbo::Testing
