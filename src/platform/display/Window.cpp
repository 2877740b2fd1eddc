/*
 * Opens the SDL window, finds the largest centred rectangle of the game's shape within its pixels,
 * and can read that rectangle back from the X server. StartVideo has to run first, as the
 * constructor creates its window on the video driver started there. Viewport works from
 * DrawableSize, and ReadShown and ToScreen both work from Viewport, so they agree on where the
 * bars lie. The X calls are looked up once, at construction; without them WindowSystemSize and
 * ReadShown return empty results.
 */
#include "platform/display/Window.h"

#include "engine/core/Log.h"
#include "engine/graphics/Screen.h"
#include "platform/display/XCalls.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tumbo::Platform {
namespace {

constexpr float kAspect = Screen::kWidth / Screen::kHeight;
constexpr int kLeastHeight = 320;

// Reads SDL's last error, so it must be called straight after the call that failed, before another
// SDL call replaces the message.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ").");
}

} // namespace

void Window::StartVideo(const char* videoDriver) {
    // The override priority makes this driver win over one named in the environment. It must be
    // set before the video subsystem starts, which is when SDL chooses.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, videoDriver, SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Both this and the GL stay loaded until the process ends: a driver that is unloaded leaks what its globals held.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("There is no display to open a window on");
}

Window::Window(const std::string& title, int width, int height, Kind kind) : kind(kind) {
    std::uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (kind == Kind::OpenGl) {
        if (SDL_GL_LoadLibrary(nullptr) != 0)
            Fail("OpenGL is not available");
        // Attributes count only if set before the window is created, since its pixel format is
        // chosen then.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        flags |= SDL_WINDOW_OPENGL;
    } else {
        // Left to itself, SDL would show the surface through a renderer of its own, with a GL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window)
        Fail("The window cannot be opened");
    FindX();
}

Window::~Window() {
    SDL_DestroyWindow(window);
}

int Window::HeightThatFitsDesktop() {
    // These bounds stand where SDL cannot give any.
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // At 9 to 16, a 1920 x 1080 desktop is limited by its height: nine tenths of 1080 is 972,
    // rounded down to 960, a multiple of 16, which gives a width of exactly 540.
    const int height = std::min(desktop.h, static_cast<int>(static_cast<float>(desktop.w) / kAspect)) * 9 / 10;
    return std::max(kLeastHeight, height / 16 * 16);
}

// Only on X; elsewhere what the window shows cannot be read back.
void Window::FindX() {
    SDL_SysWMinfo info;
    // SDL checks the version before filling in the rest, so it must be set first.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return;
    auto found = std::make_unique<XCalls>();
    found->display = info.info.x11.display;
    found->window = info.info.x11.window;
    // Already loaded by SDL, and never unloaded, as it is not.
    if (void* library = SDL_LoadObject("libX11.so.6")) {
        found->getGeometry = reinterpret_cast<XCalls::GetGeometry>(SDL_LoadFunction(library, "XGetGeometry"));
        found->getImage = reinterpret_cast<XCalls::GetImage>(SDL_LoadFunction(library, "XGetImage"));
        found->sync = reinterpret_cast<XCalls::Sync>(SDL_LoadFunction(library, "XSync"));
        found->setErrorHandler =
            reinterpret_cast<XCalls::SetErrorHandler>(SDL_LoadFunction(library, "XSetErrorHandler"));
    }
    // All four or none: code that finds x set may call any of them without a further test.
    if (found->getGeometry && found->getImage && found->sync && found->setErrorHandler)
        x = std::move(found);
}

Window::Size Window::DrawableSize() const {
    Size size;
    if (kind == Kind::OpenGl)
        SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    else
        SDL_GetWindowSizeInPixels(window, &size.width, &size.height);
    return size;
}

Window::Size Window::WindowSystemSize() const {
    ::Window root = 0;
    int left = 0, top = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!x || !x->getGeometry(x->display, x->window, &root, &left, &top, &width, &height, &border, &depth))
        return {};
    return {static_cast<int>(width), static_cast<int>(height)};
}

PixelRect Window::Viewport() const {
    const auto [outerWidth, outerHeight] = DrawableSize();
    // The tighter side decides. At 9 to 16, a 1000 x 1600 window gives a view of 900 x 1600 with
    // bars 50 wide. The sides are kept to at least 1 because ToScreen divides by them.
    const float scale =
        std::min(static_cast<float>(outerWidth) / Screen::kWidth, static_cast<float>(outerHeight) / Screen::kHeight);
    const int width = std::max(1, static_cast<int>(std::lround(Screen::kWidth * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(Screen::kHeight * scale)));
    return {(outerWidth - width) / 2, (outerHeight - height) / 2, width, height};
}

Bitmap Window::ReadShown() const {
    const PixelRect view = Viewport();
    // Until SDL has read a resize event the two sizes differ, and the viewport would be that of
    // the old size.
    if (!x || WindowSystemSize() != DrawableSize())
        return {};
    // A window that is not on the screen cannot be read, and the server's refusal would end the program.
    static bool refused = false;
    // Static because an X error handler is a plain function that can capture nothing, so it still
    // holds the last call's answer.
    refused = false;
    // Errors of earlier requests arrive here, while the former handler is still in place.
    x->sync(x->display, False);
    const XErrorHandler before = x->setErrorHandler([](::Display*, XErrorEvent*) { return (refused = true), 0; });
    XImage* image = x->getImage(x->display, x->window, view.x, view.y, static_cast<unsigned>(view.width),
                                static_cast<unsigned>(view.height), AllPlanes, ZPixmap);
    // Brings in any error from reading the image before the former handler returns.
    x->sync(x->display, False);
    x->setErrorHandler(before);
    Bitmap bitmap;
    if (image && !refused) {
        bitmap = Bitmap(view.width, view.height);
        for (int row = 0; row < view.height; ++row)
            for (int column = 0; column < view.width; ++column)
                bitmap.pixels[static_cast<std::size_t>(row * view.width + column)] =
                    0xFF000000 | static_cast<std::uint32_t>(image->f.get_pixel(image, column, row));
    }
    if (image)
        image->f.destroy_image(image);
    return bitmap;
}

Vec2 Window::SizeInPoints() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {std::max(1, width), std::max(1, height)};
}

void Window::TellSize() const {
    const Vec2 points = SizeInPoints();
    const auto [width, height] = DrawableSize();
    Log::Info("The window has {:.0f} x {:.0f} points and {} x {} pixels", points.x, points.y, width, height);
}

// Positions over the bars fall outside the screen and are not clamped. The y axis is turned over,
// as the share counts down from the top and the screen up from the bottom.
Vec2 Window::ToScreen(Vec2 share) const {
    const auto [width, height] = DrawableSize();
    const PixelRect view = Viewport();
    const Vec2 inView = (share * Vec2(width, height) - Vec2(view.x, view.y)) / Vec2(view.width, view.height);
    return Vec2(inView.x, 1 - inView.y) * Screen::Size();
}

void Window::Resize(int width, int height) {
    SDL_SetWindowSize(window, width, height);
}

void Window::SetLeastSize() {
    SDL_SetWindowMinimumSize(window, kLeastHeight * 9 / 16, kLeastHeight);
}

void Window::SetIcon(const Bitmap& icon) {
    // The surface only points at these pixels and SDL wants them writable, so the copy must
    // outlive it.
    Bitmap copy = icon;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(copy.pixels.data(), copy.width, copy.height, 32,
                                                              copy.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface)
        SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

} // namespace Tumbo::Platform
