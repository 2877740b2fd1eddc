/*
 * Turns a player's gestures into input events. Each gesture is built from Send, which queues one
 * event and runs frames until the queue is empty, so the game has taken every event by the time a
 * gesture returns. Moves and releases start from the pointer position that Input holds, so they
 * depend on the gestures before them.
 */
#include "support/Gestures.h"

#include "engine/ui/Canvas.h"
#include "support/TestApplication.h"

namespace Tumbo::Testing {
namespace {

constexpr int kDragFrames = 20;
// Frames without movement before a drag lets go, so that the speed of the pointer has died down
// and the release does not count as a flick.
constexpr int kRestFrames = 24;
constexpr int kFlickFrames = 6;

} // namespace

Vec2 ScreenCenter(const Object& element) {
    return LocalToScreen(element, element.LocalRect().Center());
}

Gestures::Gestures(TestApplication& application) : runFrame([&application] { application.Step(); }) {}

void Gestures::Send(InputEvent event) const {
    Input::Queue(std::move(event));
    while (Input::HasQueuedEvents())
        runFrame();
}

void Gestures::Press(Vec2 point) const {
    Send(PointerPressed{point});
}

void Gestures::MoveTo(Vec2 point, int frames) const {
    // Read once before the loop, because every event sent moves the pointer. In 4 frames the steps
    // end at 1/4, 1/2, 3/4 and exactly at the point.
    const Vec2 from = Input::PointerPosition();
    for (int frame = 1; frame <= frames; ++frame)
        Send(PointerMoved{Lerp(from, point, static_cast<float>(frame) / static_cast<float>(frames))});
}

void Gestures::Release() const {
    Send(PointerReleased{Input::PointerPosition()});
}

void Gestures::Tap(Vec2 point) const {
    Press(point);
    Release();
}

void Gestures::Drag(Vec2 from, Vec2 to) const {
    Press(from);
    MoveTo(to, kDragFrames);
    for (int frame = 0; frame < kRestFrames; ++frame)
        runFrame();
    Release();
}

void Gestures::Flick(Vec2 from, Vec2 to) const {
    Press(from);
    MoveTo(to, kFlickFrames);
    Release();
}

void Gestures::TurnWheel(Vec2 point, float notches) const {
    // The wheel event carries no position, so the pointer has to be over the target first.
    MoveTo(point);
    Send(WheelTurned{{0.f, notches}});
}

void Gestures::Type(std::string text) const {
    Send(TextTyped{std::move(text)});
}

void Gestures::Strike(KeyCode key) const {
    Send(KeyPressed{key});
    Send(KeyReleased{key});
}

} // namespace Tumbo::Testing
