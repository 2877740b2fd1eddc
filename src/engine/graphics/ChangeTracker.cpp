#include "engine/graphics/ChangeTracker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <numeric>
#include <string_view>
#include <tuple>

namespace Tumbo {
namespace {

// Regions this close, in pixels, are drawn as one: each draw of a region has a cost of its own.
constexpr int kJoinGap = 8;
// Pixels that joining two near regions may add and still be cheaper than drawing them apart.
constexpr long kJoinWaste = 1024;
constexpr std::size_t kMostRegions = 24;
// Past this share of the target, drawing it whole costs no more than drawing the regions.
constexpr float kWholeShare = 0.6F;
// Around a triangle's box, for the pixels that its edges only graze.
constexpr int kMargin = 1;
constexpr std::uint32_t kNone = ~0U;
// A box cut into more pieces than this by what hides parts of it is kept whole: a few more pixels drawn cost less than
// many small draws.
constexpr std::size_t kMostPieces = 16;
// Of the tiles along each side of the grid that covers are looked up by.
constexpr int kLastTile = 7;

std::uint64_t Mix(std::uint64_t seed, std::uint64_t value) {
    return seed ^ (value + 0x9E3779B97F4A7C15ULL + (seed << 6) + (seed >> 2));
}

std::uint64_t HashOf(const DrawPass::Corner* corners, std::size_t count) {
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(corners), count * sizeof(DrawPass::Corner)));
}

// A triangle's corners, to find its like among those drawn before: a word at a time, for a frame hashes every triangle.
// Two that collide are told apart by their corners, so a collision costs a comparison and no more.
std::uint64_t TriangleHash(const DrawPass::Corner* corners) {
    constexpr std::size_t kBytes = 3 * sizeof(DrawPass::Corner);
    constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15ULL;
    const auto* bytes = reinterpret_cast<const unsigned char*>(corners);
    std::uint64_t hash = kBytes;
    std::size_t at = 0;
    const auto take = [&](std::uint64_t word) {
        hash = (hash ^ word) * kOdd;
        hash ^= hash >> 29;
    };
    for (; at + sizeof(std::uint64_t) <= kBytes; at += sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::memcpy(&word, bytes + at, sizeof word);
        take(word);
    }
    if (at < kBytes) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + at, kBytes - at);
        take(word);
    }
    return hash ^ (hash >> 32);
}

std::uint64_t KeyOf(const DrawPass::Batch& batch, std::uint64_t stamp) {
    std::uint64_t key = Mix(reinterpret_cast<std::uintptr_t>(batch.texture), stamp);
    key = Mix(key, batch.blend ? 1 : 0);
    for (const int side : {batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height})
        key = Mix(key, static_cast<std::uint32_t>(side));
    return key;
}

bool Near(const PixelRect& a, const PixelRect& b) {
    return a.x - kJoinGap < b.x + b.width && b.x - kJoinGap < a.x + a.width && a.y - kJoinGap < b.y + b.height &&
           b.y - kJoinGap < a.y + a.height;
}

// Whether two regions near each other are drawn for little more as one. A thin sliver beside a box, as where the
// seam between two parts of a panel shows what changes behind it, would otherwise join it to all that lies along it.
bool CheapToJoin(const PixelRect& a, const PixelRect& b) {
    const long apart = a.Area() + b.Area();
    return a.Bounding(b).Area() - apart <= std::max(kJoinWaste, apart / 4);
}

// Joins the box to every region that it overlaps, or comes near where joining them wastes little, and those to the
// ones that they then reach: regions are drawn one after another, so none may share a pixel.
void Absorb(std::vector<PixelRect>& regions, PixelRect box) {
    for (auto found = regions.begin(); found != regions.end();) {
        if (found->Overlaps(box) || (Near(*found, box) && CheapToJoin(*found, box))) {
            box = box.Bounding(*found);
            regions.erase(found);
            found = regions.begin();
        } else {
            ++found;
        }
    }
    regions.push_back(box);
}

// The fewest regions in which drawing costs little more than drawing the boxes alone.
void Merge(const std::vector<PixelRect>& boxes, std::vector<PixelRect>& regions) {
    for (const PixelRect& box : boxes)
        Absorb(regions, box);
    while (regions.size() > kMostRegions) {
        std::size_t first = 0, second = 1;
        long leastGrowth = -1;
        for (std::size_t a = 0; a < regions.size(); ++a) {
            for (std::size_t b = a + 1; b < regions.size(); ++b) {
                const long growth = regions[a].Bounding(regions[b]).Area() - regions[a].Area() - regions[b].Area();
                if (leastGrowth < 0 || growth < leastGrowth)
                    std::tie(first, second, leastGrowth) = std::tuple(a, b, growth);
            }
        }
        const PixelRect joined = regions[first].Bounding(regions[second]);
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(second));
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(first));
        Absorb(regions, joined);
    }
}

