#include "framekeep/widgets/LinkedScrolling.h"

namespace Tumbo::inline Framekeep {

void MyScrollRect::OnBeginDrag(const PointerEvent& event) {
    lastDragedRect = this;
    ScrollView::OnBeginDrag(event);
}

void MyScrollRect::OnWheel(Vec2 notches) {
    lastDragedRect = this;
    ScrollView::OnWheel(notches);
}

void MultiScrollbar::OnBeginDrag(const PointerEvent& event) {
    MyScrollRect::lastDragedRect = nullptr;
    normalLevels->StopMovement();
    goldenLevels->StopMovement();
    Scrollbar::OnBeginDrag(event);
}

void MultiScrollbar::ScrollValueChanged(float newValue) {
    normalLevels->SetVerticalPosition(newValue);
    goldenLevels->SetVerticalPosition(newValue);
}

void MultiScrollbar::OnEnable() {
    Scrollbar::OnEnable();
    StartRoutine(ListenToLists());
    onValueChanged.Add(this, &MultiScrollbar::ScrollValueChanged);
}

void MultiScrollbar::OnDisable() {
    StopAllRoutines();
    for (const auto& list : {normalLevels, goldenLevels})
        if (list)
            list->onValueChanged.Clear();
    onValueChanged.Clear();
}

Routine MultiScrollbar::ListenToLists() {
    // The lists report where they are on the frame in which they are filled, which is not the player scrolling.
    co_yield EndOfFrame{};
    normalLevels->onValueChanged.Add(this, &MultiScrollbar::ScrollRectNormalValueChanged);
    goldenLevels->onValueChanged.Add(this, &MultiScrollbar::ScrollRectGoldenValueChanged);
}

void MultiScrollbar::Follow(float position, const Ref<MyScrollRect>& otherList) {
    if (*MyScrollRect::lastDragedRect == otherList)
        return;
    // Silently, or the bar would set the position of the very list that is gliding.
    SetValueSilently(position);
    otherList->SetVerticalPosition(position);
}

void ConnectToScrollRect::OnOtherRectChange(Vec2 value) {
    thisScrollRect->SetNormalizedPosition(LerpUnclamped(Anchor::kCenter, value, scale));
}

void ConnectToScrollRect::OnStart() {
    if (otherScrollRect)
        otherScrollRect->onValueChanged.Add(this, &ConnectToScrollRect::OnOtherRectChange);
}

} // namespace Tumbo::inline Framekeep
