#include "platform/display/PixelDevice.h"

#include "engine/core/Log.h"
#include "platform/display/XCalls.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace Tumbo::Platform {
namespace {

constexpr std::uint32_t kBarPixel = 0xFF2B2350;

PixelSurface SurfaceOf(Bitmap& bitmap) {
    return {bitmap.pixels.data(), bitmap.width, bitmap.width, bitmap.height};
}

void FillWithBars(const PixelSurface& into) {
    for (int row = 0; row < into.height; ++row)
        std::fill_n(into.pixels + static_cast<std::ptrdiff_t>(row) * into.stride, into.width, kBarPixel);
}

} // namespace

// The picture that the scene's drawer keeps for the window, drawn straight into the window's surface where the viewport
// lies: presenting a frame then hands the window system the changed regions without copying them first. Its pixels are
// the surface's, so it is lost when SDL makes the surface again, and set aside while another picture is shown there.
class PixelDevice::SurfacePicture : public DeviceTexture {
public:
    SurfacePicture(PixelDevice& device, int width, int height) : device(device), width(width), height(height) {
        device.own = this;
    }
    ~SurfacePicture() override {
        if (device.own == this)
            device.own = nullptr;
    }
    SurfacePicture(const SurfacePicture&) = delete;
    SurfacePicture& operator=(const SurfacePicture&) = delete;

    // Goes into the surface when the picture is next drawn or shown, as pixels set aside do.
    void Upload(const Bitmap& bitmap) override {
        aside = bitmap;
        isAside = surface != 0;
        Touch();
    }

    PixelDevice& device;
    const int width, height;
    // The number of the surface that it was drawn whole into, and where it lies there; none while it holds nothing.
    std::uint64_t surface = 0;
    PixelRect view;
    // Its pixels while the surface shows another picture.
    Bitmap aside;
    bool isAside = false;
};

PixelDevice::PixelDevice(std::unique_ptr<Window> window) : DrawingDevice(std::move(window)) {}

PixelDevice::~PixelDevice() {
    SDL_FreeSurface(overShared);
}

std::unique_ptr<PixelDevice> PixelDevice::Open(const std::string& title, int width, int height) {
    std::unique_ptr<PixelDevice> device(
        new PixelDevice(std::make_unique<Window>(title, width, height, Window::Kind::Surface)));
    if (const XCalls* x = device->window->X())
        device->shared = SharedImage::Open(*x);
    if (!device->SurfaceChanged()) {
        Log::Warning("The window's surface is not one to draw into ({}), so it is drawn with OpenGL", SDL_GetError());
        return nullptr;
    }
    Log::Info(device->shared ? "Drawing with the processor, into memory that the X server shares"
                             : "Drawing with the processor, into the window's own surface");
    return device;
}

// SDL makes the surface again when the window's size has changed, and then it holds nothing yet. False when there is
// none that the drawer can use.
bool PixelDevice::SurfaceChanged() {
    SDL_Surface* current = shared ? SharedSurface() : SDL_GetWindowSurface(window->Handle());
    const SDL_PixelFormat* format = current ? current->format : nullptr;
    if (!format || format->BytesPerPixel != 4 || format->Rmask != 0xFF0000 || format->Gmask != 0xFF00 ||
        format->Bmask != 0xFF || current->pitch % 4 != 0 || SDL_MUSTLOCK(current)) {
        surface = nullptr;
        return false;
    }
    // SDL leaves a surface's user data to the program, and a surface that it has made again has none.
    const Window::Size size{current->w, current->h};
    if (current == surface && size == surfaceSize && current->userdata == this)
        return true;
    current->userdata = this;
    surface = current;
    surfaceSize = size;
    ++surfaceNumber;
    held = nullptr;
    presentWhole = true;
    return true;
}

