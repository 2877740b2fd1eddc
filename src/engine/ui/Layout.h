#pragma once

#include "engine/ui/Widget.h"

namespace Tumbo {

/// A component that sizes its object or places its children. All live ones are settled after each frame's late
/// updates, so adding, hiding or resizing an element is all that a caller has to do.
class LayoutRule : public Component {
public:
    /// Settles them now, for a caller that must read sizes or positions straight after a change.
    static void SettleAll();

protected:
    /// Returns whether it changed anything.
    virtual bool Apply() = 0;

    void OnEnable() override;
    void OnDisable() override;
    bool Resize(int axis, float length);
};

/// Sizes a label's object to its text: the height for its present width, or both.
class FitToText : public LayoutRule {
public:
    enum class Sides { Height, WidthAndHeight };

    explicit FitToText(Sides sides = Sides::Height) : sides(sides) {}

private:
    bool Apply() override;

    Sides sides;
};

/// Keeps a child out of its parent's row, column or grid: a background, a badge. Final, so that a layout asks for it
/// by its exact class each frame and not by a cast.
class IgnoreLayout final : public Component {};

struct Padding {
    constexpr Padding(float all = 0.f) : Padding(all, all, all, all) {}
    constexpr Padding(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    float left, top, right, bottom;
};

/// Places the active children in order. A child is moved only when its place changes, so it can still be animated.
class LayoutGroup : public LayoutRule {
protected:
    struct Slot {
        Ref<Object> child;
        /// From the bottom left corner of the group.
        Rect rect;

        bool operator==(const Slot&) const = default;
    };

    /// Where a child is to go, as a group works it out.
    struct Placing {
        Object* child;
        Rect rect;
    };

    /// The active children in order. The list is kept to be filled again: every group asks every frame.
    const std::vector<Object*>& Members();
    /// The part of the rectangle within the padding, from its bottom left corner.
    Rect Inside(const Padding& padding) const;
    /// A list kept to be filled again, cleared, for Place.
    std::vector<Placing>& Placings();
    bool Place(const std::vector<Placing>& slots);

private:
    std::vector<Slot> placed;
    // Filled again each frame; kept so that a frame at rest allocates nothing and copies no reference.
    std::vector<Object*> activeChildren;
    std::vector<Placing> placing;
};

struct StackOptions {
    float spacing = 0.f;
    Padding padding;
    /// Where the children gather when there is room to spare.
    Vec2 align = Anchor::kCenter;
    /// Makes every child of a column as wide as the column, and every child of a row as high as the row.
    bool stretch = false;
    /// Makes the group as long as its children need, growing from its pivot.
    bool fit = false;
};

/// A row from left to right, or a column from the top down. The children keep their own lengths. A group
/// without a size gathers them about its position.
class StackLayout : public LayoutGroup {
public:
    enum class Direction { Row, Column };

    explicit StackLayout(Direction direction, StackOptions options = {}) : direction(direction), options(options) {}

    Direction direction;
    StackOptions options;

private:
    bool Apply() override;
};

struct GridOptions {
    Vec2 cellSize{100.f, 100.f};
    Vec2 spacing{0.f, 0.f};
    /// 0 for as many as fit.
    int columns = 0;
    Padding padding;
    Vec2 align = Anchor::kTop;
    /// Makes the group as high as its rows need.
    bool fit = false;
};

/// Cells of one size, row by row from the top left. Each child gets the size of a cell.
class GridLayout : public LayoutGroup {
public:
    explicit GridLayout(GridOptions options = {}) : options(options) {}

    GridOptions options;

private:
    bool Apply() override;
};

Widget<StackLayout> AddRow(Object& parent, std::string name, StackOptions options = {});
Widget<StackLayout> AddColumn(Object& parent, std::string name, StackOptions options = {});
Widget<GridLayout> AddGrid(Object& parent, std::string name, GridOptions options);

} // namespace Tumbo