// Each region made of several boxes, taken band by band of the rows where its boxes begin and end, as wide in each as
// they reach there, and neighbouring bands joined where that costs little. Boxes that overlap make one region, their
// bounds: a character beside a button, or the parts of a glow that show around a panel, then take in all the corners
// between them, which cost as much a pixel to draw again as what changed. Bands lie one below another, so they share
// no pixel, and they hold every box; they are kept only while the regions stay few.
void Tighten(const std::vector<PixelRect>& boxes, std::vector<PixelRect>& regions) {
    std::vector<const PixelRect*> within, reaching;
    std::vector<int> edges;
    std::vector<PixelRect> bands;
    for (std::size_t index = 0, count = regions.size(); index < count; ++index) {
        const PixelRect region = regions[index];
        within.clear();
        edges.clear();
        for (const PixelRect& box : boxes)
            if (region.Contains(box)) {
                within.push_back(&box);
                edges.insert(edges.end(), {box.y, box.Bottom()});
            }
        if (within.size() < 2)
            continue;
        std::ranges::sort(edges);
        edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
        // Swept from the top: the boxes that reach each band are those begun above it and not yet ended.
        std::ranges::sort(within, {}, [](const PixelRect* box) { return box->y; });
        std::size_t next = 0;
        reaching.clear();
        bands.clear();
        for (std::size_t edge = 0; edge + 1 < edges.size(); ++edge) {
            const int top = edges[edge], bottom = edges[edge + 1];
            for (; next < within.size() && within[next]->y <= top; ++next)
                reaching.push_back(within[next]);
            std::erase_if(reaching, [&](const PixelRect* box) { return box->Bottom() <= top; });
            int left = region.Right(), right = region.x;
            for (const PixelRect* box : reaching)
                std::tie(left, right) = std::pair(std::min(left, box->x), std::max(right, box->Right()));
            if (left >= right)
                continue;
            const PixelRect band = PixelRect::FromSides(left, top, right, bottom);
            if (!bands.empty() && bands.back().Bottom() == top && CheapToJoin(bands.back(), band))
                bands.back() = bands.back().Bounding(band);
            else
                bands.push_back(band);
        }
        if (bands.size() < 2 || regions.size() + bands.size() - 1 > kMostRegions)
            continue;
        regions[index] = bands.front();
        regions.insert(regions.end(), bands.begin() + 1, bands.end());
    }
}

// The part of an upright quad that its picture fills without transparency, in whole pixels. Along each side the
// texture coordinates run straight from one corner to the next, so the solid part maps onto the quad in proportion.
PixelRect SolidPixels(const DrawPass::Corner* quad, const DeviceTexture::Solid& solid) {
    if (solid.IsEmpty())
        return {};
    // From the first corner to the one across, of the position and the texture coordinate.
    const auto span = [](float from, float to, float uvFrom, float uvTo, float low, float high) {
        using Span = std::pair<float, float>;
        if (uvFrom == uvTo)
            return low <= uvFrom && uvFrom <= high ? Span(std::min(from, to), std::max(from, to)) : Span(0, 0);
        const float first = std::max(std::min(uvFrom, uvTo), low), last = std::min(std::max(uvFrom, uvTo), high);
        if (first >= last)
            return Span(0, 0);
        const auto at = [&](float uv) { return from + (uv - uvFrom) * (to - from) / (uvTo - uvFrom); };
        const float a = at(first), b = at(last);
        return Span(std::min(a, b), std::max(a, b));
    };
    const auto [left, right] = span(quad[0].x, quad[1].x, quad[0].u, quad[1].u, solid.left, solid.right);
    const auto [top, bottom] = span(quad[0].y, quad[5].y, quad[0].v, quad[5].v, solid.top, solid.bottom);
    // The solid part already leaves room for filtering. Counting only the pixels wholly within would leave a seam of a
    // pixel between the parts of a panel drawn in several quads, through which whatever changed below would show.
    return SurelyFilled(left, top, right, bottom);
}

// How far beyond a picture's visible texels, in texels, a pixel may still take some of their colour: filtering weighs
// the texels within half a texel of where a pixel's centre falls, and the other half is room for the steps by which a
// device finds that place.
constexpr double kFilterReach = 1;

// A convex polygon over the target, with its texture coordinates in texels at each corner, from a triangle, cut by
// lines of those coordinates as a GL clips a triangle by planes.
class TexelPolygon {
public:
    TexelPolygon(const DrawPass::Corner* triangle, int width, int height) {
        for (std::size_t i = 0; i < count; ++i)
            points[i] = {triangle[i].x, triangle[i].y, static_cast<double>(triangle[i].u) * width,
                         static_cast<double>(triangle[i].v) * height};
    }

    struct Point {
        double x, y, u, v;
    };
    // Keeps the part where `inside` is not negative. Each cut adds a corner at most.
    template <class Inside>
    void Cut(Inside inside) {
        std::array<Point, kMostCorners> kept{};
        std::size_t keeps = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const Point &p = points[i], &q = points[(i + 1) % count];
            const double at = inside(p), then = inside(q);
            if (at >= 0)
                kept[keeps++] = p;
            if ((at >= 0) != (then >= 0)) {
                const double share = at / (at - then);
                kept[keeps++] = {p.x + (q.x - p.x) * share, p.y + (q.y - p.y) * share, p.u + (q.u - p.u) * share,
                                 p.v + (q.v - p.v) * share};
            }
        }
        points = kept;
        count = keeps;
    }
    // The pixels that it reaches, and a pixel around them, within `box`.
    PixelRect Pixels(const PixelRect& box) const {
        if (count == 0)
            return {};
        double left = points[0].x, right = left, top = points[0].y, bottom = top;
        for (std::size_t i = 1; i < count; ++i) {
            std::tie(left, right) = std::pair(std::min(left, points[i].x), std::max(right, points[i].x));
            std::tie(top, bottom) = std::pair(std::min(top, points[i].y), std::max(bottom, points[i].y));
        }
        // Held to the box first, which stays within an int.
        const auto held = [](double value, int low, int high) {
            return static_cast<int>(std::clamp(value, static_cast<double>(low), static_cast<double>(high)));
        };
        return PixelRect::FromSides(held(std::floor(left) - kMargin, box.x, box.Right()),
                                    held(std::floor(top) - kMargin, box.y, box.Bottom()),
                                    held(std::ceil(right) + kMargin, box.x, box.Right()),
                                    held(std::ceil(bottom) + kMargin, box.y, box.Bottom()))
            .Intersection(box);
    }

