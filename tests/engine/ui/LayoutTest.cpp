#include "CanvasFixture.h"

namespace Tumbo::Testing {
namespace {

using testing::ElementsAre;
using LayoutTest = CanvasFixture;

TEST_F(LayoutTest, ARowClosesUpAndLeavesAMovingChildAlone) {
    Object& row = AddRow(root, "Row", {.spacing = 10});
    Object& first = row.AddChild("First").Sized(100, 40);
    Object& second = row.AddChild("Second").Sized(50, 20).Pivoted(Anchor::kTopLeft);
    row.AddChild("Background").Sized(500, 500).Add<IgnoreLayout>();
    Step();
    EXPECT_EQ(first.WorldBounds(), (Rect{280, 620, 100, 40}));
    EXPECT_EQ(second.WorldBounds(), (Rect{390, 630, 50, 20}));

    first.SetActive(false);
    Step();
    second.position.y += 7;
    Step();
    EXPECT_EQ(second.WorldBounds().Center(), kMiddle + Vec2(0, 7));
}

// A group that finds every place as it was moves nothing; any change of who stands where moves those it concerns,
// though the places themselves are the same.
TEST_F(LayoutTest, ARowPlacesItsMembersAgainWhenTheyChangeButNotTheirPlaces) {
    Object& row = AddRow(root, "Row");
    Object& first = row.AddChild("First").Sized(100, 40);
    Object* second = &row.AddChild("Second").Sized(100, 40);
    const auto left = [](const Object& object) { return object.WorldBounds().x; };
    Step();
    EXPECT_EQ(left(first), 260);
    EXPECT_EQ(left(*second), 360);

    second->SetSiblingIndex(0);
    Step();
    EXPECT_EQ(left(*second), 260);
    EXPECT_EQ(left(first), 360);

    // It goes at the end of the frame, and the row closes up on the next.
    second->Destroy();
    Step();
    Step();
    EXPECT_EQ(left(first), 310);
    Object& third = row.AddChild("Third").Sized(100, 40);
    Step();
    EXPECT_EQ(left(first), 260);
    EXPECT_EQ(left(third), 360);

    third.position.y += 7;
    Step();
    EXPECT_EQ(third.WorldBounds().Center(), kMiddle + Vec2(50, 7));
}

TEST_F(LayoutTest, NestedSizesSettleWithinOneFrame) {
    Object& outer = AddColumn(root, "Outer", {.spacing = 5, .padding = 10, .stretch = true, .fit = true}).Sized(220, 0);
    Object& inner = AddColumn(outer, "Inner", {.stretch = true, .fit = true});
    Label& label = AddLabel(inner, "Text", "a text that needs several lines at this width");
    label.GetObject().Add<FitToText>();
    const Object& last = outer.AddChild("Last").Sized(0, 30);
    Step();

    const float textHeight = std::ceil(label.PreferredSize(200).y);
    EXPECT_GT(textHeight, 2 * label.PreferredSize().y);
    EXPECT_EQ(outer.RectSize(), Vec2(220, 10 + textHeight + 5 + 30 + 10));
    EXPECT_EQ(last.WorldBounds().Min(), outer.WorldBounds().Min() + Vec2(10, 10));
}

TEST_F(LayoutTest, AGridFillsRowsFromTheTopLeft) {
    Object& grid = AddGrid(root, "Grid", {.cellSize = {100, 50}, .spacing = {10, 10}, .fit = true}).Sized(320, 0);
    for (int i = 0; i < 4; ++i)
        grid.AddChild("Cell");
    Step();
    EXPECT_EQ(grid.RectSize(), Vec2(320, 110));
    EXPECT_EQ(grid.Child(2).WorldBounds(), (Rect{420, 645, 100, 50}));
    EXPECT_EQ(grid.Child(3).WorldBounds(), (Rect{200, 585, 100, 50}));
}

// A plain label is not visited each frame, having nothing to do then: its layout still follows its size. A class that
// hears of changes of size goes on hearing of each, however many frames apart.
TEST_F(LayoutTest, ALabelFollowsItsSizeAndItsClassHearsOfEachChange) {
    struct Watching : Label {
        using Label::Label;
        void OnSizeChanged() override { sizes.push_back(GetObject().RectSize().x); }
        std::vector<float> sizes;
    };
    // Without a text device each character is 10 units wide: the words share a line of 400 and not one of 60.
    const TextStyle style{.size = 20};
    Label& plain = root.AddChild("Plain").Sized(400, 100).Add<Label>("two words", style);
    Watching& watching = root.AddChild("Watching").Sized(400, 100).Add<Watching>("two words", style);
    Step();
    for (const float width : {60.F, 400.F, 60.F}) {
        for (Label* label : {&plain, static_cast<Label*>(&watching)})
            label->GetObject().Sized(width, 100);
        for (int frame = 0; frame < 3; ++frame)
            Step();
        EXPECT_EQ(plain.Layout().lineCount, width < 100 ? 2 : 1) << width;
    }
    EXPECT_THAT(watching.sizes, ElementsAre(400, 60, 400, 60));
}

} // namespace
} // namespace Tumbo::Testing
