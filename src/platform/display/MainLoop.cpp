#include "platform/display/MainLoop.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "platform/display/Display.h"
#include "platform/display/DrawingDevice.h"

#include <SDL.h>

#include <array>
#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>

#include <unistd.h>

namespace Tumbo::Platform {
namespace {

using Steady = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds kFramePeriod{1'000'000'000 / 60};
constexpr int kPausedWakeMilliseconds = 500;

constexpr auto kKeys = std::to_array<std::pair<SDL_Keycode, KeyCode>>({
    {SDLK_SPACE, KeyCode::Space},
    {SDLK_RETURN, KeyCode::Return},
    {SDLK_KP_ENTER, KeyCode::Return},
    {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_DELETE, KeyCode::Delete},
    {SDLK_TAB, KeyCode::Tab},
    {SDLK_LEFT, KeyCode::Left},
    {SDLK_RIGHT, KeyCode::Right},
    {SDLK_UP, KeyCode::Up},
    {SDLK_DOWN, KeyCode::Down},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_LALT, KeyCode::LeftAlt},
});

std::optional<KeyCode> KeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + code - SDLK_a);
    const auto found = std::ranges::find(kKeys, code, &std::pair<SDL_Keycode, KeyCode>::first);
    return found == kKeys.end() ? std::nullopt : std::optional(found->second);
}

void HandleKey(const SDL_KeyboardEvent& event, Window& window) {
    const bool pressed = event.state == SDL_PRESSED;
    // The desktop's key for full screen; the window manager's own toggle arrives as a change of size.
    if (pressed && event.keysym.sym == SDLK_F11 && event.repeat == 0) {
        window.ToggleFullScreen();
    } else if (pressed && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0) {
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        Input::Queue(TextTyped{pasted ? pasted.get() : ""});
    } else if (const auto key = KeyOf(event.keysym.sym)) {
        Input::Queue(pressed ? InputEvent(KeyPressed{*key}) : InputEvent(KeyReleased{*key}));
    }
}

void HandleWindow(const SDL_WindowEvent& event, Application& application, Window& window, bool& lost) {
    switch (event.event) {
    // The window system may have thrown away what was shown, or kept it where it no longer belongs, and the game's
    // picture may not change for a while.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        lost = true;
        window.NotePlacement();
        return window.TellSize();
    case SDL_WINDOWEVENT_MOVED: return window.NotePlacement();
    case SDL_WINDOWEVENT_EXPOSED: lost = true; return;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return application.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: lost = true; return application.SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return application.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return application.SetFocused(false);
    default: return;
    }
}

// SDL reports the first finger on a touch screen as the mouse, so one set of cases serves both.
void Handle(const SDL_Event& event, Application& application, Window& window, bool& lost) {
    const auto at = [&](int x, int y) { return window.ToScreen((Vec2(x, y) + 0.5F) / window.SizeInPoints()); };
    switch (event.type) {
    case SDL_QUIT: return Application::Quit();
    case SDL_APP_LOWMEMORY: return Application::LowMemory()();
    case SDL_WINDOWEVENT: return HandleWindow(event.window, application, window, lost);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event.key, window);
    case SDL_TEXTINPUT: return Input::Queue(TextTyped{event.text.text});
    case SDL_MOUSEMOTION: return Input::Queue(PointerMoved{at(event.motion.x, event.motion.y)});
    case SDL_MOUSEWHEEL: return Input::Queue(WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_MOUSEBUTTONDOWN:
        // A press on the bars must not reach what lies hidden beyond the screen's edge.
        if (const Vec2 point = at(event.button.x, event.button.y);
            event.button.button == SDL_BUTTON_LEFT && Rect::FromCorners({0, 0}, kScreenSize).Contains(point))
            Input::Queue(PointerPressed{point});
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::Queue(PointerReleased{at(event.button.x, event.button.y)});
        return;
    default: return;
    }
}

// How long after the process began, by the kernel's clock of its start, to the nearest hundredth of a second. That
// start is before the libraries were loaded, which a clock of our own would miss.
void LogFirstPicture() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    // The start is the twenty-second field, and the fields read here begin at the third.
    for (int skip = 3; skip < 22 && fields >> field;)
        ++skip;
    unsigned long long startTicks = 0;
    timespec sinceBoot{};
    if (!(fields >> startTicks) || clock_gettime(CLOCK_BOOTTIME, &sinceBoot) != 0)
        return Log::Info("The first picture is on the screen");
    const double seconds = static_cast<double>(sinceBoot.tv_sec) + static_cast<double>(sinceBoot.tv_nsec) * 1e-9 -
                           static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    Log::Info("The first picture is on the screen, {:.2f} s after the program started", seconds);
}

} // namespace

void RunMainLoop(Application& application, Display& display, const FrameWatcher& watcher) {
    DrawingDevice& device = display.GetDevice();
    Window& window = device.GetWindow();
    window.TellSize();
    window.NotePlacement();
    Steady::time_point lastStep = Steady::now() - kFramePeriod, due = Steady::now();
    bool firstPicture = true, lost = false;
    while (!application.QuitRequested()) {
        const Steady::time_point begun = Steady::now();
        for (SDL_Event event; SDL_PollEvent(&event) != 0;)
            CatchFaults("A window event", [&] { Handle(event, application, window, lost); });
        if (application.IsPaused()) {
            SDL_WaitEventTimeout(nullptr, application.QuitRequested() ? 0 : kPausedWakeMilliseconds);
            lastStep = Steady::now() - kFramePeriod;
            continue;
        }

        const Steady::time_point now = Steady::now();
        application.Step(std::chrono::duration<float>(now - std::exchange(lastStep, now)).count());
        const float drawn = display.DrawFrame();
        // The window may be handed only the regions that changed, and it needs all of the picture again.
        if (device.TakeLost())
            lost = true;
        if (lost)
            display.ShowAgain();
        if (drawn > 0 || std::exchange(lost, false)) {
            lost = false;
            device.Present();
            if (std::exchange(firstPicture, false))
                LogFirstPicture();
        }
        if (watcher)
            watcher({begun, Steady::now(), drawn});

        // A late frame is not made up for by hurrying the next.
        due = std::max(due + kFramePeriod, Steady::now());
        std::this_thread::sleep_until(due);
    }
}

} // namespace Tumbo::Platform