private:
    static constexpr std::size_t kMostCorners = 8; // a triangle's three and one for each of four cuts, and one to spare
    std::array<Point, kMostCorners> points{};
    std::size_t count = 3;
};

// Of a triangle blended with a picture, the part of `box` that it can change: the pixels where its texture coordinates
// come within kFilterReach of the picture's visible texels, and a pixel around those for rounding. The coordinates are
// affine across the triangle, so that part is the triangle cut by a line at each side of the texels. Beyond the
// picture's edge, sampling repeats the edge, so a side where the visible texels reach the edge bounds nothing.
PixelRect VisiblePixels(const DrawPass::Corner* triangle, const DeviceTexture::VisibleBox& visible,
                        const PixelRect& box) {
    const PixelRect& texels = visible.texels;
    if (texels.IsEmpty())
        return {};
    using Point = TexelPolygon::Point;
    TexelPolygon polygon(triangle, visible.width, visible.height);
    if (texels.x > 0)
        polygon.Cut([&](const Point& p) { return p.u - (texels.x - kFilterReach); });
    if (texels.Right() < visible.width)
        polygon.Cut([&](const Point& p) { return texels.Right() + kFilterReach - p.u; });
    if (texels.y > 0)
        polygon.Cut([&](const Point& p) { return p.v - (texels.y - kFilterReach); });
    if (texels.Bottom() < visible.height)
        polygon.Cut([&](const Point& p) { return texels.Bottom() + kFilterReach - p.v; });
    return polygon.Pixels(box);
}

// Whether a picture's visible texels bound what a batch drawn with it can change: only where it is blended, as drawn
// otherwise its clear texels replace what lies below, and only where they leave some of it clear.
bool BoundedByVisible(const DrawPass::Batch& batch, const DeviceTexture::VisibleBox& visible) {
    return batch.blend && batch.texture && visible.IsKnown() &&
           visible.texels != PixelRect{0, 0, visible.width, visible.height};
}

// The two triangles of a quad, side by side and sharing its diagonal, have the box of both, as their boxes were before
// being cut: the drawer draws them as one where both are drawn into a region.
void JoinQuads(const DrawPass& pass, ChangeTracker::Triangle* from, ChangeTracker::Triangle* to) {
    for (ChangeTracker::Triangle* triangle = from; triangle + 1 < to; ++triangle) {
        const DrawPass::Corner* corner = &pass.corners[triangle->first];
        if (std::memcmp(&corner[3], &corner[0], sizeof *corner) != 0 ||
            std::memcmp(&corner[4], &corner[2], sizeof *corner) != 0)
            continue;
        const PixelRect &first = triangle[0].box, &second = triangle[1].box;
        const PixelRect both = first.IsEmpty() ? second : second.IsEmpty() ? first : first.Bounding(second);
        triangle[0].box = triangle[1].box = both;
        ++triangle;
    }
}

bool SameSolid(const DeviceTexture::Solid& a, const DeviceTexture::Solid& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Whether each batch goes on where the one before ended, in whole triangles: the triangle numbered n then has the
// corners from 3n on, in whichever batches a pass groups them.
bool InOrder(const DrawPass& pass) {
    std::size_t corner = 0;
    for (const DrawPass::Batch& batch : pass.batches) {
        if (batch.first != corner || batch.count % 3 != 0)
            return false;
        corner += batch.count;
    }
    return corner == pass.corners.size();
}

// Past this share of the triangles changed in place, the pass is matched triangle by triangle with any like it drawn
// before, as a list that scrolled by a row is. A scene at rest where clouds drift and characters breathe changes a fair
// share of its triangles at every frame, and comparing those in place costs less than matching them.
constexpr std::size_t kMostChangedInPlace = 2; // one in

// Whether six corners are two triangles that make an upright rectangle, drawn as Painter draws a quad, without
// transparency.
bool IsOpaqueQuad(const DrawPass::Corner* c) {
    const auto same = [](const DrawPass::Corner& a, const DrawPass::Corner& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    };
    if (!same(c[0], c[3]) || !same(c[2], c[4]) || !InFullColour(c, 6))
        return false;
    return c[1].y == c[0].y && c[1].x == c[2].x && c[5].y == c[2].y && c[5].x == c[0].x && c[1].v == c[0].v &&
           c[1].u == c[2].u && c[5].v == c[2].v && c[5].u == c[0].u;
}

} // namespace