// The shared image at the window's size, made again when that changed. Where the server will not share one, SDL's
// surface is drawn into from then on.
SDL_Surface* PixelDevice::SharedSurface() {
    const Window::Size size = window->DrawableSize();
    if (overShared && size == Window::Size{shared->Width(), shared->Height()})
        return overShared;
    SDL_FreeSurface(std::exchange(overShared, nullptr));
    // A window of no size, as when minimised, has nothing to draw into.
    if (size.width <= 0 || size.height <= 0)
        return nullptr;
    if (shared->Make(size.width, size.height))
        overShared = SDL_CreateRGBSurfaceWithFormatFrom(shared->Writable(), size.width, size.height, 32,
                                                        shared->Stride() * 4, SDL_PIXELFORMAT_RGB888);
    if (overShared)
        return overShared;
    // As a server on another machine does: nothing is wrong.
    Log::Info("The X server will not share a picture of {} x {}, so SDL presents the window", size.width, size.height);
    shared.reset();
    return SDL_GetWindowSurface(window->Handle());
}

// Every write into the surface goes through here, so that the server has read the last frame's pixels first.
PixelSurface PixelDevice::Into() const {
    if (shared)
        shared->Writable();
    return {static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4, surface->w, surface->h};
}

std::unique_ptr<DeviceTexture> PixelDevice::CreateTexture(int width, int height, bool /*isTarget*/) {
    return std::make_unique<PixelTexture>(width, height);
}

std::unique_ptr<DeviceTexture> PixelDevice::CreateWindowPicture(int width, int height) {
    return std::make_unique<SurfacePicture>(*this, width, height);
}

bool PixelDevice::Holds(const DeviceTexture& picture) {
    return &picture != own || InPlace(*own);
}

// Whether the window's picture still lies whole in the surface, or set aside from it, where the viewport is now.
bool PixelDevice::InPlace(const SurfacePicture& picture) {
    const PixelRect view = Viewport();
    return SurfaceChanged() && picture.surface == surfaceNumber && picture.view == view &&
           picture.width == view.width && picture.height == view.height;
}

// Keeps a copy of the window's picture before the surface is given other pixels where it lies.
void PixelDevice::SetAside() {
    if (!own || own->isAside || !InPlace(*own))
        return;
    const PixelSurface from = Into();
    const PixelRect& view = own->view;
    own->aside = Bitmap(view.width, view.height);
    for (int row = 0; row < view.height; ++row)
        std::copy_n(from.pixels + static_cast<std::ptrdiff_t>(view.y + row) * from.stride + view.x, view.width,
                    &own->aside.At(0, row));
    own->isAside = true;
}

// Returns the window's picture to the surface, which showed something else since, so that the window is to be shown
// whole.
void PixelDevice::PutBack(SurfacePicture& picture) {
    held = nullptr;
    if (!picture.isAside)
        return;
    const PixelSurface into = Into();
    FillWithBars(into);
    const PixelRect& view = picture.view;
    for (int row = 0; row < view.height; ++row)
        std::copy_n(&picture.aside.At(0, row), view.width,
                    into.pixels + static_cast<std::ptrdiff_t>(view.y + row) * into.stride + view.x);
    picture.aside = {};
    picture.isAside = false;
    PresentWhole();
}

void PixelDevice::PresentWhole() {
    toPresent.clear();
    presentWhole = true;
}

DrawCounts PixelDevice::Counts() const {
    DrawCounts drawn = counts;
    drawn.pixels = drawer.PixelsWritten();
    return drawn;
}

void PixelDevice::Draw(const DrawPass& pass) {
    Count(pass);
    if (!pass.target)
        held = nullptr;
    if (pass.target && pass.target == own)
        return DrawWindowPicture(pass);
    // Drawn into, a texture's visible texels are no longer those that it was uploaded with.
    if (pass.target) {
        pass.target->ForgetVisible();
        return drawer.Draw(pass, SurfaceOf(static_cast<PixelTexture*>(pass.target)->pixels), 0, 0,
                           pass.forWindow ? kBarPixel : 0);
    }
    if (!SurfaceChanged())
        return;
    SetAside();
    presentWhole = true;
    const PixelRect view = Viewport();
    drawer.Draw(pass, Into(), view.x, view.y, kBarPixel);
}

void PixelDevice::DrawWindowPicture(const DrawPass& pass) {
    if (!SurfaceChanged())
        return;
    const PixelRect view = Viewport();
    if (pass.regions.empty()) {
        // Drawn whole, bars and all, it lies here from now on.
        own->aside = {};
        own->isAside = false;
        own->surface = surfaceNumber;
        own->view = view;
        held = nullptr;
    } else if (InPlace(*own)) {
        PutBack(*own);
    } else {
        // Lost: the scene's drawer learns so from Holds, and draws it whole at the next frame.
        return;
    }
    drawer.Draw(pass, Into(), view.x, view.y, kBarPixel);
}

