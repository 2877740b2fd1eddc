#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace Tumbo {

/// A value that the player sets by pressing or dragging along the object's rectangle. Its event is raised by every
/// change, from the pointer or from code.
class RangeControl : public Control, public DragHandler {
public:
    float Value() const { return value; }
    /// Clamps to the range.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);
    /// The value as 0..1.
    float Fraction() const { return InverseLerp(minValue, maxValue, value); }

    float minValue = 0.f;
    float maxValue = 1.f;
    Event<float> onValueChanged;

protected:
    virtual void ShowValue() = 0;
    void OnEnable() override { ShowValue(); }

    /// Where the pointer is along the rectangle, 0 at the left or the bottom; not clamped.
    float PointerFraction(const PointerEvent& event, int axis) const;
    void SlideTo(float fraction);

private:
    float value = 0.f;
};

/// Runs from left to right. When not interactable it is a progress bar.
class Slider : public RangeControl {
public:
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override { SlideTo(PointerFraction(event, 0)); }

    /// Its fill amount follows the value.
    Ref<Image> fill;
    /// A child, anchored at the value.
    Ref<Object> handle;

protected:
    void ShowValue() override;
};

/// A handle that travels along its track. The value is 0 at the bottom, or at the left.
class Scrollbar : public RangeControl {
public:
    /// The handle's share of the track.
    void SetHandleSize(float fraction);
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    bool vertical = true;
    /// A child, which the bar stretches over its part of the track.
    Ref<Object> handle;

protected:
    void ShowValue() override;

private:
    int Axis() const { return vertical ? 1 : 0; }
    float HandleStart() const { return Fraction() * (1.f - handleSize); }

    float handleSize = .2f;
    /// From the handle's start to where it is held, as a share of the track.
    float grip = 0.f;
};

} // namespace Tumbo