// A panel over the scene hides most of what changes below it whole, which a look from the topmost cover down finds at
// once. Otherwise the covers are taken away in the order drawn: the lower ones are mostly the larger, which leave fewer
// pieces. Cut into too many pieces, the rest is kept as it is, which covers all that shows and more.
//
// A run of covers whose bounds do not hold the triangle's box has no cover that hides it, and one whose bounds miss the
// pieces none that cuts them: either is passed over whole.
void ChangeTracker::AddShown(const PixelRect& box, std::uint32_t triangle, const std::vector<Cover>& all,
                             const CoverSearch& search) {
    if (box.IsEmpty())
        return;
    const auto first =
        static_cast<std::size_t>(std::ranges::upper_bound(all, triangle, {}, &Cover::before) - all.begin());
    // What changes together mostly lies under the same cover.
    if (&all == holderOf && holder >= first && holder < all.size() && all[holder].rect.Contains(box))
        return;
    const std::vector<PixelRect>& blocks = search.blocks;
    const CoverSearch::Sides* sides = search.sides.data();
    const std::uint64_t* tiles = search.tiles.data();
    const std::uint64_t reached = search.TilesOf(box);
    const int right = box.Right(), bottom = box.Bottom();
    for (std::size_t cover = all.size(); cover > first;) {
        if (cover % kBlock == 0 && cover - kBlock >= first && !blocks[cover / kBlock - 1].Contains(box)) {
            cover -= kBlock;
            continue;
        }
        // One that holds the box reaches every tile that it reaches.
        if ((reached & ~tiles[--cover]) != 0)
            continue;
        const CoverSearch::Sides& side = sides[cover];
        if (side.left <= box.x && side.top <= box.y && side.right >= right && side.bottom >= bottom) {
            std::tie(holderOf, holder) = std::pair(&all, cover);
            return;
        }
    }
    pieces.assign(1, box);
    PixelRect bounds = box; // around the pieces
    for (std::size_t index = first, count = all.size(); index < count; ++index) {
        if (index % kBlock == 0 && index + kBlock <= count && !bounds.Overlaps(blocks[index / kBlock])) {
            index += kBlock - 1;
            continue;
        }
        if ((reached & tiles[index]) == 0)
            continue;
        const CoverSearch::Sides& side = sides[index];
        if (!(side.left < bounds.Right() && bounds.x < side.right && side.top < bounds.Bottom() &&
              bounds.y < side.bottom))
            continue;
        const PixelRect& hole = all[index].rect;
        nextPieces.clear();
        for (const PixelRect& piece : pieces)
            ForEachOutside(piece, hole, [&](const PixelRect& rest) {
                nextPieces.push_back(rest);
                return true;
            });
        std::swap(pieces, nextPieces);
        if (pieces.empty() || pieces.size() > kMostPieces)
            break;
        bounds = std::accumulate(pieces.begin() + 1, pieces.end(), pieces.front(),
                                 [](const PixelRect& a, const PixelRect& b) { return a.Bounding(b); });
    }
    boxes.insert(boxes.end(), pieces.begin(), pieces.end());
}

std::uint64_t ChangeTracker::CoverSearch::TilesOf(const PixelRect& rect) const {
    const auto tile = [](int at, int shift) { return std::clamp(at >> shift, 0, kLastTile); };
    const int left = tile(rect.x, tileShift), right = tile(rect.Right() - 1, tileShift);
    const int top = tile(rect.y, tileShift), bottom = tile(rect.Bottom() - 1, tileShift);
    const std::uint64_t row = ((std::uint64_t{2} << right) - 1) & ~((std::uint64_t{1} << left) - 1);
    const std::uint64_t rows = (std::uint64_t{1} << (8 * bottom) << 8) - (std::uint64_t{1} << (8 * top));
    return row * 0x0101010101010101ULL & (bottom == kLastTile ? ~((std::uint64_t{1} << (8 * top)) - 1) : rows);
}

void ChangeTracker::PrepareSearch(const DrawPass& pass) {
    CoverSearch& into = coverSearch;
    const CoverSearch& before = lastCoverSearch;
    // Square tiles of a power of two, as many as fit eight along the longer side.
    into.tileShift = 0;
    while ((std::max(pass.width, pass.height) - 1) >> into.tileShift >= 8)
        ++into.tileShift;
    // At rest most covers stand where they stood in the last pass, and what the search reads of one is then as it was.
    const std::size_t known =
        before.tileShift == into.tileShift ? std::min({covers.size(), lastCovers.size(), before.sides.size()}) : 0;
    into.sides.clear();
    into.tiles.clear();
    for (std::size_t index = 0; index < covers.size(); ++index) {
        const PixelRect& rect = covers[index].rect;
        if (index < known && rect == lastCovers[index].rect) {
            into.sides.push_back(before.sides[index]);
            into.tiles.push_back(before.tiles[index]);
        } else {
            into.sides.push_back({rect.x, rect.y, rect.Right(), rect.Bottom()});
            into.tiles.push_back(into.TilesOf(rect));
        }
    }
    into.blocks.clear();
    for (std::size_t first = 0; first + kBlock <= covers.size(); first += kBlock) {
        PixelRect bounds = covers[first].rect;
        for (std::size_t index = first + 1; index < first + kBlock; ++index)
            bounds = bounds.Bounding(covers[index].rect);
        into.blocks.push_back(bounds);
    }
}

