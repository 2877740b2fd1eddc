/*
 * Scrolls by writing the content's `position`, which dragging, the wheel, the scrollbar and
 * callers all do. `Travel` gives the two ends that they share, worked out anew from the present
 * sizes at each call. `LateUpdate` measures the speed during a drag, lets the content glide and
 * spring back after it, and then reports the position to the scrollbar and the listeners. Code
 * that moves the content from outside settles the layout first, since the ends depend on its size.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"

namespace Tumbo {
namespace {

constexpr float kUnitsPerNotch = 90.f;
// Used as the base of a power, so the glide is the same at any frame rate: half a second leaves
// about .24 of the speed.
constexpr float kSpeedLeftAfterASecond = .06f;
// Below this the speed is set to exactly zero, which is what `IsMoving` tests for.
constexpr float kRestingUnitsPerSecond = 8.f;
/// How quickly the measured speed follows the finger, and the spring closes its gap.
constexpr float kTrackingPerSecond = 20.f;
constexpr float kSpringPerSecond = 14.f;
constexpr float kSpringRestUnits = .5f;

/// The further the pull, the less the content follows it.
float RubberBand(float pull, float viewLength) {
    // With a view of 400, a pull of 100 moves the content 50 / 1.125 = 44 and a pull of 400 moves
    // it 133; it nears the view's length but does not reach it. The `max` keeps a view of no
    // length from dividing by zero.
    constexpr float kGive = .5f;
    return pull * kGive / (1.f + std::abs(pull) * kGive / std::max(viewLength, 1.f));
}

} // namespace

Object& ScrollView::CreateContent() {
    GetObject().GetOrAdd<Mask>();
    content = GetObject().AddChild("Content");
    if (axes == ScrollAxes::Vertical)
        content->Anchored(Anchor::kTopLeft, Anchor::kTopRight).Pivoted(Anchor::kTop);
    else if (axes == ScrollAxes::Horizontal)
        content->Anchored(Anchor::kBottomLeft, Anchor::kTopLeft).Pivoted(Anchor::kLeft);
    return *content;
}

// The bar must be assigned before this runs if it is to move the content; `Report` shows the
// position on whichever bar is assigned at the time.
void ScrollView::OnStart() {
    if (scrollbar)
        scrollbar->onValueChanged.Add(this, [this](float value) { SetPosition(scrollbar->vertical ? 1 : 0, value); });
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMovement();
}

Rect ScrollView::ContentBounds() const {
    return content->LocalTransform().Bounds(content->LocalRect());
}

// `high` is the position at which the lower edges of content and view meet. For a view from 0 to
// 100 and content of 300 whose edge is at -50 with a position of -50, `high` is 0 and 200 are
// hidden, so the range is -200 to 0.
ScrollView::Range ScrollView::Travel(int axis) const {
    const Rect view = GetObject().LocalRect(), bounds = ContentBounds();
    const float high = content->position[axis] + view.Min()[axis] - bounds.Min()[axis];
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    if (hidden > 0.f)
        return {high - hidden, high};
    // Nothing is hidden, so both ends fall together and `Clamp` pins the content there. A view of
    // 100 and content of 60 leave 40 to spare: a pivot of 1 puts all of it below, a pivot of .5
    // half on each side.
    const float rest = high - hidden * content->pivot[axis];
    return {rest, rest};
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 position(0.f);
    for (int axis = 0; axis < 2 && content; ++axis) {
        const auto [low, high] = Travel(axis);
        // The scale runs against the position: in a range of -200 to 0, a position of -50 is .25.
        // Where both ends are the same there is nothing to divide by, and the pivot stands in.
        position[axis] = low < high ? (high - content->position[axis]) / (high - low) : content->pivot[axis];
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetPosition(0, position.x);
    SetPosition(1, position.y);
}

void ScrollView::SetPosition(int axis, float normalized) {
    if (!Scrolls(axis))
        return;
    // Children added in this frame must count in the content's size before the ends are worked
    // out.
    LayoutRule::SettleAll();
    const auto [low, high] = Travel(axis);
    // Views that follow each other hand a position back; that echo must not stop a glide.
    const float target = LerpUnclamped(high, low, normalized);
    if (std::abs(target - content->position[axis]) > kSpringRestUnits) {
        content->position[axis] = target;
        velocity[axis] = 0.f;
    }
}

void ScrollView::CenterOn(const Object& element) {
    LayoutRule::SettleAll();
    const Object& view = GetObject();
    // Both centres are taken in the view's space, and their difference is how far the content must
    // move.
    MoveWithinEnds(view.LocalRect().Center() - view.ToLocal(element.WorldBounds().Center()));
}

// Ends a glide first, so a turn of the wheel stops a flick. Content pulled past an end is brought
// back at once, without the spring.
void ScrollView::MoveWithinEnds(Vec2 offset) {
    StopMovement();
    for (int axis = 0; axis < 2; ++axis)
        if (Scrolls(axis))
            content->position[axis] = Travel(axis).Clamp(content->position[axis] + offset[axis]);
}

bool ScrollView::IsMoving() const {
    // Content past its end still counts as moving at zero speed, since the spring shifts the
    // position directly.
    for (int axis = 0; axis < 2; ++axis)
        if (Scrolls(axis) &&
            std::abs(Travel(axis).Clamp(content->position[axis]) - content->position[axis]) > kSpringRestUnits)
            return true;
    return dragging || velocity != Vec2(0.f);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content || !IsActiveAndEnabled())
        return;
    dragging = true;
    // The pointer's place on the frame before, so that this frame's movement is part of the drag
    // while anything earlier is not.
    dragStartPointer = ScreenToLocal(GetObject(), event.position - event.delta);
    dragStartContent = previousContent = content->position;
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Worked out from the start of the drag, not added up frame by frame, so that content pulled
    // past an end meets the pointer again on the way back.
    const Vec2 wanted = dragStartContent + ScreenToLocal(GetObject(), event.position) - dragStartPointer;
    for (int axis = 0; axis < 2 && dragging; ++axis) {
        if (!Scrolls(axis))
            continue;
        const float within = Travel(axis).Clamp(wanted[axis]);
        content->position[axis] =
            within + (elastic ? RubberBand(wanted[axis] - within, GetObject().RectSize()[axis]) : 0.f);
    }
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    dragging = false;
}

void ScrollView::OnWheel(Vec2 notches) {
    // Most wheels turn one way only, and a sideways list takes that way for its own.
    if (axes == ScrollAxes::Horizontal)
        notches.x -= notches.y;
    // In a horizontal view a notch of (0, 1) has become an x of -1, which moves the content 90 to
    // the right, towards its start.
    MoveWithinEnds(-notches * kUnitsPerNotch);
}

void ScrollView::LateUpdate() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0.f)
        return;
    // Blends the speed in over several frames, about a third of the way each at 60 frames a
    // second. A finger that rests before letting go thus lets the speed die away, and no flick
    // follows.
    if (dragging && inertia)
        velocity = Lerp(velocity, (content->position - previousContent) / seconds, seconds * kTrackingPerSecond);
    for (int axis = 0; axis < 2 && !dragging; ++axis)
        if (Scrolls(axis))
            Coast(axis, seconds);
    previousContent = content->position;
    Report();
}

void ScrollView::Coast(int axis, float seconds) {
    float& position = content->position[axis];
    float& speed = velocity[axis];
    speed = std::abs(speed) < kRestingUnitsPerSecond ? 0.f : speed * std::pow(kSpeedLeftAfterASecond, seconds);
    position += speed * seconds;

    const float within = Travel(axis).Clamp(position), beyond = position - within;
    if (beyond == 0.f)
        return;
    // At 60 frames a second the spring keeps about .79 of the gap each frame and, through the
    // square below, .63 of the speed. Without `elastic`, or within the last half unit, nothing is
    // kept and the content lands exactly on its end.
    const float kept = elastic && std::abs(beyond) > kSpringRestUnits ? std::exp(-kSpringPerSecond * seconds) : 0.f;
    position = within + beyond * kept;
    speed *= kept * kept;
}

void ScrollView::Report() {
    const Vec2 position = NormalizedPosition();
    if (scrollbar) {
        const int axis = scrollbar->vertical ? 1 : 0;
        scrollbar->SetHandleSize(GetObject().RectSize()[axis] / ContentBounds().Size()[axis]);
        // Silently, or the bar's event would come back through `SetPosition`.
        scrollbar->SetValueSilently(position[axis]);
    }
    constexpr float kSamePosition = 1e-5f;
    if (glm::distance(position, reported) > kSamePosition) {
        // Stored before the event is raised. It starts outside 0..1, so that the opening position
        // is reported too.
        reported = position;
        onValueChanged(position);
    }
}

Widget<ScrollView> AddScrollView(Object& parent, std::string name, ScrollAxes axes) {
    auto& view = parent.AddChild(std::move(name)).Add<ScrollView>(axes);
    view.CreateContent();
    return view;
}

Widget<ScrollView> AddScrollList(Object& parent, std::string name, StackOptions options, ScrollAxes axes) {
    using enum StackLayout::Direction;
    const Widget<ScrollView> view = AddScrollView(parent, std::move(name), axes);
    // Whatever the caller chose, the content has to grow with its children, or there would be
    // nothing to scroll.
    options.fit = true;
    view->content->Add<StackLayout>(axes == ScrollAxes::Horizontal ? Row : Column, options);
    return view;
}

} // namespace Tumbo
