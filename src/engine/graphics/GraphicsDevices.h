#pragma once

#include "engine/core/Math.h"
#include "engine/graphics/PixelRect.h"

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

// The box of a bitmap's texels that are not wholly clear; none when all are.
PixelRect VisibleTexelsOf(const Bitmap& bitmap);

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
    DeviceTexture() : stamp(NextStamp()) {}
    virtual ~DeviceTexture() = default;
    DeviceTexture(const DeviceTexture&) = delete;
    DeviceTexture& operator=(const DeviceTexture&) = delete;

    // The bitmap has the texture's size. The device calls Touch.
    virtual void Upload(const Bitmap& bitmap) = 0;

    // Differs from every other texture's, and changes whenever the pixels do, so that a frame can tell what it need not
    // draw again by comparing it with the last frame's; a texture made where an old one was gets a stamp of its own.
    std::uint64_t Stamp() const { return stamp; }
    void Touch() { stamp = NextStamp(); }

    // A box in texture coordinates, y downwards, within which every pixel is opaque, and far enough from any that is
    // not for filtering to leave it so: what is drawn there hides all below it. Said by whoever fills the texture, and
    // forgotten when its pixels change; empty unless said.
    struct Solid {
        float left = 0, top = 0, right = 0, bottom = 0;

        bool IsEmpty() const { return right <= left || bottom <= top; }
    };
    Solid SolidPart() const { return solidStamp == stamp ? solid : Solid{}; }
    void SetSolidPart(const Solid& part) {
        solid = part;
        solidStamp = stamp;
    }

    // The texels that are not wholly clear lie within this box of a picture of that many texels: beyond it, a picture
    // blended over what lies below leaves that as it is. Most pictures have clear margins. Found by the device when
    // the pixels are uploaded, and forgotten when they change otherwise, as when they are drawn into; unknown, of no
    // size, until then.
    struct VisibleBox {
        PixelRect texels;
        int width = 0, height = 0;

        bool IsKnown() const { return width > 0 && height > 0; }
    };
    VisibleBox VisiblePart() const { return visibleStamp == stamp ? visible : VisibleBox{}; }
    void ForgetVisible() { visibleStamp = 0; }

    // Where the pixels changed when the stamp last did, when it changed only there and the stamp before was `before`:
    // a picture drawn again in parts need not be shown again whole. In texture coordinates, y downwards, with room
    // for filtering; said by whoever drew it, and forgotten when the pixels change otherwise.
    const std::vector<Solid>* PartsChangedSince(std::uint64_t before) const {
        return partsStamp == stamp && partsBefore == before ? &parts : nullptr;
    }
    void SetChangedParts(std::uint64_t before, std::vector<Solid> changed) {
        parts = std::move(changed);
        partsBefore = before;
        partsStamp = stamp;
    }

protected:
    // What a device's Upload ends with: the pixels are now the bitmap's.
    void Uploaded(const Bitmap& bitmap) {
        Touch();
        visible = {VisibleTexelsOf(bitmap), bitmap.width, bitmap.height};
        visibleStamp = stamp;
    }

private:
    static std::uint64_t NextStamp() {
        static std::uint64_t last = 0;
        return ++last;
    }

    std::uint64_t stamp;
    Solid solid;
    std::uint64_t solidStamp = 0;
    VisibleBox visible;
    std::uint64_t visibleStamp = 0;
    std::vector<Solid> parts;
    std::uint64_t partsBefore = 0, partsStamp = 0;
};

// All that goes onto one target in one frame, in pixels from its top left corner. The target is cleared first, or only
// its regions when it has any: then the rest of it is kept as it was.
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

    DeviceTexture* target = nullptr; // none for the window
    // What is drawn for the window is cleared to the colour of its bars, as the window is; other targets to
    // transparent.
    bool forWindow = false;
    int width = 0, height = 0;
    std::vector<Corner> corners;
    std::vector<Batch> batches;
    std::vector<PixelRect> regions;
};

// Whether corners are in full colour and not added: drawn so, what they show replaces what lies below, blended or not,
// wherever it is opaque.
inline bool InFullColour(const DrawPass::Corner* corners, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (corners[i].a != 0xFF)
            return false;
    return true;
}

// Whether corners in full colour take every texel that they show from within the solid part of their picture.
inline bool ShowOnlySolid(const DrawPass::Corner* corners, std::size_t count, const DeviceTexture::Solid& solid) {
    if (!InFullColour(corners, count))
        return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!(solid.left <= corners[i].u && corners[i].u <= solid.right && solid.top <= corners[i].v &&
              corners[i].v <= solid.bottom))
            return false;
    return true;
}

// How a triangle lays its picture out over the pixels, in texels counted from the first texel's centre: the steps of
// the texture coordinates along a row and down a column, and where the centre of the pixel that holds the first corner
// falls.
struct TexelLayout {
    double sPerX, sPerY, tPerX, tPerY;
    double sAtCentre, tAtCentre;

    // Of a triangle drawn with a picture of that size.
    static TexelLayout Of(const DrawPass::Corner* triangle, int width, int height);
    // One texel on each pixel, its centre on the pixel's centre, upright or mirrored. Filtering then finds each texel's
    // own colour, which drawing with the processor pays for at every pixel, so both ways of drawing take the nearest
    // texel there. Within a 64th of a texel, much less than filtering weighs (a 256th), and the steps within what
    // 16 bits of a texel's fraction can tell apart.
    bool IsTexelForPixel() const;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // The part of the window that the game fills, in pixels.
    virtual PixelRect Viewport() const = 0;
    // None when the device cannot make it.
    virtual std::unique_ptr<DeviceTexture> CreateTexture(int width, int height, bool isTarget) = 0;
    // The picture that the window shows, kept from frame to frame and drawn again where it changed. A device may keep
    // it in the window's own pixels, so that showing it copies nothing; it is shown only by Show, never sampled.
    virtual std::unique_ptr<DeviceTexture> CreateWindowPicture(int width, int height) {
        return CreateTexture(width, height, true);
    }
    // Whether a picture still holds all that was drawn into it. One kept in the window's pixels loses it when the
    // window system makes those again, as it does when the window's size changes, and must then be drawn whole.
    virtual bool Holds(const DeviceTexture& /*picture*/) { return true; }
    virtual void Draw(const DrawPass& pass) = 0;
    // Copies a picture drawn as a target into the viewport, in the window's frame to come, with bars around. When only
    // the changed regions of it differ from what the window was last shown of it, those are enough; none means all.
    virtual void Show(DeviceTexture& picture, const std::vector<PixelRect>& changed) = 0;
};

} // namespace Tumbo