template <class KeyOf, class Take>
void ChangeTracker::Index::Build(std::uint32_t count, KeyOf keyOf, Take take) {
    int bits = 4;
    while ((std::size_t{1} << bits) < 2 * std::size_t{count})
        ++bits;
    shift = 64 - bits;
    slots.assign(std::size_t{1} << bits, kNone);
    keys.resize(slots.size());
    next.assign(count, kNone);
    empty = true;
    const std::size_t mask = slots.size() - 1;
    // From the last drawn to the first, so that each key's list comes out in the order drawn.
    for (std::uint32_t index = count; index-- > 0;) {
        if (!take(index))
            continue;
        empty = false;
        const std::uint64_t key = keyOf(index);
        std::size_t slot = (key * 0x9E3779B97F4A7C15ULL) >> shift;
        while (slots[slot] != kNone && keys[slot] != key)
            slot = (slot + 1) & mask;
        next[index] = slots[slot];
        slots[slot] = index;
        keys[slot] = key;
    }
}

std::uint32_t ChangeTracker::Index::First(std::uint64_t key) const {
    if (slots.empty())
        return kNone;
    const std::size_t mask = slots.size() - 1;
    for (std::size_t slot = (key * 0x9E3779B97F4A7C15ULL) >> shift; slots[slot] != kNone; slot = (slot + 1) & mask)
        if (keys[slot] == key)
            return slots[slot];
    return kNone;
}

void ChangeTracker::Measure(const DrawPass& pass) {
    std::uint32_t count = 0;
    for (const DrawPass::Batch& batch : pass.batches)
        count += static_cast<std::uint32_t>(batch.count / 3);
    triangles.resize(count);
    currentStamps.clear();
    solids.clear();
    covers.clear();
    coverStarts.clear();
    std::uint32_t base = 0;
    for (std::size_t index = 0; index < pass.batches.size(); ++index) {
        const DrawPass::Batch& batch = pass.batches[index];
        currentStamps.push_back(batch.texture ? batch.texture->Stamp() : 0);
        solids.push_back(SolidOf(batch.texture));
        coverStarts.push_back(static_cast<std::uint32_t>(covers.size()));
        MeasureBatch(pass, index, solids.back(), base, currentStamps.back(), triangles.data() + base);
        base += static_cast<std::uint32_t>(batch.count / 3);
    }
    coverStarts.push_back(static_cast<std::uint32_t>(covers.size()));
}

void ChangeTracker::MeasureBatch(const DrawPass& pass, std::size_t index, const DeviceTexture::Solid& solid,
                                 std::uint32_t base, std::uint64_t stamp, Triangle* into) {
    const PixelRect whole{0, 0, pass.width, pass.height};
    // Far outside the target is as good as just outside, and stays within an int.
    const auto pixel = [&](float value, float limit, auto round) {
        return static_cast<int>(round(std::clamp(value, -1.F, limit + 1)));
    };
    const DrawPass::Batch& batch = pass.batches[index];
    const std::uint64_t batchKey = KeyOf(batch, stamp), batchShape = KeyOf(batch, 0);
    const PixelRect clip = batch.clip.Intersection(whole);
    const DeviceTexture::VisibleBox visible =
        batch.texture ? batch.texture->VisiblePart() : DeviceTexture::VisibleBox{};
    const bool bounded = BoundedByVisible(batch, visible);
    std::uint32_t triangle = base;
    for (std::size_t first = batch.first; first + 3 <= batch.first + batch.count; first += 3, ++triangle, ++into) {
        const DrawPass::Corner* corner = &pass.corners[first];
        const auto [left, right] = std::minmax({corner[0].x, corner[1].x, corner[2].x});
        const auto [top, bottom] = std::minmax({corner[0].y, corner[1].y, corner[2].y});
        const auto floor = [](float v) { return std::floor(v); };
        const auto ceil = [](float v) { return std::ceil(v); };
        const int x0 = pixel(left, static_cast<float>(pass.width), floor) - kMargin;
        const int y0 = pixel(top, static_cast<float>(pass.height), floor) - kMargin;
        const int x1 = pixel(right, static_cast<float>(pass.width), ceil) + kMargin;
        const int y1 = pixel(bottom, static_cast<float>(pass.height), ceil) + kMargin;
        if (first + 6 <= batch.first + batch.count)
            if (const PixelRect rect = CoverOf(corner, solid, clip); rect.width > 0)
                covers.push_back({triangle, rect});
        const std::uint64_t hash = TriangleHash(corner);
        PixelRect box = PixelRect::FromSides(x0, y0, x1, y1).Intersection(clip);
        if (bounded)
            box = VisiblePixels(corner, visible, box);
        *into = {Mix(batchKey, hash), Mix(batchShape, hash), box, static_cast<std::uint32_t>(index),
                 static_cast<std::uint32_t>(first)};
    }
    if (bounded)
        JoinQuads(pass, into - batch.count / 3, into);
}

PixelRect ChangeTracker::CoverOf(const DrawPass::Corner* quad, const DeviceTexture::Solid& solid,
                                 const PixelRect& clip) {
    return IsOpaqueQuad(quad) ? SolidPixels(quad, solid).Intersection(clip) : PixelRect{};
}

bool ChangeTracker::Same(const Triangle& now, const Triangle& before) const {
    const DrawPass::Batch &a = current.batches[now.batch], &b = last.batches[before.batch];
    return now.key == before.key && a.texture == b.texture && currentStamps[now.batch] == lastStamps[before.batch] &&
           a.blend == b.blend && a.clip == b.clip &&
           std::memcmp(&current.corners[now.first], &last.corners[before.first], 3 * sizeof(DrawPass::Corner)) == 0;
}

