#include "platform/display/GlDevice.h"

#include "engine/core/Log.h"
#include "platform/display/XCalls.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Tumbo::Platform {
namespace {

constexpr SDL_Color kBarColor{0x2B, 0x23, 0x50, 0xFF};

using CopySubBuffer = void (*)(::Display*, ::Window, int x, int y, int width, int height);

static_assert(sizeof(DrawPass::Corner) == sizeof(SDL_Vertex));

SDL_BlendMode BlendMode(bool blend) {
    static const SDL_BlendMode kPremultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return blend ? kPremultiplied : SDL_BLENDMODE_NONE;
}

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ").");
}

std::string_view GlString(unsigned name) {
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* text = getString ? reinterpret_cast<const char*>(getString(name)) : nullptr;
    return text ? text : "";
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
        Uploaded(bitmap);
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

    bool TexelForPixel(const DrawPass& pass, const DrawPass::Batch& batch) const {
        for (std::size_t i = batch.first; i < batch.first + batch.count; i += 3)
            if (!TexelLayout::Of(&pass.corners[i], width, height).IsTexelForPixel())
                return false;
        return true;
    }

private:
    SDL_Texture* texture;
    int width, height;
    // As the renderer's hint makes every texture.
    SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
};

} // namespace

GlDevice::GlDevice(const std::string& title, int width, int height, Where where)
    : DrawingDevice(std::make_unique<Window>(title, width, height, Window::Kind::OpenGl)) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const bool synchronised = where == Where::OnDesktop;
    renderer = SDL_CreateRenderer(window->Handle(), -1,
                                  SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                      (synchronised ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer)
        Fail("OpenGL is not available");
    // An offscreen window draws into a buffer of its own, which a swap leaves as it was.
    if (where == Where::Offscreen)
        presenting = Presenting::InPlace;
    // What draws the game decides how fast it can be, so it goes in the log, where a report of slowness will be.
    if (const std::string_view name = GlString(GL_RENDERER), version = GlString(GL_VERSION); !name.empty())
        Log::Info("Drawing with {}, OpenGL {}", name, version);
}

GlDevice::~GlDevice() {
    SDL_DestroyRenderer(renderer);
}

bool GlDevice::DrawsWithProcessor() const {
    const std::string_view name = GlString(GL_RENDERER);
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

// The back buffer of software GL on X is an image in the client that a swap puts to the server whole and leaves as it
// was, and the image is made again at the window's size only at the first draw after a swap. That is the behaviour
// that the copying relies on; a GPU's swap trades the back buffer for another, whose pixels are not known.
void GlDevice::CopyToWindowWherePossible() {
    const XCalls* x = window->X();
    if (!x || !DrawsWithProcessor())
        return;
    // SDL may have made its context with EGL even on X, and then the GLX functions do not apply to it.
    using CurrentContext = void* (*)();
    using QueryExtensions = const char* (*)(::Display*, int screen);
    const auto currentContext = reinterpret_cast<CurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    const auto queryExtensions = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const char* extensions = currentContext && currentContext() && queryExtensions
                                 ? queryExtensions(x->display, DefaultScreen(x->display))
                                 : nullptr;
    auto* copy = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (!extensions || std::string_view(extensions).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos || !copy)
        return;
    copySubBuffer = copy;
    presenting = Presenting::ByCopying;
    Log::Info("The window is shown by copying only what changed");
}

std::unique_ptr<DeviceTexture> GlDevice::CreateTexture(int width, int height, bool isTarget) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                          isTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, width, height);
    return texture ? std::make_unique<SdlTexture>(texture, width, height) : nullptr;
}

void GlDevice::Draw(const DrawPass& pass) {
    Count(pass);
    // Drawn into, a texture's visible texels are no longer those that it was uploaded with.
    if (pass.target) {
        pass.target->ForgetVisible();
    } else {
        held = nullptr;
        presentWhole = true;
    }
    Clear(pass);
    for (const DrawPass::Batch& batch : pass.batches)
        DrawBatch(pass, batch);
}

// The whole target, or only the pass's regions where it has any.
void GlDevice::Clear(const DrawPass& pass) {
    SDL_SetRenderTarget(renderer, SdlTexture::HandleOf(pass.target));
    const SDL_Color clear = pass.target && !pass.forWindow ? SDL_Color{} : kBarColor;
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderSetClipRect(renderer, nullptr);

    const PixelRect view = pass.target ? PixelRect{0, 0, pass.width, pass.height} : Viewport();
    const SDL_Rect viewport{view.x, view.y, view.width, view.height};
    if (pass.regions.empty()) {
        SDL_RenderClear(renderer);
        SDL_RenderSetViewport(renderer, &viewport);
        return;
    }
    // Clearing ignores the clip, so the regions are filled instead, replacing what was there.
    SDL_RenderSetViewport(renderer, &viewport);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    for (const PixelRect& region : pass.regions) {
        const SDL_Rect rect{region.x, region.y, region.width, region.height};
        SDL_RenderFillRect(renderer, &rect);
    }
}

