#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/input/Input.h"

namespace Tumbo::Testing {

class TestApplication;

/// The middle of an element, on the screen.
Vec2 ScreenCenter(const Object& element);

/// A player's hands. Each gesture goes through the input queue, and runs frames until the game has seen all of it.
class Gestures {
public:
    explicit Gestures(std::function<void()> runFrame) : runFrame(std::move(runFrame)) {}
    explicit Gestures(TestApplication& application);

    void Press(Vec2 point) const;
    /// In even steps from where the pointer is.
    void MoveTo(Vec2 point, int frames = 1) const;
    void Release() const;

    void Tap(Vec2 point) const;
    void Tap(const Object& element) const { Tap(ScreenCenter(element)); }
    /// Comes to rest before it lets go, so nothing glides on.
    void Drag(Vec2 from, Vec2 to) const;
    /// Lets go at full speed.
    void Flick(Vec2 from, Vec2 to) const;
    void TurnWheel(Vec2 point, float notches) const;

    void Type(std::string text) const;
    void Strike(KeyCode key) const;
    void Send(InputEvent event) const;

private:
    std::function<void()> runFrame;
};

} // namespace Tumbo::Testing
