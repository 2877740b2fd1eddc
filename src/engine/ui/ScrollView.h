#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"

namespace Tumbo {

enum class ScrollAxes { Horizontal, Vertical, Both };

/// Moves a child, the content, behind its own rectangle: by dragging, with the wheel, and gliding on after a flick.
/// Content that is smaller than the view rests where its pivot says. It runs on real time.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    explicit ScrollView(ScrollAxes axes = ScrollAxes::Vertical) : axes(axes) {}

    /// Masks the object and gives it an empty child "Content": docked at the top and as wide as the view for a vertical
    /// one, at the left and as high for a horizontal one, centred for both.
    Object& CreateContent();

    /// (0, 0) shows the content's bottom left corner and (1, 1) its top right: a list starts at a y of 1.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }
    /// Brings a descendant of the content as near to the middle of the view as the ends allow.
    void CenterOn(const Object& element);

    void StopMovement() { velocity = {0.f, 0.f}; }
    bool IsMoving() const;

    /// An element that handles drags itself can hand them on through these.
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

    ScrollAxes axes;
    Ref<Object> content;
    /// Follows and drives the axis that the bar itself runs along.
    Ref<Scrollbar> scrollbar;
    /// Whether the content can be pulled past its ends, and springs back. Off for a map, which has nothing beyond.
    bool elastic = true;
    bool inertia = true;
    /// Raised from `LateUpdate`, with the normalized position, on each frame in which that has changed.
    Event<Vec2> onValueChanged;

protected:
    void OnStart() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    /// The values of the content's `position` at the two ends. `high` shows the left or the bottom.
    struct Range {
        float low, high;

        float Clamp(float position) const { return std::clamp(position, low, high); }
    };

    bool Scrolls(int axis) const { return content && (axes == ScrollAxes::Both || axis == static_cast<int>(axes)); }
    Rect ContentBounds() const;
    Range Travel(int axis) const;
    void SetPosition(int axis, float normalized);
    void MoveWithinEnds(Vec2 offset);
    void Coast(int axis, float seconds);
    void Report();

    bool dragging = false;
    Vec2 dragStartPointer{0.f, 0.f}, dragStartContent{0.f, 0.f};
    Vec2 previousContent{0.f, 0.f};
    Vec2 velocity{0.f, 0.f};
    Vec2 reported{-1.f, -1.f};
};

/// With empty content: size that, or give it a layout that fits.
Widget<ScrollView> AddScrollView(Object& parent, std::string name, ScrollAxes axes);
/// A scrolling column, or row, that grows with the children added to its `content`.
Widget<ScrollView> AddScrollList(Object& parent, std::string name, StackOptions options = {},
                                 ScrollAxes axes = ScrollAxes::Vertical);

} // namespace Tumbo