const std::vector<DeviceTexture::Solid>* ChangeTracker::PartsChanged(const Triangle& now,
                                                                     const Triangle& before) const {
    const DrawPass::Batch &a = current.batches[now.batch], &b = last.batches[before.batch];
    if (now.shape != before.shape || !a.texture || a.texture != b.texture || a.blend != b.blend || a.clip != b.clip ||
        std::memcmp(&current.corners[now.first], &last.corners[before.first], 3 * sizeof(DrawPass::Corner)) != 0)
        return nullptr;
    return a.texture->PartsChangedSince(lastStamps[before.batch]);
}

// A picture drawn again in parts, as a camera's target where a character breathes, and drawn where and as it was
// drawn before, is the same triangle but for those parts.
void ChangeTracker::MatchPartlyChanged() {
    partly.assign(triangles.size(), nullptr);
    bool built = false;
    for (std::uint32_t now = 0; now < triangles.size(); ++now) {
        if (matched[now] != kNone || !current.batches[triangles[now].batch].texture)
            continue;
        if (!built) {
            built = true;
            byShape.Build(
                static_cast<std::uint32_t>(lastTriangles.size()),
                [&](std::uint32_t index) { return lastTriangles[index].shape; },
                [&](std::uint32_t index) {
                    return taken[index] == 0 && last.batches[lastTriangles[index].batch].texture != nullptr;
                });
            if (byShape.Empty())
                return;
        }
        for (std::uint32_t candidate = byShape.First(triangles[now].shape); candidate != kNone;
             candidate = byShape.next[candidate]) {
            if (taken[candidate] != 0)
                continue;
            if (const auto* parts = PartsChanged(triangles[now], lastTriangles[candidate])) {
                taken[candidate] = 1;
                matched[now] = candidate;
                partly[now] = parts;
                break;
            }
        }
    }
}

namespace {

// Where a part of a triangle's texture shows: its corners taken through the triangle's texture coordinates onto the
// target, within the triangle's box. The whole box when the coordinates do not span the triangle.
PixelRect PartShown(const DrawPass::Corner* corner, const DeviceTexture::Solid& part, const PixelRect& box, int width,
                    int height) {
    const double u0 = corner[0].u, v0 = corner[0].v;
    const double du1 = corner[1].u - u0, dv1 = corner[1].v - v0, du2 = corner[2].u - u0, dv2 = corner[2].v - v0;
    const double determinant = du1 * dv2 - du2 * dv1;
    if (std::abs(determinant) < 1E-12)
        return box;
    double left = 1E30, top = 1E30, right = -1E30, bottom = -1E30;
    for (const auto& [u, v] : {std::pair(part.left, part.top), std::pair(part.right, part.top),
                               std::pair(part.right, part.bottom), std::pair(part.left, part.bottom)}) {
        const double a = ((u - u0) * dv2 - (v - v0) * du2) / determinant;
        const double b = ((v - v0) * du1 - (u - u0) * dv1) / determinant;
        const double x = corner[0].x + a * (corner[1].x - corner[0].x) + b * (corner[2].x - corner[0].x);
        const double y = corner[0].y + a * (corner[1].y - corner[0].y) + b * (corner[2].y - corner[0].y);
        std::tie(left, top, right, bottom) =
            std::tuple(std::min(left, x), std::min(top, y), std::max(right, x), std::max(bottom, y));
    }
    // Far outside the target is as good as just outside, and stays within an int.
    const auto pixel = [](double value, double limit, auto round) {
        return static_cast<int>(round(std::clamp(value, -1.0, limit + 1)));
    };
    const int x0 = pixel(left, width, [](double v) { return std::floor(v); }) - kMargin;
    const int y0 = pixel(top, height, [](double v) { return std::floor(v); }) - kMargin;
    const int x1 = pixel(right, width, [](double v) { return std::ceil(v); }) + kMargin;
    const int y1 = pixel(bottom, height, [](double v) { return std::ceil(v); }) + kMargin;
    return PixelRect::FromSides(x0, y0, x1, y1).Intersection(box);
}

} // namespace

bool ChangeTracker::SameBatches(const DrawPass& pass) const {
    if (!known || pass.width != last.width || pass.height != last.height ||
        pass.corners.size() != last.corners.size() || pass.batches.size() != last.batches.size())
        return false;
    for (std::size_t index = 0; index < pass.batches.size(); ++index) {
        const DrawPass::Batch &now = pass.batches[index], &before = last.batches[index];
        if (now.texture != before.texture || now.clip != before.clip || now.blend != before.blend ||
            now.first != before.first || now.count != before.count)
            return false;
    }
    return true;
}

// Most frames at rest draw just what the last one drew, which one pass over the memory shows, before anything is
// measured, sorted or matched. The kept pass then stands for this one as it is.
bool ChangeTracker::SameAsLast(const DrawPass& pass) const {
    for (std::size_t index = 0; index < pass.batches.size(); ++index) {
        const DeviceTexture* texture = pass.batches[index].texture;
        if ((texture ? texture->Stamp() : 0) != lastStamps[index])
            return false;
    }
    return pass.corners.empty() ||
           std::memcmp(pass.corners.data(), last.corners.data(), pass.corners.size() * sizeof(DrawPass::Corner)) == 0;
}

