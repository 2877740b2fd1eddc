/*
 * Fills a scrolling list with buttons, moves it by drags, flicks, the wheel and direct calls, and
 * checks where the content comes to rest. The content is 2000 high behind a view of 400, so the
 * scrolled distance runs from 0 at the top to 1600 at the end. The last test links a bare view to
 * a scrollbar instead.
 */
#include "CanvasFixture.h"
#include "engine/ui/EventSystem.h"

namespace Tumbo::Testing {
namespace {

/// Twenty rows of 100 behind a view of 400.
class ScrollViewTest : public CanvasFixture {
protected:
    ScrollViewTest() {
        for (int i = 0; i < 20; ++i)
            AddCountingButton(*list.content);
        // The rows get their places only when a frame runs the layout.
        Step();
    }

    // Grows as the content moves up; rounding lets tests compare whole units.
    float Scrolled() const { return std::round(list.content->position.y); }

    ScrollView& list = AddScrollList(root, "List").Sized(300, 400);
};

TEST_F(ScrollViewTest, ADragScrollsAndIsNoTap) {
    EXPECT_EQ(list.NormalizedPosition().y, 1);
    // The finger rises 160 and drifts 30 sideways, which a vertical list ignores.
    hand.Drag(kMiddle + Vec2(0, -50), kMiddle + Vec2(30, 110));
    RunFor(1);
    EXPECT_NEAR(Scrolled(), 160, EventSystem::kDragThreshold);
    EXPECT_EQ(list.content->position.x, 0);
    EXPECT_EQ(clicks, 0);

    hand.Tap(kMiddle);
    hand.Tap(list.content->Child(19));
    hand.Tap(list.content->Child(0));
    EXPECT_EQ(clicks, 1) << "rows outside the view cannot be tapped";
}

TEST_F(ScrollViewTest, AFlickGlidesOnEvenWhileGameTimeStandsStill) {
    Time::SetScale(0);
    hand.Flick(kMiddle, kMiddle + Vec2(0, 150));
    ASSERT_TRUE(RunUntil([this] { return !list.IsMoving(); }, 5));
    // The finger itself covers only 150; the rest is glide.
    EXPECT_GT(Scrolled(), 400);
}

TEST_F(ScrollViewTest, TheEndsGiveAndSpringBack) {
    hand.Press(kMiddle);
    hand.MoveTo(kMiddle - Vec2(0, 200), 10);
    // Pulled 200 past the top, the list follows only part of the way.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    hand.Release();
    RunFor(1);
    EXPECT_EQ(Scrolled(), 0);

    hand.TurnWheel(kMiddle, -100);
    EXPECT_EQ(Scrolled(), 1600);
    // Destroyed rows stay until the frame ends, so the indexes hold during the loop. Two rows of
    // 100 remain, less than the view.
    for (int i = 2; i < 20; ++i)
        list.content->Child(i).Destroy();
    RunFor(1);
    EXPECT_EQ(Scrolled(), 0) << "a short list rests at the top";
}

TEST_F(ScrollViewTest, APositionSetStraightAfterFillingCountsTheNewRows) {
    const Object& added = AddCountingButton(*list.content);
    list.SetVerticalPosition(0);
    // No frame has run since the row was added: 21 rows make 2100, less 400 is 1700.
    EXPECT_EQ(Scrolled(), 1700);
    list.CenterOn(list.content->Child(10));
    EXPECT_EQ(ScreenCenter(list.content->Child(10)), kMiddle);
    // Centring the last row would need 2050 - 200 = 1850, so the end at 1700 limits it.
    list.CenterOn(added);
    EXPECT_EQ(Scrolled(), 1700);
}

TEST_F(ScrollViewTest, ADisabledViewIgnoresDragsThatAreHandedOn) {
    list.SetEnabled(false);
    list.OnBeginDrag({.position = kMiddle});
    list.OnDrag({.position = kMiddle + Vec2(0, 100)});
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(CanvasFixture, AScrollbarDrivesAndFollowsItsView) {
    ScrollView& view = AddScrollView(root, "View", ScrollAxes::Vertical).Sized(300, 400);
    view.content->size.y = 1600;
    auto& bar = root.AddChild("Bar").At(200, 0).Sized(20, 400).Add<Scrollbar>();
    bar.handle = bar.GetObject().AddChild("Handle");
    view.scrollbar = bar;
    Step();
    // The view shows 400 of 1600, so the handle takes a quarter of the bar, 100. That leaves 300
    // of travel, and the drag of 150 goes halfway.
    EXPECT_EQ(bar.handle->WorldBounds(), (Rect{550, 740, 20, 100}));

    hand.Drag({560, 820}, {560, 670});
    EXPECT_NEAR(view.NormalizedPosition().y, .5, .001);
}

} // namespace
} // namespace Tumbo::Testing
