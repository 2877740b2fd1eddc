#include "platform/display/DrawingDevice.h"

#include "engine/core/Log.h"
#include "platform/display/GlDevice.h"
#include "platform/display/PixelDevice.h"
#include "platform/display/XCalls.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>
#include <utility>

namespace Tumbo::Platform {
namespace {

// Whether the X server offers the GL a way to draw on a GPU; without one, Mesa draws with the processor. Asked on a
// connection of its own, as SDL's is not known before a window is made.
bool ServerOffersDirectRendering() {
    void* library = SDL_LoadObject("libX11.so.6");
    using OpenDisplay = ::Display* (*)(const char*);
    using QueryExtension = Bool (*)(::Display*, const char*, int*, int*, int*);
    using CloseDisplay = int (*)(::Display*);
    const auto open = reinterpret_cast<OpenDisplay>(library ? SDL_LoadFunction(library, "XOpenDisplay") : nullptr);
    const auto query =
        reinterpret_cast<QueryExtension>(library ? SDL_LoadFunction(library, "XQueryExtension") : nullptr);
    const auto close = reinterpret_cast<CloseDisplay>(library ? SDL_LoadFunction(library, "XCloseDisplay") : nullptr);
    // Unknown: the GL is tried, and its name tells.
    if (!open || !query || !close)
        return true;
    ::Display* display = open(nullptr);
    if (!display)
        return true;
    bool offers = false;
    int opcode = 0, event = 0, error = 0;
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"})
        offers = offers || query(display, extension, &opcode, &event, &error) != 0;
    close(display);
    return offers;
}

bool Asked() {
    return std::getenv("TUMBO_DRAWING") != nullptr;
}

Drawing Choose(Drawing asked, bool onDesktop) {
    if (asked != Drawing::Chosen)
        return asked;
    if (const char* setting = std::getenv("TUMBO_DRAWING")) {
        if (std::string_view(setting) == "opengl")
            return Drawing::OpenGl;
        if (std::string_view(setting) == "pixels")
            return Drawing::Pixels;
        Log::Warning("TUMBO_DRAWING is \"{}\", which is neither \"opengl\" nor \"pixels\"", setting);
    }
    if (!onDesktop)
        return Drawing::Pixels;
    // Only on X does SDL give a window a surface of its own; elsewhere it would draw that with a GL anyway.
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11")
        return Drawing::OpenGl;
    const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    if ((forced && std::string_view(forced) != "0" && *forced) || !ServerOffersDirectRendering())
        return Drawing::Pixels;
    return Drawing::OpenGl;
}

} // namespace

DrawingDevice::DrawingDevice(std::unique_ptr<Window> window) : window(std::move(window)) {}

DrawingDevice::~DrawingDevice() = default;

bool DrawingDevice::TakeLost() {
    return std::exchange(lost, false);
}

void DrawingDevice::Count(const DrawPass& pass) {
    ++counts.passes;
    counts.regions += static_cast<long>(pass.regions.size());
    for (const DrawPass::Batch& batch : pass.batches)
        counts.triangles += static_cast<long>(batch.count / 3);
}

std::unique_ptr<DrawingDevice> DrawingDevice::OnDesktop(const std::string& title) {
    // Left to itself, SDL would fall back to a driver that shows nothing.
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    Window::StartVideo(chosen ? chosen : "x11,wayland");
    const int height = Window::HeightThatFitsDesktop(), width = height * 9 / 16;
    std::unique_ptr<DrawingDevice> device;
    if (Choose(Drawing::Chosen, true) == Drawing::Pixels)
        device = PixelDevice::Open(title, width, height);
    if (!device) {
        auto gl = std::make_unique<GlDevice>(title, width, height, GlDevice::Where::OnDesktop);
        // The server said nothing of how its GL draws, and it draws with the processor after all.
        if (!Asked() && std::string_view(SDL_GetCurrentVideoDriver()) == "x11" && gl->DrawsWithProcessor()) {
            gl.reset();
            device = PixelDevice::Open(title, width, height);
            if (!device)
                gl = std::make_unique<GlDevice>(title, width, height, GlDevice::Where::OnDesktop);
        }
        if (gl) {
            gl->CopyToWindowWherePossible();
            device = std::move(gl);
        }
    }
    device->GetWindow().SetLeastSize();
    return device;
}

std::unique_ptr<DrawingDevice> DrawingDevice::Offscreen(int width, int height, Drawing drawing) {
    // A test run must still end when it is told to.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Window::StartVideo("offscreen");
    std::unique_ptr<DrawingDevice> device;
    if (Choose(drawing, false) == Drawing::Pixels)
        device = PixelDevice::Open("", width, height);
    if (!device)
        device = std::make_unique<GlDevice>("", width, height, GlDevice::Where::Offscreen);
    return device;
}

} // namespace Tumbo::Platform
