#pragma once

#include "engine/graphics/GraphicsDevices.h"

#include <cstdint>
#include <memory>

namespace Tumbo {
class WorkerPool;
}

namespace Tumbo::Platform {

// Pixels that the processor draws into and reads from, in place of a GL's.
//
// Where the only OpenGL is one drawn by the processor, it pays for what a GPU's pipeline is made of: a shader compiled
// for every state, tiles handed to a dozen threads and waited for, the whole frame's bookkeeping, for a frame that at
// rest changes a few hundred thousand pixels. The game draws nothing but pictures and colours on triangles in two
// dimensions, and that is cheaper done here directly, with a loop for each kind of span.
class PixelTexture : public DeviceTexture {
public:
    PixelTexture(int width, int height) : pixels(width, height) {}

    void Upload(const Bitmap& bitmap) override {
        pixels.pixels = bitmap.pixels;
        Uploaded(pixels);
    }

    // The box outside which a picture blended over what lies below leaves that as it is, and need not be sampled, as
    // the margins of one that moves are filtered over at every frame: the whole picture where that is not known.
    PixelRect Visible() const {
        const VisibleBox part = VisiblePart();
        return part.IsKnown() ? part.texels : PixelRect{0, 0, pixels.width, pixels.height};
    }

    Bitmap pixels;
};

// Rows of pixels as 0xAARRGGBB, premultiplied, that a pass may be drawn into.
struct PixelSurface {
    std::uint32_t* pixels = nullptr;
    int stride = 0; // in pixels
    int width = 0, height = 0;
};

class PixelDrawer {
public:
    // With that many threads of its own besides the caller's, to share a pass with that would take one thread longer
    // than `sharedNanoseconds` of processor time.
    explicit PixelDrawer(unsigned helpers = HelpersThatSuit(), double sharedNanoseconds = kSharedNanoseconds);
    ~PixelDrawer();
    static unsigned HelpersThatSuit();

    // Draws a pass as a GL would, sampling every picture through PixelTexture, with the pass's top left corner at
    // `left`, `top` of the surface. What is cleared is cleared to `clear`: the whole surface, or only the pass's
    // regions where it has any.
    void Draw(const DrawPass& pass, const PixelSurface& into, int left, int top, std::uint32_t clear) const;
    // Of the pixels that Draw would clear, those that it does: what no opaque quad that the pass draws first fills, as
    // such a quad replaces whatever lies below.
    static long PixelsToClear(const DrawPass& pass);
    // The pixels that every pass drawn so far has written, cleared or drawn, counted once for each time: the same for
    // the same passes, however many threads share them and whichever loops draw them.
    long PixelsWritten() const { return written; }

    // The loops that spans are drawn with: plain C++ one pixel at a time, which every target has; SSE2's four at a
    // time, where the target has SSE2, as every x86-64 processor does; and where the processor has AVX2 as well, that
    // for the filtered spans, those of one colour and those of texels along a row, eight at a time. All give the same
    // pixels. Drawing takes the widest that the processor has; a test may take narrower ones, to compare them.
    enum class Kernels { Plain, Sse2, Avx2 };
    static Kernels WidestKernels();
    // At most the widest, for every drawer, from the next triangle on.
    static void UseKernels(Kernels kernels);

private:
    // The processor time past which a pass is shared, as one thread would take it. Sharing costs more time in all than
    // it saves: each band sets up every triangle again, and the threads must be woken and waited for. So a frame at
    // rest, at any size of window, is drawn by one thread, and only one that would take a good share of a frame's
    // time alone, as a new scene or a scroll, is shared.
    static constexpr double kSharedNanoseconds = 6e6;
    // How long a pixel of the regions takes before any pass has been timed: as long as a screen a few layers deep.
    static constexpr double kFirstNanosecondsPerPixel = 8;
    // The weight that each pass's time keeps from one pass to the next, so that the figure follows the scene.
    static constexpr double kKept = 0.9;

    // What the passes lately drawn took, in processor time, over the pixels of their regions, each weighing as much as
    // it drew: the time that a pixel takes on this processor, for the layers that the scene has.
    struct Cost {
        double nanoseconds = kFirstNanosecondsPerPixel;
        double pixels = 1;
    };

    unsigned helpers;
    double sharedNanoseconds;
    std::unique_ptr<WorkerPool> workers;
    mutable Cost cost;
    mutable long written = 0;
};

} // namespace Tumbo::Platform
