#pragma once

#include <chrono>
#include <functional>

namespace Tumbo {
class Application;
}

namespace Tumbo::Platform {

class Display;

// One frame: when it began, with the window's events, and when its picture had been handed to the window. On a display
// that waits for the screen, the second includes that wait.
struct FrameSpan {
    std::chrono::steady_clock::time_point begun, shown;
};
using FrameWatcher = std::function<void(const FrameSpan&)>;

// Feeds the window's events to the application, steps it and draws it, at most 60 times a second, until either asks to
// quit. While the window is minimised the application is paused, and the loop sleeps. The watcher, if any, hears of
// every frame drawn.
void RunMainLoop(Application& application, Display& display, const FrameWatcher& watcher = {});

} // namespace Tumbo::Platform
