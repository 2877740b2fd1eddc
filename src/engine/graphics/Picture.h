#pragma once

#include "engine/graphics/GraphicsDevices.h"
#include "engine/graphics/Texture.h"

#include <atomic>
#include <functional>

namespace Tumbo {

// What Texture handles share: a picture's measures and the recipe for its pixels. The pixels themselves are kept by the
// PictureStore, so a picture needs no device and may outlive one.
struct Picture : std::enable_shared_from_this<Picture> {
    enum class Kind {
        Vector, // made at whatever resolution is needed, on any thread
        Text,   // likewise, but on the main thread only
        Fixed,  // has one resolution of its own
        Stream, // changes by itself
        Target, // drawn by a camera
    };
    using Rasteriser = std::function<Bitmap(const PictureDevice&, int width, int height)>;

    Picture(Kind kind, Vec2 size, Rasteriser rasterise = {})
        : kind(kind), size(size), rasterise(std::move(rasterise)) {}

    Kind kind;
    Vec2 size;
    Rasteriser rasterise;
    std::function<const Bitmap*()> nextPixels; // of a stream
    std::shared_ptr<const std::string> png;    // the file, when it came from one
    std::string name;
    Vec2 pivot{0.5F, 0.5F};
    Borders slice;

    // How many pictures have been destroyed so far. While it stays the same, no picture that something keeps a weak
    // reference to has expired, and a walk to find one would find none.
    static long Destroyed() { return destroyed.load(std::memory_order_acquire); }

private:
    // Counts its picture's end; a picture's weak references have expired by then.
    struct Tally {
        ~Tally() { destroyed.fetch_add(1, std::memory_order_release); }
    };

    static inline std::atomic<long> destroyed{0};
    [[no_unique_address]] Tally tally;
};

// Loud and checkered: what shows in place of a picture that cannot be read.
Bitmap MissingPictureBitmap(int width, int height);

} // namespace Tumbo
