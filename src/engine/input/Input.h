#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace Tumbo {

// clang-format off
enum class KeyCode {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Return, Escape, Backspace, Delete, Tab,
    Left, Right, Up, Down, Home, End,
    LeftControl, LeftShift, LeftAlt,
};
// clang-format on

/// Positions are in logical screen units: (0, 0) is the bottom left corner, (720, 1280) the top right.
struct PointerPressed {
    Vec2 position;
};
struct PointerMoved {
    Vec2 position;
};
struct PointerReleased {
    Vec2 position;
};
struct WheelTurned {
    Vec2 notches; // positive: to the right, and away from the player
};
struct KeyPressed { // sent again for each auto-repeat
    KeyCode key;
};
struct KeyReleased {
    KeyCode key;
};
struct TextTyped { // also pasted text
    std::string utf8;
};

using InputEvent =
    std::variant<PointerPressed, PointerMoved, PointerReleased, WheelTurned, KeyPressed, KeyReleased, TextTyped>;

/// The one pointer (the primary mouse button, or the first finger) and the keyboard. The window or a test
/// queues raw events at any time; the start of each frame turns them into state that holds for that frame.
/// A press and its release never share a frame, so code that polls sees every tap, however short.
class Input {
public:
    static void Queue(InputEvent event);
    static bool HasQueuedEvents();

    static Vec2 PointerPosition();
    static Vec2 PointerDelta(); // movement since the last frame
    static bool PointerWentDown();
    static bool PointerIsDown(); // includes the frame in which it went down
    static bool PointerWentUp();
    static Vec2 Wheel();

    static bool KeyWentDown(KeyCode key);
    static bool KeyIsDown(KeyCode key);

    /// This frame's events in order, for whoever needs more than the state: text fields, embedded pages.
    static const std::vector<InputEvent>& FrameEvents();

    /// Called by the application before any component runs.
    static void BeginFrame();
};

} // namespace Tumbo
