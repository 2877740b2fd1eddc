#include "platform/display/Window.h"

#include "engine/core/Log.h"
#include "engine/graphics/Screen.h"
#include "platform/display/PixelDrawer.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Tumbo::Platform {
namespace {

constexpr SDL_Color kBarColor{0x2B, 0x23, 0x50, 0xFF};
constexpr std::uint32_t kBarPixel = 0xFF2B2350;
constexpr float kAspect = Screen::kWidth / Screen::kHeight;
constexpr int kLeastHeight = 320;

static_assert(sizeof(DrawPass::Corner) == sizeof(SDL_Vertex));

SDL_BlendMode BlendMode(bool blend) {
    static const SDL_BlendMode kPremultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return blend ? kPremultiplied : SDL_BLENDMODE_NONE;
}

// Whether a triangle, in full colour and not added, takes every texel that it shows from within the solid part of its
// picture.
bool Shows(const DeviceTexture::Solid& solid, const DrawPass::Corner* triangle) {
    return std::all_of(triangle, triangle + 3, [&](const DrawPass::Corner& corner) {
        return corner.a == 0xFF && solid.left <= corner.u && corner.u <= solid.right && solid.top <= corner.v &&
               corner.v <= solid.bottom;
    });
}

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ").");
}

class SdlTexture : public DeviceTexture {
public:
    SdlTexture(SDL_Texture* texture, int width, int height) : texture(texture), width(width), height(height) {}
    ~SdlTexture() override { SDL_DestroyTexture(texture); }
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    static SdlTexture* Of(DeviceTexture* own) { return static_cast<SdlTexture*>(own); }
    static SDL_Texture* HandleOf(DeviceTexture* own) { return own ? Of(own)->texture : nullptr; }

    void Upload(const Bitmap& bitmap) override {
        SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
        Touch();
    }

    // SDL applies a texture's filter at once, not in the order of the drawing that it holds back, so what it holds
    // goes first.
    void SampleBy(SDL_Renderer* renderer, SDL_ScaleMode mode) {
        if (mode == scaleMode)
            return;
        SDL_RenderFlush(renderer);
        SDL_SetTextureScaleMode(texture, mode);
        scaleMode = mode;
    }

    // Whether every triangle of the batch puts one texel on each pixel, its centre on the pixel's centre, upright or
    // mirrored: filtering would then find each texel's own colour, which software drawing pays for at every pixel.
    bool PixelForPixel(const DrawPass& pass, const DrawPass::Batch& batch) const {
        // Well within what filtering can tell apart, and beyond the rounding of corners placed a few thousand pixels
        // out.
        constexpr float kNear = 1.F / 2048;
        const auto whole = [](float value) { return std::abs(value - std::round(value)) < kNear; };
        // Along one axis: the pixel is the texel, or the texel counted from the other side, moved by whole pixels.
        const auto aligned = [&](const DrawPass::Corner* corners, float DrawPass::Corner::*position,
                                 float DrawPass::Corner::*texel, int size) {
            const auto offset = [&](int index, float sign) {
                return corners[index].*position - sign * corners[index].*texel * static_cast<float>(size);
            };
            for (const float sign : {1.F, -1.F})
                if (whole(offset(0, sign)) && std::abs(offset(1, sign) - offset(0, sign)) < kNear &&
                    std::abs(offset(2, sign) - offset(0, sign)) < kNear)
                    return true;
            return false;
        };
        for (std::size_t i = batch.first; i < batch.first + batch.count; i += 3) {
            const DrawPass::Corner* corners = &pass.corners[i];
            if (!aligned(corners, &DrawPass::Corner::x, &DrawPass::Corner::u, width) ||
                !aligned(corners, &DrawPass::Corner::y, &DrawPass::Corner::v, height))
                return false;
        }
        return true;
    }

private:
    SDL_Texture* texture;
    int width, height;
    // As the renderer's hint makes every texture.
    SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
};