// The rest of the frames at rest differ from the last in a few triangles, where something bounces, breathes or shows
// another picture, and draw as many triangles. Each triangle is then the one drawn in its place before or one that went
// and came, and only the batches that hold one that changed are measured again. A triangle of the same corners whose
// texture was drawn again only in parts shows in those parts, as when matched anywhere.
bool ChangeTracker::CompareInPlace(const DrawPass& pass, Changes& changes) {
    if (!known || !lastInOrder || pass.width != last.width || pass.height != last.height ||
        pass.corners.size() != last.corners.size() || !InOrder(pass))
        return false;
    triangles.assign(lastTriangles.begin(), lastTriangles.end());
    currentStamps.clear();
    solids.clear();
    covers.clear();
    coverStarts.clear();
    changedInPlace.clear();
    partlyInPlace.clear();
    std::size_t old = 0; // the batch of the last pass that holds the corners looked at
    for (std::size_t index = 0; index < pass.batches.size(); ++index)
        if (!CompareBatchInPlace(pass, index, old))
            return false;
    coverStarts.push_back(static_cast<std::uint32_t>(covers.size()));
    PrepareSearch(pass);
    ShowChangedInPlace(pass, changes);
    last.corners.assign(pass.corners.begin(), pass.corners.end());
    last.batches.assign(pass.batches.begin(), pass.batches.end());
    return true;
}

// Notes the batch's stamp, solid part and covers, and which of its triangles differ from the ones drawn in their place
// before, measuring it again where any does. `old` is the batch of the last pass that holds its first corner, or one
// before it. False once so many triangles changed in place that matching them would cost less.
bool ChangeTracker::CompareBatchInPlace(const DrawPass& pass, std::size_t index, std::size_t& old) {
    constexpr std::size_t kCorners = 3 * sizeof(DrawPass::Corner);
    const DrawPass::Corner *now = pass.corners.data(), *was = last.corners.data();
    const DrawPass::Batch& batch = pass.batches[index];
    const auto base = static_cast<std::uint32_t>(batch.first / 3), count = static_cast<std::uint32_t>(batch.count / 3);
    const std::uint64_t stamp = batch.texture ? batch.texture->Stamp() : 0;
    currentStamps.push_back(stamp);
    solids.push_back(SolidOf(batch.texture));
    coverStarts.push_back(static_cast<std::uint32_t>(covers.size()));
    if (count == 0)
        return true;
    const auto holds = [&](std::size_t corner) {
        while (last.batches[old].first + last.batches[old].count <= corner)
            ++old;
        return &last.batches[old];
    };
    const DrawPass::Batch& before = *holds(batch.first);
    const auto sameLook = [&](const DrawPass::Batch& other) {
        return other.texture == batch.texture && other.clip == batch.clip && other.blend == batch.blend;
    };
    // The same batch as before, drawn the same: its triangles and covers are the last pass's.
    if (before.first == batch.first && before.count == batch.count && sameLook(before) && stamp == lastStamps[old] &&
        SameSolid(solids.back(), lastSolids[old]) &&
        std::memcmp(now + batch.first, was + batch.first, count * kCorners) == 0) {
        covers.insert(covers.end(), lastCovers.begin() + lastCoverStarts[old],
                      lastCovers.begin() + lastCoverStarts[old + 1]);
        if (old != index)
            for (std::uint32_t triangle = base; triangle < base + count; ++triangle)
                triangles[triangle].batch = static_cast<std::uint32_t>(index);
        return true;
    }
    for (std::uint32_t triangle = base; triangle < base + count; ++triangle) {
        const std::size_t corner = std::size_t{3} * triangle;
        const DrawPass::Batch& drawn = *holds(corner);
        const bool same = sameLook(drawn) && std::memcmp(now + corner, was + corner, kCorners) == 0;
        if (same && stamp == lastStamps[old])
            continue;
        if (const auto* parts = same && batch.texture ? batch.texture->PartsChangedSince(lastStamps[old]) : nullptr)
            partlyInPlace.emplace_back(triangle, parts);
        else
            changedInPlace.push_back(triangle);
    }
    if (changedInPlace.size() > triangles.size() / kMostChangedInPlace)
        return false;
    MeasureBatch(pass, index, solids.back(), base, stamp, triangles.data() + base);
    return true;
}

// The boxes of what changed in place: each changed triangle where it is now and where it was, and the parts of a
// picture drawn again in parts where they show.
void ChangeTracker::ShowChangedInPlace(const DrawPass& pass, Changes& changes) {
    boxes.clear();
    // The two triangles of a quad have one box, and the later of them has fewer covers ahead: shown for that one, the
    // box shows all that it shows for either.
    const auto show = [&](const std::vector<Triangle>& of, const std::vector<Cover>& all, const CoverSearch& search) {
        for (std::size_t at = 0; at < changedInPlace.size(); ++at) {
            const std::uint32_t triangle = changedInPlace[at];
            if (at + 1 < changedInPlace.size() && changedInPlace[at + 1] == triangle + 1 &&
                of[triangle + 1].box == of[triangle].box)
                continue;
            AddShown(of[triangle].box, triangle, all, search);
        }
    };
    show(triangles, covers, coverSearch);
    for (const auto& [triangle, changed] : partlyInPlace)
        for (const DeviceTexture::Solid& part : *changed)
            AddShown(PartShown(&pass.corners[triangles[triangle].first], part, triangles[triangle].box, pass.width,
                               pass.height),
                     triangle, covers, coverSearch);
    show(lastTriangles, lastCovers, lastCoverSearch);
    Settle(changes, pass.width, pass.height);
}

