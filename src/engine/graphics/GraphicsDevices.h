#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tumbo {

// Pixels as 0xAARRGGBB with the colour multiplied by the alpha, top row first. False when it has none.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, std::uint32_t fill = 0)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    explicit operator bool() const { return !pixels.empty(); }
    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const std::uint32_t& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

// Turns picture files into pixels and back. Called from several threads at once; bad input gives an empty result.
class PictureDevice {
public:
    virtual ~PictureDevice() = default;

    virtual Bitmap RasteriseSvg(std::string_view svg, int width, int height) const = 0;
    virtual Bitmap DecodePng(std::string_view png) const = 0;
    virtual std::string EncodePng(const Bitmap& bitmap) const = 0;
};

// Pixels that a RenderDevice holds. It must go before its device does.
class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;

    // The bitmap has the texture's size.
    virtual void Upload(const Bitmap& bitmap) = 0;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

// All that goes onto one target in one frame, in pixels from its top left corner. The target is cleared first.
struct DrawPass {
    struct Corner {
        float x, y;
        std::uint8_t r, g, b, a; // multiplied by alpha; with `a` at 0 the colour is added to the target
        float u, v;
    };
    struct Batch {
        DeviceTexture* texture; // none for plain colour
        PixelRect clip;
        bool blend;
        std::size_t first, count; // of `corners`, three to a triangle
    };

    DeviceTexture* target = nullptr; // none for the screen
    int width = 0, height = 0;
    std::vector<Corner> corners;
    std::vector<Batch> batches;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // The part of the window that the game fills, in pixels.
    virtual PixelRect Viewport() const = 0;
    // None when the device cannot make it.
    virtual std::unique_ptr<DeviceTexture> CreateTexture(int width, int height, bool isTarget) = 0;
    virtual void Draw(const DrawPass& pass) = 0;
};

} // namespace Tumbo
