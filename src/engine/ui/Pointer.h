#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace Tumbo {

/// In screen units. `ScreenToLocal` brings a position into an element's own space.
struct PointerEvent {
    Vec2 position{0.f, 0.f};
    /// Since the last frame.
    Vec2 delta{0.f, 0.f};
    Vec2 pressPosition{0.f, 0.f};
};

// A component on a canvas hears of the pointer by deriving from these. While it is enabled its object's rectangle
// catches the pointer, with or without a picture. An event goes to the foremost element under the pointer or else to
// the nearest of its ancestors that has a handler of that kind, and there to every such handler.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Follows every down: at the release, wherever that is, or when a drag of another object takes the press over.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// Pressed and released on this object, with no drag in between.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// On each frame in which the pointer has moved, the first included.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~WheelHandler() = default;
};

/// Hears the keyboard while its object has the focus, which a press gives and takes.
class KeyHandler {
public:
    virtual void OnFocusChanged(bool focused) = 0;
    virtual void OnKey(KeyCode key) = 0;
    virtual void OnText(const std::string& utf8) = 0;

protected:
    ~KeyHandler() = default;
};

/// Presses as events, for wiring in a layout.
class PressEvents : public Component, public PressHandler {
public:
    Event<const PointerEvent&> onDown, onUp, onClick;

private:
    void OnPointerDown(const PointerEvent& event) override { onDown(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick(event); }
};

/// Drags as events, for wiring in a layout.
class DragEvents : public Component, public DragHandler {
public:
    Event<const PointerEvent&> onBegin, onDrag, onEnd;

private:
    void OnBeginDrag(const PointerEvent& event) override { onBegin(event); }
    void OnDrag(const PointerEvent& event) override { onDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { onEnd(event); }
};

} // namespace Tumbo