void ChangeTracker::Settle(Changes& changes, int width, int height) {
    Merge(boxes, changes.regions);
    Tighten(boxes, changes.regions);
    long area = 0;
    for (const PixelRect& region : changes.regions)
        area += region.Area();
    const long whole = PixelRect{0, 0, width, height}.Area();
    changes.share = whole > 0 ? static_cast<float>(area) / static_cast<float>(whole) : 0;
    changes.whole = changes.share > kWholeShare;
}

ChangeTracker::Changes ChangeTracker::Compare(const DrawPass& pass) {
    Changes changes;
    if (SameBatches(pass) && SameAsLast(pass))
        return changes;
    if (CompareInPlace(pass, changes)) {
        Keep(changes);
        return changes;
    }
    current.width = pass.width;
    current.height = pass.height;
    current.corners.assign(pass.corners.begin(), pass.corners.end());
    current.batches.assign(pass.batches.begin(), pass.batches.end());
    Measure(current);
    PrepareSearch(pass);
    if (!known || pass.width != last.width || pass.height != last.height) {
        changes.whole = true;
    } else {
        MatchTriangles();
        MatchPartlyChanged();
        KeepLongestRun();
        ShowUnmatched(pass, changes);
    }
    std::swap(last, current);
    Keep(changes);
    return changes;
}

// Each triangle drawn now is matched with the first of the same ones drawn before that is still free.
void ChangeTracker::MatchTriangles() {
    byKey.Build(
        static_cast<std::uint32_t>(lastTriangles.size()), [&](std::uint32_t index) { return lastTriangles[index].key; },
        [](std::uint32_t) { return true; });
    taken.assign(lastTriangles.size(), 0);
    matched.assign(triangles.size(), kNone);
    for (std::size_t now = 0; now < triangles.size(); ++now) {
        for (std::uint32_t candidate = byKey.First(triangles[now].key); candidate != kNone;
             candidate = byKey.next[candidate]) {
            if (taken[candidate] == 0 && Same(triangles[now], lastTriangles[candidate])) {
                taken[candidate] = 1;
                matched[now] = candidate;
                break;
            }
        }
    }
}

// Of the matched ones, the longest run that kept its order stays as it is; the others changed their place among what
// they overlap, which shows as surely as a move.
void ChangeTracker::KeepLongestRun() {
    tails.clear();
    previousInRun.assign(triangles.size(), kNone);
    for (std::uint32_t now = 0; now < triangles.size(); ++now) {
        if (matched[now] == kNone)
            continue;
        const auto place =
            std::ranges::lower_bound(tails, matched[now], {}, [&](std::uint32_t index) { return matched[index]; });
        previousInRun[now] = place == tails.begin() ? kNone : *(place - 1);
        if (place == tails.end())
            tails.push_back(now);
        else
            *place = now;
    }
    kept.assign(triangles.size(), false);
    for (std::uint32_t now = tails.empty() ? kNone : tails.back(); now != kNone; now = previousInRun[now])
        kept[now] = true;
}

// A triangle that came, went or changed shows only where nothing opaque drawn after it in its own frame hides it; what
// is drawn after it there is either the same in both frames or changed, and then counted itself.
void ChangeTracker::ShowUnmatched(const DrawPass& pass, Changes& changes) {
    boxes.clear();
    taken.assign(lastTriangles.size(), 0);
    for (std::uint32_t now = 0; now < triangles.size(); ++now) {
        if (!kept[now]) {
            AddShown(triangles[now].box, now, covers, coverSearch);
            continue;
        }
        taken[matched[now]] = 1;
        if (partly[now])
            for (const DeviceTexture::Solid& part : *partly[now])
                AddShown(PartShown(&current.corners[triangles[now].first], part, triangles[now].box, pass.width,
                                   pass.height),
                         now, covers, coverSearch);
    }
    for (std::uint32_t before = 0; before < lastTriangles.size(); ++before)
        if (taken[before] == 0)
            AddShown(lastTriangles[before].box, before, lastCovers, lastCoverSearch);
    Settle(changes, pass.width, pass.height);
}

// What was measured of the pass compared becomes the last pass's.
void ChangeTracker::Keep(Changes& changes) {
    if (changes.whole) {
        changes.regions.clear();
        changes.share = 1;
    }
    std::swap(lastStamps, currentStamps);
    std::swap(lastTriangles, triangles);
    std::swap(lastCovers, covers);
    std::swap(lastCoverSearch, coverSearch);
    std::swap(lastCoverStarts, coverStarts);
    std::swap(lastSolids, solids);
    lastInOrder = InOrder(last);
    known = true;
}

void ChangeTracker::Forget() {
    known = false;
}

std::uint64_t ChangeTracker::Fingerprint(const DrawPass& pass) {
    std::uint64_t print = Mix(static_cast<std::uint32_t>(pass.width), static_cast<std::uint32_t>(pass.height));
    for (const DrawPass::Batch& batch : pass.batches) {
        print = Mix(print, KeyOf(batch, batch.texture ? batch.texture->Stamp() : 0));
        print =
            Mix(print,
                batch.first + batch.count <= pass.corners.size() ? HashOf(&pass.corners[batch.first], batch.count) : 0);
    }
    return print;
}

} // namespace Tumbo
