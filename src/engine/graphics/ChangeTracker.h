#pragma once

#include "engine/graphics/GraphicsDevices.h"

namespace Tumbo {

// Finds where a frame's picture differs from the last one's, by comparing what the two frames draw, triangle by
// triangle: its corners, colours, texture coordinates, clip and blending, and the stamp of its texture. What moved,
// turned, faded, changed its picture, text or tint, came, went or changed its place in the order then shows without
// anything telling the drawer so, and a frame in which nothing changed draws nothing. SceneDrawer owns one for the
// picture that it keeps for the window.
class ChangeTracker {
public:
    struct Changes {
        bool whole = false;
        // Merged into a few, when not the whole target; none when nothing changed.
        std::vector<PixelRect> regions;
        // Of the target's area.
        float share = 0;
    };
    // A triangle of the last pass compared, in the order drawn.
    struct Triangle {
        std::uint64_t key;
        std::uint64_t shape; // the key but for the texture's stamp
        PixelRect box;       // all the pixels that it can touch, within its clip
        std::uint32_t batch;
        std::uint32_t first; // corner
    };

    // Where a pass hides all that it drew before: an upright quad of plain colour, or of a texture's solid part, drawn
    // without transparency.
    struct Cover {
        std::uint32_t before; // the triangles ahead of this one are hidden within the rectangle
        PixelRect rect;
    };

    // Where the target must be drawn again for `pass` to show over the picture of the pass before. The first pass, or
    // one of another size, is drawn whole. Keeps `pass` for the next comparison.
    Changes Compare(const DrawPass& pass);
    // The triangles of the pass last compared, which a partial redraw picks from.
    const std::vector<Triangle>& Triangles() const { return lastTriangles; }
    // Its covers, in the order drawn.
    const std::vector<Cover>& Covers() const { return lastCovers; }
    // Has the next pass drawn whole, as when the picture it was drawn over is lost.
    void Forget();

    // Stands for everything that `pass` would draw, the stamps of its textures included.
    static std::uint64_t Fingerprint(const DrawPass& pass);

    // The settled underlay of a pass. The target is cut into cells, and in each cell the underlay is the triangles
    // that reach into it drawn before the first that has not stayed unchanged for `frames` frames: at every pixel they
    // are the first of those drawn there, so a picture of the underlay alone holds what drawing everything holds after
    // them, and a region can be drawn again from that picture with the rest alone. Things that move deep in the order,
    // as clouds behind the scenery, then keep the scenery out of the underlay only around them. The tracker ages its
    // triangles and finds the underlay at each Compare; 0 keeps none.
    void KeepUnderlay(std::uint32_t frames);
    struct Underlay {
        // Whether `regions` say where its picture differs from the last pass's; otherwise it is to be drawn whole.
        bool known = false;
        bool whole = false; // it differs in so much of the target that drawing it whole costs no more
        // The cells where it changed, merged into a few.
        std::vector<PixelRect> regions;
        std::size_t cells = 0; // in which it holds anything
    };
    const Underlay& UnderlayChanges() const { return underlay; }
    // A part of a region within which the underlay of the pass last compared is the triangles before `depth`.
    struct Piece {
        PixelRect rect;
        std::uint32_t depth;
    };
    // Cuts the region into such parts, a few cells each.
    void UnderlayPieces(const PixelRect& region, std::vector<Piece>& into) const;

private:
    void Measure(const DrawPass& pass, std::vector<Triangle>& into, std::vector<std::uint64_t>& stamps,
                 std::vector<Cover>& covers) const;
    bool SameAsLast(const DrawPass& pass) const;
    bool Same(const Triangle& now, const Triangle& before) const;
    // The parts of its texture that changed since, when `now` is `before` but for the texture's pixels there.
    const std::vector<DeviceTexture::Solid>* PartsChanged(const Triangle& now, const Triangle& before) const;
    void MatchPartlyChanged();
    // The box around each run of kBlock covers, so that a run that cannot hide a triangle is passed over whole.
    static constexpr std::size_t kBlock = 16;
    static void BoundBlocks(const std::vector<Cover>& covers, std::vector<PixelRect>& into);
    void AddShown(const PixelRect& box, std::uint32_t triangle, const std::vector<Cover>& covers,
                  const std::vector<PixelRect>& blocks);
    // Ages the triangles `drawn` by those of the last pass that they stand for unchanged (`before` gives none for the
    // others), and finds the underlay of each cell, and where it changed when `known`.
    template <class Before>
    void Settle(const std::vector<Triangle>& drawn, int width, int height, bool known, Before before);

    // Triangles of the last pass by a key of theirs, each key's in the order drawn: what a sorted list of (key, index)
    // gives, for a look-up each instead of a sort and a search each.
    struct Index {
        std::vector<std::uint32_t> slots; // the first triangle of a key, or none
        std::vector<std::uint64_t> keys;  // of each slot
        std::vector<std::uint32_t> next;  // the next triangle of the same key, in the order drawn
        int shift = 64;
        // Of the triangles `count` and under for which `take(index)`, keyed by `keyOf(index)`.
        template <class KeyOf, class Take>
        void Build(std::uint32_t count, KeyOf keyOf, Take take);
        std::uint32_t First(std::uint64_t key) const;
        bool Empty() const { return empty; }
        bool empty = true;
    };

    DrawPass last, current;
    std::vector<std::uint64_t> lastStamps, currentStamps; // of each batch's texture
    std::vector<Triangle> lastTriangles, triangles;       // the second only while comparing
    std::vector<Cover> lastCovers, covers;                // likewise
    std::vector<PixelRect> lastCoverBlocks, coverBlocks;  // of those, by runs of kBlock
    bool known = false;
    // Reused from frame to frame.
    Index byKey, byShape;
    std::vector<std::uint32_t> taken, matched, tails, previousInRun;
    std::vector<bool> kept;
    std::vector<const std::vector<DeviceTexture::Solid>*> partly; // of each triangle drawn now
    std::vector<PixelRect> boxes, pieces, nextPieces;
    // The underlay: how many frames each triangle stayed as it is, and of each cell the first triangle that is not in
    // it, of the last pass (while `settledKnown`) and of the one compared.
    static constexpr int kCell = 16; // pixels
    std::uint32_t underlayFrames = 0;
    bool settledKnown = false;
    int cellColumns = 0, cellRows = 0;
    std::vector<std::uint32_t> lastAges, ages, lastDepths, depths;
    std::vector<std::uint8_t> stayed, dirty;
    Underlay underlay;
};

} // namespace Tumbo
