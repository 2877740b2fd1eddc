#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tumbo {

// Both ways of drawing place a triangle's corners on a grid of a 256th of a pixel, as a GL's rasteriser does, and fill
// the pixels whose centres lie within it, so that two triangles that share an edge share no pixel.
constexpr int kSubpixelBits = 8;
constexpr int kSubpixels = 1 << kSubpixelBits;

// A corner's place on that grid, from its place in pixels. Two million pixels out is as good as further, and keeps the
// products of a triangle's edges within 64 bits.
inline std::int64_t ToSubpixels(float pixels) {
    constexpr double kFarOut = 1 << 29;
    return RoundHalfAway(std::clamp(static_cast<double>(pixels) * kSubpixels, -kFarOut, kFarOut));
}

// A rectangle of whole pixels, from its top left corner, as the drawer, the change tracker and both ways of drawing
// speak of the target's pixels. Empty when it has no width or no height; the operations take a negative one as none.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    // From its sides, the right and bottom ones just beyond it.
    static constexpr PixelRect FromSides(int left, int top, int right, int bottom) {
        return {left, top, right - left, bottom - top};
    }

    constexpr int Right() const { return x + width; }
    constexpr int Bottom() const { return y + height; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr long Area() const { return static_cast<long>(width) * height; }
    // Whether the two share a pixel.
    constexpr bool Overlaps(const PixelRect& other) const {
        return x < other.Right() && other.x < Right() && y < other.Bottom() && other.y < Bottom();
    }
    // Whether it holds all of `inner`.
    constexpr bool Contains(const PixelRect& inner) const {
        return x <= inner.x && y <= inner.y && Right() >= inner.Right() && Bottom() >= inner.Bottom();
    }
    // The pixels that both hold; none, at the origin, where they share none.
    constexpr PixelRect Intersection(const PixelRect& other) const {
        const int left = std::max(x, other.x), top = std::max(y, other.y);
        const int right = std::min(Right(), other.Right()), bottom = std::min(Bottom(), other.Bottom());
        return right > left && bottom > top ? FromSides(left, top, right, bottom) : PixelRect{};
    }
    // The least rectangle that holds both.
    constexpr PixelRect Bounding(const PixelRect& other) const {
        return FromSides(std::min(x, other.x), std::min(y, other.y), std::max(Right(), other.Right()),
                         std::max(Bottom(), other.Bottom()));
    }

    bool operator==(const PixelRect&) const = default;
};

// Hands `keep` the rectangles that make what of `rect` lies outside `hole`: the full width above and below it, then
// beside it on the left and the right, none of them empty. False as soon as `keep` is; true otherwise.
template <class Keep>
constexpr bool ForEachOutside(const PixelRect& rect, const PixelRect& hole, Keep&& keep) {
    const PixelRect common = rect.Intersection(hole);
    if (common.IsEmpty())
        return keep(rect);
    const PixelRect rest[] = {
        PixelRect::FromSides(rect.x, rect.y, rect.Right(), common.y),
        PixelRect::FromSides(rect.x, common.Bottom(), rect.Right(), rect.Bottom()),
        PixelRect::FromSides(rect.x, common.y, common.x, common.Bottom()),
        PixelRect::FromSides(common.Right(), common.y, rect.Right(), common.Bottom()),
    };
    for (const PixelRect& part : rest)
        if (!part.IsEmpty() && !keep(part))
            return false;
    return true;
}

// Takes `hole` away from a region made of `pieces`, which do not overlap: they become the pieces outside it. Where
// that would take more than `most`, false, and `pieces` is left as it was. `scratch` is only for its memory.
inline bool TakeAway(std::vector<PixelRect>& pieces, const PixelRect& hole, std::vector<PixelRect>& scratch,
                     std::size_t most) {
    scratch.clear();
    for (const PixelRect& piece : pieces)
        ForEachOutside(piece, hole, [&](const PixelRect& part) {
            scratch.push_back(part);
            return true;
        });
    if (scratch.size() > most)
        return false;
    pieces.swap(scratch);
    return true;
}

// The pixels that an upright quad with these sides fills however its corners are snapped to subpixels: those whose
// centres lie within it by more than snapping can move a side. What hides what lies below it, as an opaque quad does,
// hides no more than these. Far outside the target is as good as just outside, and stays within an int.
inline PixelRect SurelyFilled(double left, double top, double right, double bottom) {
    static constexpr double kInside = 2.0 / kSubpixels, kFarOut = 1 << 29;
    const auto from = [](double side) {
        return static_cast<int>(std::ceil(std::clamp(side + kInside - 0.5, -kFarOut, kFarOut)));
    };
    const auto to = [](double side) {
        return static_cast<int>(std::floor(std::clamp(side - kInside - 0.5, -kFarOut, kFarOut))) + 1;
    };
    const int x0 = from(left), y0 = from(top), x1 = to(right), y1 = to(bottom);
    return x1 > x0 && y1 > y0 ? PixelRect::FromSides(x0, y0, x1, y1) : PixelRect{};
}

} // namespace Tumbo
