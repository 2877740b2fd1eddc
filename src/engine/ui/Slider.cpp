/*
 * Holds a clamped value and turns pointer positions into it as a share of the track. Pointer input
 * goes through `SlideTo`, which ignores it when the control is not interactable, then through
 * `SetValue`, which redraws and raises the event.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Canvas.h"

namespace Tumbo {

void RangeControl::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    // Compared after clamping, so dragging on beyond an end raises nothing.
    if (value != before)
        onValueChanged(value);
}

void RangeControl::SetValueSilently(float newValue) {
    // A NaN fails the comparison and becomes `minValue`.
    value = newValue > minValue ? std::min(newValue, maxValue) : minValue;
    ShowValue();
}

float RangeControl::PointerFraction(const PointerEvent& event, int axis) const {
    const Rect track = GetObject().LocalRect();
    return (ScreenToLocal(GetObject(), event.position) - track.Min())[axis] / track.Size()[axis];
}

void RangeControl::SlideTo(float fraction) {
    if (IsInteractable())
        SetValue(Lerp(minValue, maxValue, fraction));
}

void Slider::ShowValue() {
    if (fill)
        fill->fillAmount = Fraction();
    if (handle)
        handle->anchorMin.x = handle->anchorMax.x = Fraction();
}

void Scrollbar::SetHandleSize(float fraction) {
    constexpr float kSmallestHandle = .08f;
    handleSize = std::max(Clamp01(fraction), kSmallestHandle);
    ShowValue();
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    grip = PointerFraction(event, Axis()) - HandleStart();
    // A press beside the handle takes it by its middle and moves it there at once.
    if (grip < 0.f || grip > handleSize) {
        grip = handleSize / 2.f;
        OnDrag(event);
    }
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // The handle's start only travels the track left over: with a size of .2, a grip of .1 and the
    // pointer at .5, the fraction is .4 / .8 = .5.
    if (handleSize < 1.f)
        SlideTo((PointerFraction(event, Axis()) - grip) / (1.f - handleSize));
}

void Scrollbar::ShowValue() {
    if (!handle)
        return;
    handle->Stretched();
    handle->anchorMin[Axis()] = HandleStart();
    handle->anchorMax[Axis()] = HandleStart() + handleSize;
}

} // namespace Tumbo