void GlDevice::DrawBatch(const DrawPass& pass, const DrawPass::Batch& batch) {
    const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height};
    const bool clipped = batch.clip != PixelRect{0, 0, pass.width, pass.height};
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);

    SDL_Texture* texture = SdlTexture::HandleOf(batch.texture);
    if (!texture) {
        SDL_SetRenderDrawBlendMode(renderer, BlendMode(batch.blend));
        return DrawTriangles(pass, nullptr, batch.first, batch.count);
    }
    SdlTexture* own = SdlTexture::Of(batch.texture);
    own->SampleBy(renderer, own->TexelForPixel(pass, batch) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // Blending an opaque texel in is replacing what was there by it, which costs software drawing less: the
    // triangles that show only the solid part of a picture that is not opaque all through go without.
    const DeviceTexture::Solid solid = batch.blend ? batch.texture->SolidPart() : DeviceTexture::Solid{};
    const auto blends = [&](std::size_t first) {
        return batch.blend && (solid.IsEmpty() || !ShowOnlySolid(&pass.corners[first], 3, solid));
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

void GlDevice::DrawTriangles(const DrawPass& pass, SDL_Texture* texture, std::size_t first, std::size_t count) {
    const DrawPass::Corner& corner = pass.corners[first];
    constexpr int kStride = sizeof(DrawPass::Corner);
    SDL_RenderGeometryRaw(renderer, texture, &corner.x, kStride, reinterpret_cast<const SDL_Color*>(&corner.r), kStride,
                          &corner.u, kStride, static_cast<int>(count), nullptr, 0, 0);
}

// Where the back buffer is copied from, it must have the window's size, as the server has it.
void GlDevice::FollowWindowSize() {
    const Window::Size size = window->WindowSystemSize();
    if (size != bufferSize) {
        held = nullptr;
        // Without a swap the GL would draw on into the back buffer of the old size, and place all in it by the new
        // one. That buffer holds what the window shows, so swapping it out shows nothing new.
        if (!std::exchange(swapped, true))
            SDL_RenderPresent(renderer);
        bufferSize = size;
    }
    // SDL, which places the picture, still goes by another size.
    if (size != window->DrawableSize())
        held = nullptr;
}

void GlDevice::ShowWhole(DeviceTexture& picture, const PixelRect& view) {
    SDL_SetRenderDrawColor(renderer, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
    SDL_RenderClear(renderer);
    const SDL_Rect into{view.x, view.y, view.width, view.height};
    SDL_RenderCopy(renderer, SdlTexture::HandleOf(&picture), nullptr, &into);
    toPresent.clear();
    presentWhole = true;
    held = presenting == Presenting::BySwap ? nullptr : &picture;
    heldView = view;
}

void GlDevice::Show(DeviceTexture& picture, const std::vector<PixelRect>& changed) {
    SDL_Texture* texture = SdlTexture::HandleOf(&picture);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    // Pixel for pixel: software rendering filters at a cost for every pixel, and would find the same colours.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SdlTexture::Of(&picture)->SampleBy(renderer, SDL_ScaleModeNearest);
    const PixelRect view = Viewport();
    if (presenting == Presenting::ByCopying)
        FollowWindowSize();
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

void GlDevice::Present() {
    if (presenting != Presenting::ByCopying)
        return SDL_RenderPresent(renderer);
    // SDL holds back what it was asked to draw until it must.
    SDL_RenderFlush(renderer);
    PresentByCopying();
}

void GlDevice::PresentByCopying() {
    // The GL has now drawn into a back buffer of the size that it read after the last swap, which was the window's
    // before the drawing and must still be after it; otherwise its size is not known, and a copy out of it could reach
    // beyond it, which the server refuses. A swap puts it whole, whatever its size.
    if (swapped && window->WindowSystemSize() != bufferSize) {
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
    const XCalls& x = *window->X();
    const auto copy = reinterpret_cast<CopySubBuffer>(copySubBuffer);
    for (const PixelRect& region : std::exchange(toPresent, {}))
        copy(x.display, x.window, region.x, region.y, region.width, region.height);
}

Bitmap GlDevice::ReadPixels() {
    const PixelRect view = Viewport();
    Bitmap bitmap(view.width, view.height);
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

void GlDevice::Finish() {
    const PixelRect view = Viewport();
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetViewport(renderer, nullptr);
    const SDL_Rect corner{view.x, view.y, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

} // namespace Tumbo::Platform