void PixelDevice::Show(DeviceTexture& picture, const std::vector<PixelRect>& changed) {
    if (!SurfaceChanged())
        return;
    if (&picture == own)
        return ShowWindowPicture(changed);
    ShowOther(picture, changed);
}

// It lies in the surface already: only the regions that changed go to the window system, unless it was set aside.
void PixelDevice::ShowWindowPicture(const std::vector<PixelRect>& changed) {
    // What is lost is drawn whole at the next frame, and shown then.
    if (!InPlace(*own))
        return;
    const bool wasAside = own->isAside;
    PutBack(*own);
    if (changed.empty() || wasAside)
        return PresentWhole();
    const PixelRect& view = own->view;
    for (const PixelRect& region : changed)
        toPresent.push_back({view.x + region.x, view.y + region.y, region.width, region.height});
}

// Copies a picture drawn elsewhere into the surface, whole or only where it changed.
void PixelDevice::ShowOther(DeviceTexture& picture, const std::vector<PixelRect>& changed) {
    SetAside();
    const Bitmap& from = static_cast<PixelTexture&>(picture).pixels;
    const PixelSurface into = Into();
    const PixelRect view = Viewport();
    // Row by row, as much of the rectangle as lies within both.
    const auto copy = [&](const PixelRect& rect) {
        const int left = std::max({rect.x, 0, -view.x}), top = std::max({rect.y, 0, -view.y});
        const int right = std::min({rect.x + rect.width, from.width, into.width - view.x});
        const int bottom = std::min({rect.y + rect.height, from.height, into.height - view.y});
        for (int row = top; row < bottom && left < right; ++row)
            std::copy_n(&from.At(left, row), right - left,
                        into.pixels + static_cast<std::ptrdiff_t>(view.y + row) * into.stride + view.x + left);
    };
    if (changed.empty() || held != &picture || heldView != view) {
        FillWithBars(into);
        copy({0, 0, from.width, from.height});
        PresentWhole();
        held = &picture;
        heldView = view;
        return;
    }
    for (const PixelRect& region : changed) {
        copy(region);
        toPresent.push_back({view.x + region.x, view.y + region.y, region.width, region.height});
    }
}

void PixelDevice::Present() {
    // A surface that SDL has let go, as the window's size changed, shows nothing: it is all to be drawn again. So does
    // a shared image of another size than the window now has.
    SDL_Window* handle = window->Handle();
    const bool whole = std::exchange(presentWhole, false);
    bool shown = false;
    if (shared) {
        const bool any = whole || !toPresent.empty();
        shown = !any || (surface && surface == overShared &&
                         window->DrawableSize() == Window::Size{shared->Width(), shared->Height()});
        if (shown && any)
            shared->Put(whole ? std::vector<SDL_Rect>{} : toPresent);
    } else {
        shown = whole ? SDL_UpdateWindowSurface(handle) == 0
                      : toPresent.empty() || SDL_UpdateWindowSurfaceRects(handle, toPresent.data(),
                                                                          static_cast<int>(toPresent.size())) == 0;
    }
    toPresent.clear();
    if (!shown) {
        held = nullptr;
        lost = true;
    }
}

void PixelDevice::Finish() {
    if (shared)
        shared->Writable();
}

Bitmap PixelDevice::ReadPixels() {
    const PixelRect view = Viewport();
    if (!SurfaceChanged() || view.x + view.width > surface->w || view.y + view.height > surface->h)
        return {};
    Bitmap bitmap(view.width, view.height);
    const PixelSurface from = Into();
    for (int row = 0; row < view.height; ++row)
        std::transform(from.pixels + static_cast<std::ptrdiff_t>(view.y + row) * from.stride + view.x,
                       from.pixels + static_cast<std::ptrdiff_t>(view.y + row) * from.stride + view.x + view.width,
                       &bitmap.At(0, row), [](std::uint32_t pixel) { return pixel | 0xFF000000; });
    return bitmap;
}

} // namespace Tumbo::Platform
