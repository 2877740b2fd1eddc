#pragma once

namespace Tumbo {
class Application;
}

namespace Tumbo::Platform {

class Display;

// Feeds the window's events to the application, steps it and draws it, at most 60 times a second, until either asks to
// quit. While the window is minimised the application is paused, and the loop sleeps.
void RunMainLoop(Application& application, Display& display);

} // namespace Tumbo::Platform
