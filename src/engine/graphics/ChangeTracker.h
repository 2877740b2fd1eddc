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
    // What six corners hide of all that was drawn before them within `clip`, drawn with a texture whose solid part is
    // `solid`: none unless they are a cover, an upright quad drawn as Painter draws one.
    static PixelRect CoverOf(const DrawPass::Corner* quad, const DeviceTexture::Solid& solid, const PixelRect& clip);
    // Of a batch's texture: a plain colour is solid throughout.
    static DeviceTexture::Solid SolidOf(const DeviceTexture* texture) {
        return texture ? texture->SolidPart() : DeviceTexture::Solid{0, 0, 1, 1};
    }

private:
    void Measure(const DrawPass& pass);
    // Of the batch `index`, drawn with its texture at `stamp` and `solid`, its triangles from `into` on, the first of
    // them numbered `base`, and its covers after those found.
    void MeasureBatch(const DrawPass& pass, std::size_t index, const DeviceTexture::Solid& solid, std::uint32_t base,
                      std::uint64_t stamp, Triangle* into);
    // Whether `pass` draws in batches of the same textures, clips and blending, over the same corners, as the last.
    bool SameBatches(const DrawPass& pass) const;
    bool SameAsLast(const DrawPass& pass) const;
    // Compares each triangle of `pass`, which draws as many as the last, with the one drawn in its place. False when
    // the passes do not allow it or so much changed that matching each triangle with any like it would keep more;
    // `pass` is then still to measure.
    bool CompareInPlace(const DrawPass& pass, Changes& changes);
    bool CompareBatchInPlace(const DrawPass& pass, std::size_t index, std::size_t& old);
    void ShowChangedInPlace(const DrawPass& pass, Changes& changes);
    // The regions that `boxes` make, and their share of a target of that size.
    void Settle(Changes& changes, int width, int height);
    void Keep(Changes& changes);
    bool Same(const Triangle& now, const Triangle& before) const;
    // The parts of its texture that changed since, when `now` is `before` but for the texture's pixels there.
    const std::vector<DeviceTexture::Solid>* PartsChanged(const Triangle& now, const Triangle& before) const;
    void MatchTriangles();
    void MatchPartlyChanged();
    void KeepLongestRun();
    void ShowUnmatched(const DrawPass& pass, Changes& changes);
    // Of a list of covers, what the search for those that hide a box reads: each one's sides, one after another, and
    // the box around each run of kBlock of them, so that a run that cannot hide a box is passed over whole.
    static constexpr std::size_t kBlock = 16;
    // Each cover's tiles, of a grid of at most 8 by 8 over the target, tell most covers from those that could hide or
    // cut a box by a test of bits.
    struct CoverSearch {
        struct Sides {
            int left, top, right, bottom;
        };
        std::vector<Sides> sides;
        std::vector<std::uint64_t> tiles;
        std::vector<PixelRect> blocks;
        int tileShift = 0; // the side of a tile, in pixels, is two to this
        std::uint64_t TilesOf(const PixelRect& rect) const;
    };
    // Of the covers of `pass`, into coverSearch.
    void PrepareSearch(const DrawPass& pass);
    void AddShown(const PixelRect& box, std::uint32_t triangle, const std::vector<Cover>& covers,
                  const CoverSearch& search);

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
    std::vector<std::uint64_t> lastStamps, currentStamps;    // of each batch's texture
    std::vector<Triangle> lastTriangles, triangles;          // the second only while comparing
    std::vector<Cover> lastCovers, covers;                   // likewise
    CoverSearch lastCoverSearch, coverSearch;                // of those
    std::vector<std::uint32_t> lastCoverStarts, coverStarts; // of each batch's covers, and one past the last
    std::vector<DeviceTexture::Solid> lastSolids, solids;    // of each batch's texture, as its covers were found
    bool known = false;
    bool lastInOrder = false; // whether its batches follow each other, as CompareInPlace needs
    // Reused from frame to frame.
    Index byKey, byShape;
    std::vector<std::uint32_t> taken, matched, tails, previousInRun;
    std::vector<bool> kept;
    std::vector<const std::vector<DeviceTexture::Solid>*> partly; // of each triangle drawn now
    std::vector<PixelRect> boxes, pieces, nextPieces;
    // The cover that last hid a whole box, of the covers that it is one of.
    const std::vector<Cover>* holderOf = nullptr;
    std::size_t holder = 0;
    std::vector<std::uint32_t> changedInPlace; // triangles drawn otherwise than the one in their place before
    std::vector<std::pair<std::uint32_t, const std::vector<DeviceTexture::Solid>*>> partlyInPlace;
};

} // namespace Tumbo
