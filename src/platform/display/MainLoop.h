#pragma once

#include <chrono>
#include <functional>

namespace Tumbo {
class Application;
}

namespace Tumbo::Platform {

class Display;

// One frame: when it began, with the window's events, and when its picture had been handed to the window, or its step
// ended when nothing on the screen changed. On a display that waits for the screen, the second includes that wait.
struct FrameSpan {
    std::chrono::steady_clock::time_point begun, shown;
    // The share of the picture drawn again; 0 when nothing was drawn or shown.
    float drawn = 1;
};
using FrameWatcher = std::function<void(const FrameSpan&)>;

// Feeds the window's events to the application, steps it and draws what changed, at most 60 times a second, until
// either asks to quit; a frame in which nothing on the screen changed is stepped, but neither drawn nor presented.
// While the window is minimised the application is paused, and the loop sleeps. The watcher, if any, hears of every
// frame stepped.
void RunMainLoop(Application& application, Display& display, const FrameWatcher& watcher = {});

} // namespace Tumbo::Platform