bool IsSoftware(std::string_view renderer) {
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

std::string_view GlRenderer() {
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    return name ? name : "";
}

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

Window::Drawing Choose(Window::Drawing asked, bool onDesktop) {
    if (asked != Window::Drawing::Chosen)
        return asked;
    if (const char* setting = std::getenv("TUMBO_DRAWING")) {
        if (std::string_view(setting) == "opengl")
            return Window::Drawing::OpenGl;
        if (std::string_view(setting) == "pixels")
            return Window::Drawing::Pixels;
        Log::Warning("TUMBO_DRAWING is \"{}\", which is neither \"opengl\" nor \"pixels\"", setting);
    }
    if (!onDesktop)
        return Window::Drawing::Pixels;
    // Only on X does SDL give a window a surface of its own; elsewhere it would draw that with a GL anyway.
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11")
        return Window::Drawing::OpenGl;
    const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    if ((forced && std::string_view(forced) != "0" && *forced) || !ServerOffersDirectRendering())
        return Window::Drawing::Pixels;
    return Window::Drawing::OpenGl;
}

PixelSurface SurfaceOf(Bitmap& bitmap) {
    return {bitmap.pixels.data(), bitmap.width, bitmap.width, bitmap.height};
}

// Nine tenths of the desktop's height, in a step that gives the screen's shape a whole width.
int HeightThatFitsDesktop() {
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int height = std::min(desktop.h, static_cast<int>(static_cast<float>(desktop.w) / kAspect)) * 9 / 10;
    return std::max(kLeastHeight, height / 16 * 16);
}

} // namespace

// The few calls to the X server that the window makes itself, where it copies to the window.
struct Window::X {
    using CopySubBuffer = void (*)(::Display*, ::Window, int x, int y, int width, int height);
    using GetGeometry = Status (*)(::Display*, Drawable, ::Window* root, int* x, int* y, unsigned* width,
                                   unsigned* height, unsigned* border, unsigned* depth);
    using GetImage = XImage* (*)(::Display*, Drawable, int x, int y, unsigned width, unsigned height,
                                 unsigned long planes, int format);
    using Sync = int (*)(::Display*, Bool discard);
    using SetErrorHandler = XErrorHandler (*)(XErrorHandler);

    ::Display* display = nullptr;
    ::Window window = 0;
    // Only where the GL draws with the processor.
    CopySubBuffer copySubBuffer = nullptr;
    GetGeometry getGeometry = nullptr;
    GetImage getImage = nullptr;
    Sync sync = nullptr;
    SetErrorHandler setErrorHandler = nullptr;
};

// The window's surface is the back buffer: it keeps its pixels from frame to frame, and only the regions that changed
// go to the window system.
struct Window::Pixels {
    SDL_Surface* surface = nullptr; // SDL's, made again when the window's size changes
    Size surfaceSize;
    // Counts the surfaces that SDL has made, so that a picture can tell whether it is still in the one it was drawn
    // into: a new one may come at the address of the last.
    std::uint64_t surfaceNumber = 0;
    std::vector<SDL_Rect> toPresent;
    bool presentWhole = true;
    PixelDrawer drawer;
    // The window's picture, where there is one.
    SurfacePicture* own = nullptr;

    PixelSurface Into() const {
        return {static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4, surface->w, surface->h};
    }
};

// The picture that the scene's drawer keeps for the window, drawn straight into the window's surface where the viewport
// lies: presenting a frame then hands the window system the changed regions without copying them first. Its pixels are
// the surface's, so it is lost when SDL makes the surface again, and set aside while another picture is shown there.
class Window::SurfacePicture : public DeviceTexture {
public:
    SurfacePicture(Pixels& pixels, int width, int height) : pixels(pixels), width(width), height(height) {
        pixels.own = this;
    }
    ~SurfacePicture() override {
        if (pixels.own == this)
            pixels.own = nullptr;
    }
    SurfacePicture(const SurfacePicture&) = delete;
    SurfacePicture& operator=(const SurfacePicture&) = delete;

    // Goes into the surface when the picture is next drawn or shown, as pixels set aside do.
    void Upload(const Bitmap& bitmap) override {
        aside = bitmap;
        isAside = surface != 0;
        Touch();
    }

    Pixels& pixels;
    const int width, height;
    // The number of the surface that it was drawn whole into, and where it lies there; none while it holds nothing.
    std::uint64_t surface = 0;
    PixelRect view;
    // Its pixels while the surface shows another picture.
    Bitmap aside;
    bool isAside = false;
};

Window::Window(const char* videoDriver) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, videoDriver, SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Both this and the GL stay loaded until the process ends: a driver that is unloaded leaks what its globals held.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("There is no display to open a window on");
}

Window::~Window() {
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (window)
        SDL_DestroyWindow(window);
}

