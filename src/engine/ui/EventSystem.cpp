/*
 * Turns each frame's raw input into calls on handlers: keys go to the focused object, and pointer
 * events to the nearest object, at or above the one hit, that has a live handler of the right
 * kind. One dispatcher holds the state of the gesture between frames. Within a frame the order is
 * keys, hover, press or drag, release, wheel, and later steps rely on what earlier ones stored.
 */
#include "engine/ui/EventSystem.h"

#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Pointer.h"

namespace Tumbo::EventSystem {
namespace {

template <class Handler, class Parameter, class Argument>
void Send(const Ref<Object>& target, void (Handler::*method)(Parameter), const Argument& argument) {
    // `LiveComponents` returns a list of its own, so the loop does not walk the object's component
    // list while handlers run. Each handler gets its own `CatchFaults`.
    if (const Object* object = target.Get())
        for (Handler* handler : LiveComponents<Handler>(*object))
            CatchFaults(object->name, [&] { (handler->*method)(argument); });
}

/// Follows the pointer through one gesture after another, and remembers who has been told what.
class Dispatcher {
public:
    Dispatcher() {
        Application::On(Phase::Input).Add([this] { RunFrame(); });
    }

    /// Searches only on demand: on most frames the pointer rests and nobody asks.
    bool IsOverInterface() {
        if (!overInterface)
            overInterface = HitTest(Input::PointerPosition()) != nullptr;
        return *overInterface;
    }

    Object* Focused() const { return focused.Get(); }

    void Focus(Object* object) {
        if (focused == object)
            return;
        // `focused` already holds the new object when the old one is told, so a handler that asks
        // `Focused` sees the new one.
        Send(std::exchange(focused, object), &KeyHandler::OnFocusChanged, false);
        Send(focused, &KeyHandler::OnFocusChanged, true);
    }

private:
    void RunFrame() {
        overInterface.reset();
        if (Input::FrameEvents().empty())
            return;
        // Keys go first, to the object that had the focus before a press in this same frame moves
        // it.
        SendKeys();
        event.position = Input::PointerPosition();
        event.delta = Input::PointerDelta();
        Object* under = HitTest(event.position);
        overInterface = under != nullptr;
        // Must come before `Press`, which takes `hovered` as the object pressed.
        Hover(NearestWith<PressHandler>(under));
        if (Input::PointerWentDown())
            Press(under);
        else if (event.delta != Vec2(0.f))
            Drag();
        // Not an alternative to the press above: a tap that goes down and up within one frame
        // still gets its click.
        if (Input::PointerWentUp())
            Release();
        if (Input::Wheel() != Vec2(0.f))
            Send(NearestWith<WheelHandler>(under), &WheelHandler::OnWheel, Input::Wheel());
    }

    void SendKeys() const {
        for (const InputEvent& input : Input::FrameEvents()) {
            if (const auto* press = std::get_if<KeyPressed>(&input))
                Send(focused, &KeyHandler::OnKey, press->key);
            else if (const auto* text = std::get_if<TextTyped>(&input))
                Send(focused, &KeyHandler::OnText, text->utf8);
        }
    }

    void Hover(Object* object) {
        if (hovered == object)
            return;
        Send(std::exchange(hovered, object), &PressHandler::OnPointerExit, event);
        Send(hovered, &PressHandler::OnPointerEnter, event);
    }

    void Press(Object* under) {
        event.pressPosition = event.position;
        pressed = hovered;
        // May be another object than `pressed`, such as a scrolling list around a button.
        dragged = NearestWith<DragHandler>(under);
        dragging = false;
        // A press where nothing listens to keys passes null and so clears the focus.
        Focus(NearestWith<KeyHandler>(under));
        Send(pressed, &PressHandler::OnPointerDown, event);
    }

    void Drag() {
        // From (100, 100), a move to (110, 108) is about 12.8 units and still a tap; (110, 110) is
        // about 14.1 and starts a drag.
        if (dragged && !dragging && glm::distance(event.position, event.pressPosition) >= kDragThreshold) {
            dragging = true;
            // When another object takes over the drag, the pressed one is told the pointer is up
            // and forgotten, so it gets no click. If it drags itself, it stays pressed until the
            // release.
            if (pressed != dragged)
                Send(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
            Send(dragged, &DragHandler::OnBeginDrag, event);
        }
        if (dragging)
            Send(dragged, &DragHandler::OnDrag, event);
    }

    void Release() {
        Send(pressed, &PressHandler::OnPointerUp, event);
        if (dragging)
            Send(dragged, &DragHandler::OnEndDrag, event);
        else if (pressed == hovered)
            Send(pressed, &PressHandler::OnPointerClick, event);
        pressed = dragged = nullptr;
        dragging = false;
    }

    std::optional<bool> overInterface;
    Ref<Object> hovered, pressed, dragged, focused;
    PointerEvent event;
    bool dragging = false;
};

PerRun<Dispatcher> dispatcher;

} // namespace

void Start() {
    // The value is not needed: reaching the dispatcher is what has its constructor subscribe to
    // the input phase.
    static_cast<void>(*dispatcher);
}

bool IsPointerOverInterface() {
    return dispatcher->IsOverInterface();
}

Object* Focused() {
    return dispatcher->Focused();
}

void Focus(Object* object) {
    dispatcher->Focus(object);
}

} // namespace Tumbo::EventSystem