std::unique_ptr<Window> Window::OnDesktop(const std::string& title) {
    // Left to itself, SDL would fall back to a driver that shows nothing.
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    std::unique_ptr<Window> result(new Window(chosen ? chosen : "x11,wayland"));
    const int height = HeightThatFitsDesktop();
    const Drawing drawing = Choose(Drawing::Chosen, true);
    if (drawing == Drawing::Pixels)
        result->OpenForPixels(title, height * 9 / 16, height);
    if (!result->pixels) {
        result->Open(title, height * 9 / 16, height, true);
        // The server said nothing of how its GL draws, and it draws with the processor after all.
        const bool asked = std::getenv("TUMBO_DRAWING") != nullptr;
        if (!asked && std::string_view(SDL_GetCurrentVideoDriver()) == "x11" && IsSoftware(GlRenderer())) {
            SDL_DestroyRenderer(std::exchange(result->renderer, nullptr));
            SDL_DestroyWindow(std::exchange(result->window, nullptr));
            result->OpenForPixels(title, height * 9 / 16, height);
            if (!result->pixels)
                result->Open(title, height * 9 / 16, height, true);
        }
    }
    if (!result->pixels)
        result->FindCopyToWindow();
    SDL_SetWindowMinimumSize(result->window, kLeastHeight * 9 / 16, kLeastHeight);
    return result;
}

std::unique_ptr<Window> Window::Offscreen(int width, int height, Drawing drawing) {
    // A test run must still end when it is told to.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<Window> result(new Window("offscreen"));
    if (Choose(drawing, false) == Drawing::Pixels)
        result->OpenForPixels("", width, height);
    if (!result->pixels) {
        result->Open("", width, height, false);
        // An offscreen window draws into a buffer of its own, which a swap leaves as it was.
        result->presenting = Presenting::InPlace;
    }
    return result;
}

// Leaves `pixels` empty, and no window, where SDL's surface is not one that the drawer can draw into.
void Window::OpenForPixels(const std::string& title, int width, int height) {
    // Left to itself, SDL would show the surface through a renderer of its own, with a GL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        Fail("The window cannot be opened");
    pixels = std::make_unique<Pixels>();
    if (!SurfaceChanged()) {
        Log::Warning("The window's surface is not one to draw into ({}), so it is drawn with OpenGL", SDL_GetError());
        pixels.reset();
        SDL_DestroyWindow(std::exchange(window, nullptr));
        return;
    }
    // Only to read back what the window shows.
    FindX();
    Log::Info("Drawing with the processor, into the window's own surface");
}

// SDL makes the surface again when the window's size has changed, and then it holds nothing yet. False when there is
// none that the drawer can use.
bool Window::SurfaceChanged() {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    const SDL_PixelFormat* format = surface ? surface->format : nullptr;
    if (!format || format->BytesPerPixel != 4 || format->Rmask != 0xFF0000 || format->Gmask != 0xFF00 ||
        format->Bmask != 0xFF || surface->pitch % 4 != 0 || SDL_MUSTLOCK(surface)) {
        pixels->surface = nullptr;
        return false;
    }
    // SDL leaves a surface's user data to the program, and a surface that it has made again has none.
    const Size size{surface->w, surface->h};
    if (surface == pixels->surface && size == pixels->surfaceSize && surface->userdata == pixels.get())
        return true;
    surface->userdata = pixels.get();
    pixels->surface = surface;
    pixels->surfaceSize = size;
    ++pixels->surfaceNumber;
    held = nullptr;
    pixels->presentWhole = true;
    return true;
}

void Window::Open(const std::string& title, int width, int height, bool synchronised) {
    if (SDL_GL_LoadLibrary(nullptr) != 0)
        Fail("OpenGL is not available");
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        Fail("The window cannot be opened");
    renderer = SDL_CreateRenderer(window, -1,
                                  SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                      (synchronised ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer)
        Fail("OpenGL is not available");
    // What draws the game decides how fast it can be, so it goes in the log, where a report of slowness will be.
    using GetString = const unsigned char* (*)(unsigned);
    if (const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
        if (const auto *name = getString(GL_RENDERER), *version = getString(GL_VERSION); name && version)
            Log::Info("Drawing with {}, OpenGL {}", reinterpret_cast<const char*>(name),
                      reinterpret_cast<const char*>(version));
}

PixelRect Window::Viewport() const {
    const auto [outerWidth, outerHeight] = DrawableSize();
    const float scale =
        std::min(static_cast<float>(outerWidth) / Screen::kWidth, static_cast<float>(outerHeight) / Screen::kHeight);
    const int width = std::max(1, static_cast<int>(std::lround(Screen::kWidth * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(Screen::kHeight * scale)));
    return {(outerWidth - width) / 2, (outerHeight - height) / 2, width, height};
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

Vec2 Window::ToScreen(Vec2 share) const {
    const auto [width, height] = DrawableSize();
    const PixelRect view = Viewport();
    const Vec2 inView = (share * Vec2(width, height) - Vec2(view.x, view.y)) / Vec2(view.width, view.height);
    return Vec2(inView.x, 1 - inView.y) * Screen::Size();
}

std::unique_ptr<DeviceTexture> Window::CreateTexture(int width, int height, bool isTarget) {
    if (pixels)
        return std::make_unique<PixelTexture>(width, height);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                          isTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, width, height);
    return texture ? std::make_unique<SdlTexture>(texture, width, height) : nullptr;
}

std::unique_ptr<DeviceTexture> Window::CreateWindowPicture(int width, int height) {
    if (!pixels)
        return CreateTexture(width, height, true);
    return std::make_unique<SurfacePicture>(*pixels, width, height);
}

bool Window::Holds(const DeviceTexture& picture) {
    return !pixels || &picture != pixels->own || InPlace(*pixels->own);
}

// Whether the window's picture still lies whole in the surface, or set aside from it, where the viewport is now.
bool Window::InPlace(const SurfacePicture& picture) {
    const PixelRect view = Viewport();
    return SurfaceChanged() && picture.surface == pixels->surfaceNumber && picture.view == view &&
           picture.width == view.width && picture.height == view.height;
}

// Keeps a copy of the window's picture before the surface is given other pixels where it lies.
void Window::SetAside() {
    SurfacePicture* own = pixels->own;
    if (!own || own->isAside || !InPlace(*own))
        return;
    const PixelSurface from = pixels->Into();
    const PixelRect& view = own->view;
    own->aside = Bitmap(view.width, view.height);
    for (int row = 0; row < view.height; ++row)
        std::copy_n(from.pixels + static_cast<std::ptrdiff_t>(view.y + row) * from.stride + view.x, view.width,
                    &own->aside.At(0, row));
    own->isAside = true;
}

// Returns the window's picture to the surface, which showed something else since, so that the window is to be shown
// whole.
void Window::PutBack(SurfacePicture& picture) {
    held = nullptr;
    if (!picture.isAside)
        return;
    const PixelSurface into = pixels->Into();
    for (int row = 0; row < into.height; ++row)
        std::fill_n(into.pixels + static_cast<std::ptrdiff_t>(row) * into.stride, into.width, kBarPixel);
    const PixelRect& view = picture.view;
    for (int row = 0; row < view.height; ++row)
        std::copy_n(&picture.aside.At(0, row), view.width,
                    into.pixels + static_cast<std::ptrdiff_t>(view.y + row) * into.stride + view.x);
    picture.aside = {};
    picture.isAside = false;
    pixels->toPresent.clear();
    pixels->presentWhole = true;
}

void Window::Draw(const DrawPass& pass) {
    if (!pass.target) {
        held = nullptr;
        presentWhole = true;
    }
    if (pixels) {
        if (pass.target && pass.target == pixels->own) {
            SurfacePicture& own = *pixels->own;
            if (!SurfaceChanged())
                return;
            const PixelRect view = Viewport();
            if (pass.regions.empty()) {
                // Drawn whole, bars and all, it lies here from now on.
                own.aside = {};
                own.isAside = false;
                own.surface = pixels->surfaceNumber;
                own.view = view;
                held = nullptr;
            } else if (InPlace(own)) {
                PutBack(own);
            } else {
                // Lost: the scene's drawer learns so from Holds, and draws it whole at the next frame.
                return;
            }
            return pixels->drawer.Draw(pass, pixels->Into(), view.x, view.y, kBarPixel);
        }
        if (pass.target)
            return pixels->drawer.Draw(pass, SurfaceOf(static_cast<PixelTexture*>(pass.target)->pixels), 0, 0,
                                       pass.forWindow ? kBarPixel : 0);
        if (!SurfaceChanged())
            return;
        SetAside();
        pixels->presentWhole = true;
        const PixelRect view = Viewport();
        return pixels->drawer.Draw(pass, pixels->Into(), view.x, view.y, kBarPixel);
    }
    SDL_SetRenderTarget(renderer, SdlTexture::HandleOf(pass.target));
    const SDL_Color clear = pass.target && !pass.forWindow ? SDL_Color{} : kBarColor;
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderSetClipRect(renderer, nullptr);

    const PixelRect view = pass.target ? PixelRect{0, 0, pass.width, pass.height} : Viewport();
    const SDL_Rect viewport{view.x, view.y, view.width, view.height};
    if (pass.regions.empty()) {
        SDL_RenderClear(renderer);
        SDL_RenderSetViewport(renderer, &viewport);
    } else {
        // Clearing ignores the clip, so the regions are filled instead, replacing what was there.
        SDL_RenderSetViewport(renderer, &viewport);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        for (const PixelRect& region : pass.regions) {
            const SDL_Rect rect{region.x, region.y, region.width, region.height};
            SDL_RenderFillRect(renderer, &rect);
        }
    }

    for (const DrawPass::Batch& batch : pass.batches) {
        const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height};
        const bool clipped = batch.clip != PixelRect{0, 0, pass.width, pass.height};
        SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);

        SDL_Texture* texture = SdlTexture::HandleOf(batch.texture);
        if (!texture) {
            SDL_SetRenderDrawBlendMode(renderer, BlendMode(batch.blend));
            DrawTriangles(pass, nullptr, batch.first, batch.count);
            continue;
        }
        SdlTexture* own = SdlTexture::Of(batch.texture);
        own->SampleBy(renderer, own->PixelForPixel(pass, batch) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        // Blending an opaque texel in is replacing what was there by it, which costs software drawing less: the
        // triangles that show only the solid part of a picture that is not opaque all through go without.
        const DeviceTexture::Solid solid = batch.blend ? batch.texture->SolidPart() : DeviceTexture::Solid{};
        const auto blends = [&](std::size_t first) {
            return batch.blend && (solid.IsEmpty() || !Shows(solid, &pass.corners[first]));
        };
        std::size_t run = batch.first;
        const std::size_t end = batch.first + batch.count;
        for (std::size_t next = run + 3; run < end; next += 3) {
            if (next < end && blends(next) == blends(run))
                continue;
            SDL_SetTextureBlendMode(texture, BlendMode(blends(run)));
            DrawTriangles(pass, texture, run, next - run);
            run = next;
        }
    }
}

void Window::DrawTriangles(const DrawPass& pass, SDL_Texture* texture, std::size_t first, std::size_t count) {
    const DrawPass::Corner& corner = pass.corners[first];
    constexpr int kStride = sizeof(DrawPass::Corner);
    SDL_RenderGeometryRaw(renderer, texture, &corner.x, kStride, reinterpret_cast<const SDL_Color*>(&corner.r), kStride,
                          &corner.u, kStride, static_cast<int>(count), nullptr, 0, 0);
}

// The back buffer of software GL on X is an image in the client that a swap puts to the server whole and leaves as it
// was, and the image is made again at the window's size only at the first draw after a swap. That is the behaviour
// that the copying relies on; a GPU's swap trades the back buffer for another, whose pixels are not known.
void Window::FindCopyToWindow() {
    if (!IsSoftware(GlRenderer()) || !FindX())
        return;
    // SDL may have made its context with EGL even on X, and then the GLX functions do not apply to it.
    using CurrentContext = void* (*)();
    using QueryExtensions = const char* (*)(::Display*, int screen);
    const auto currentContext = reinterpret_cast<CurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    const auto queryExtensions = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const char* extensions = currentContext && currentContext() && queryExtensions
                                 ? queryExtensions(x->display, DefaultScreen(x->display))
                                 : nullptr;
    x->copySubBuffer = reinterpret_cast<X::CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (!extensions || std::string_view(extensions).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos ||
        !x->copySubBuffer) {
        x.reset();
        return;
    }
    presenting = Presenting::ByCopying;
    Log::Info("The window is shown by copying only what changed");
}

// The calls to the X server that reading what the window shows needs; false, and none, where it is not on X.
bool Window::FindX() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return false;
    auto found = std::make_unique<X>();
    found->display = info.info.x11.display;
    found->window = info.info.x11.window;
    // Already loaded by SDL, and never unloaded, as it is not.
    if (void* library = SDL_LoadObject("libX11.so.6")) {
        found->getGeometry = reinterpret_cast<X::GetGeometry>(SDL_LoadFunction(library, "XGetGeometry"));
        found->getImage = reinterpret_cast<X::GetImage>(SDL_LoadFunction(library, "XGetImage"));
        found->sync = reinterpret_cast<X::Sync>(SDL_LoadFunction(library, "XSync"));
        found->setErrorHandler = reinterpret_cast<X::SetErrorHandler>(SDL_LoadFunction(library, "XSetErrorHandler"));
    }
    if (!found->getGeometry || !found->getImage || !found->sync || !found->setErrorHandler)
        return false;
    x = std::move(found);
    return true;
}

Window::Size Window::DrawableSize() const {
    Size size;
    if (pixels)
        SDL_GetWindowSizeInPixels(window, &size.width, &size.height);
    else
        SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

// SDL learns of a new size only from an event that it may not have read yet; the GL asks the server.
Window::Size Window::WindowSystemSize() const {
    ::Window root = 0;
    int left = 0, top = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!x->getGeometry(x->display, x->window, &root, &left, &top, &width, &height, &border, &depth))
        return {};
    return {static_cast<int>(width), static_cast<int>(height)};
}

void Window::ShowWhole(DeviceTexture& picture, const PixelRect& view) {
    SDL_SetRenderDrawColor(renderer, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
    SDL_RenderClear(renderer);
    const SDL_Rect into{view.x, view.y, view.width, view.height};
    SDL_RenderCopy(renderer, SdlTexture::HandleOf(&picture), nullptr, &into);
    toPresent.clear();
    presentWhole = true;
    held = presenting == Presenting::BySwap ? nullptr : &picture;
    heldView = view;
}

void Window::ShowPixels(DeviceTexture& picture, const std::vector<PixelRect>& changed) {
    if (!SurfaceChanged())
        return;
    if (&picture == pixels->own) {
        // What is lost is drawn whole at the next frame, and shown then.
        SurfacePicture& own = *pixels->own;
        if (!InPlace(own))
            return;
        const bool wasAside = own.isAside;
        PutBack(own);
        if (changed.empty() || wasAside) {
            pixels->toPresent.clear();
            pixels->presentWhole = true;
            return;
        }
        const PixelRect& view = own.view;
        for (const PixelRect& region : changed)
            pixels->toPresent.push_back({view.x + region.x, view.y + region.y, region.width, region.height});
        return;
    }
    SetAside();
    const Bitmap& from = static_cast<PixelTexture&>(picture).pixels;
    const PixelSurface into = pixels->Into();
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
        for (int row = 0; row < into.height; ++row)
            std::fill_n(into.pixels + static_cast<std::ptrdiff_t>(row) * into.stride, into.width, kBarPixel);
        copy({0, 0, from.width, from.height});
        pixels->toPresent.clear();
        pixels->presentWhole = true;
        held = &picture;
        heldView = view;
        return;
    }
    for (const PixelRect& region : changed) {
        copy(region);
        pixels->toPresent.push_back({view.x + region.x, view.y + region.y, region.width, region.height});
    }
}

void Window::Show(DeviceTexture& picture, const std::vector<PixelRect>& changed) {
    if (pixels)
        return ShowPixels(picture, changed);
    SDL_Texture* texture = SdlTexture::HandleOf(&picture);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    // Pixel for pixel: software rendering filters at a cost for every pixel, and would find the same colours.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SdlTexture::Of(&picture)->SampleBy(renderer, SDL_ScaleModeNearest);
    const PixelRect view = Viewport();

    if (presenting == Presenting::ByCopying) {
        const Size size = WindowSystemSize();
        if (size != bufferSize) {
            held = nullptr;
            // Without a swap the GL would draw on into the back buffer of the old size, and place all in it by the new
            // one. That buffer holds what the window shows, so swapping it out shows nothing new.
            if (!std::exchange(swapped, true))
                SDL_RenderPresent(renderer);
            bufferSize = size;
        }
        // SDL, which places the picture, still goes by another size.
        if (size != DrawableSize())
            held = nullptr;
    }
    // The regions alone mend the back buffer only where it holds this picture whole, where it still goes.
    if (changed.empty() || held != &picture || heldView != view)
        return ShowWhole(picture, view);
    const int height = bufferSize.height;
    for (const PixelRect& region : changed) {
        const SDL_Rect from{region.x, region.y, region.width, region.height};
        const SDL_Rect into{view.x + region.x, view.y + region.y, region.width, region.height};
        SDL_RenderCopy(renderer, texture, &from, &into);
        toPresent.push_back({into.x, height - into.y - into.h, into.w, into.h});
    }
}

void Window::Present() {
    if (pixels) {
        // A surface that SDL has let go, as the window's size changed, shows nothing: it is all to be drawn again.
        const bool shown = std::exchange(pixels->presentWhole, false)
                               ? SDL_UpdateWindowSurface(window) == 0
                               : pixels->toPresent.empty() ||
                                     SDL_UpdateWindowSurfaceRects(window, pixels->toPresent.data(),
                                                                  static_cast<int>(pixels->toPresent.size())) == 0;
        pixels->toPresent.clear();
        if (!shown) {
            held = nullptr;
            lost = true;
        }
        return;
    }
    if (presenting != Presenting::ByCopying) {
        SDL_RenderPresent(renderer);
        return;
    }
    // SDL holds back what it was asked to draw until it must.
    SDL_RenderFlush(renderer);
    // The GL has now drawn into a back buffer of the size that it read after the last swap, which was the window's
    // before the drawing and must still be after it; otherwise its size is not known, and a copy out of it could reach
    // beyond it, which the server refuses. A swap puts it whole, whatever its size.
    if (swapped && WindowSystemSize() != bufferSize) {
        held = nullptr;
        presentWhole = lost = true;
    }
    swapped = false;
    if (std::exchange(presentWhole, false)) {
        toPresent.clear();
        SDL_RenderPresent(renderer);
        swapped = true;
        return;
    }
    for (const PixelRect& region : std::exchange(toPresent, {}))
        x->copySubBuffer(x->display, x->window, region.x, region.y, region.width, region.height);
}

bool Window::TakeLost() {
    return std::exchange(lost, false);
}

Bitmap Window::ReadPixels() {
    const PixelRect view = Viewport();
    Bitmap bitmap(view.width, view.height);
    if (pixels) {
        if (!SurfaceChanged() || view.x + view.width > pixels->surface->w || view.y + view.height > pixels->surface->h)
            return {};
        const PixelSurface from = pixels->Into();
        for (int row = 0; row < view.height; ++row)
            std::transform(from.pixels + static_cast<std::ptrdiff_t>(view.y + row) * from.stride + view.x,
                           from.pixels + static_cast<std::ptrdiff_t>(view.y + row) * from.stride + view.x + view.width,
                           &bitmap.At(0, row), [](std::uint32_t pixel) { return pixel | 0xFF000000; });
        return bitmap;
    }
    // The rectangle is read from within SDL's viewport, so that is the whole window here.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetViewport(renderer, nullptr);
    const SDL_Rect rect{view.x, view.y, view.width, view.height};
    if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * 4) != 0)
        return {};
    for (std::uint32_t& pixel : bitmap.pixels)
        pixel |= 0xFF000000;
    return bitmap;
}

Bitmap Window::ReadShown() {
    const PixelRect view = Viewport();
    if (!x || WindowSystemSize() != DrawableSize())
        return {};
    // A window that is not on the screen cannot be read, and the server's refusal would end the program.
    static bool refused = false;
    refused = false;
    x->sync(x->display, False);
    const XErrorHandler before = x->setErrorHandler([](::Display*, XErrorEvent*) { return (refused = true), 0; });
    XImage* image = x->getImage(x->display, x->window, view.x, view.y, static_cast<unsigned>(view.width),
                                static_cast<unsigned>(view.height), AllPlanes, ZPixmap);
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

void Window::Finish() {
    // What the processor draws is there already, and SDL waits for the server at each update.
    if (pixels)
        return;
    const PixelRect view = Viewport();
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetViewport(renderer, nullptr);
    const SDL_Rect corner{view.x, view.y, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

void Window::Resize(int width, int height) {
    SDL_SetWindowSize(window, width, height);
}

void Window::SetIcon(const Bitmap& icon) {
    Bitmap copy = icon;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(copy.pixels.data(), copy.width, copy.height, 32,
                                                              copy.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface)
        SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

} // namespace Tumbo::Platform
