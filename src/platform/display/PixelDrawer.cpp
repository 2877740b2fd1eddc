#include "platform/display/PixelDrawer.h"

#include "engine/core/Math.h"
#include "engine/graphics/WorkerPool.h"
#include "platform/display/Spans.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <ctime>
#include <optional>
#include <utility>

namespace Tumbo::Platform {
namespace {

// Corners are placed on the grid of subpixels (engine/graphics/PixelRect.h), so that a triangle's coverage is decided
// exactly.
constexpr std::int64_t kSubpixels = Tumbo::kSubpixels;
using Spans::FillFunction;
using Spans::Filter;
using Spans::Ink;
using Spans::kTexelBits;
using Spans::Sampler;
using Spans::Span;

constexpr double kTexelUnit = 1 << kTexelBits;
// The narrowest clear margin, in pixels, that a filtered picture's spans are cut to its visible texels for.
constexpr double kFewestPixelsCut = 3;

// The pixels that this thread has drawn, and those that it has cleared, for the count of a pass's work.
thread_local long pixelsWritten = 0;
thread_local long pixelsCleared = 0;

std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
    const std::int64_t quotient = a / b;
    return quotient * b != a && (a < 0) != (b < 0) ? quotient - 1 : quotient;
}

std::int64_t CeilDivide(std::int64_t a, std::int64_t b) {
    return -FloorDivide(-a, b);
}

// The loops that spans are drawn with: at most the widest that the processor has, unless a test says otherwise.
std::atomic<PixelDrawer::Kernels> kernelsInUse{PixelDrawer::WidestKernels()};

FillFunction Choose(Filter filter, Ink ink, bool blend) {
    switch (kernelsInUse.load(std::memory_order_relaxed)) {
#if defined(TUMBO_NARROW_SPANS)
    case PixelDrawer::Kernels::Sse2: return Spans::ChooseNarrow(filter, ink, blend, false);
    case PixelDrawer::Kernels::Avx2: return Spans::ChooseNarrow(filter, ink, blend, true);
#endif
    default: break;
    }
    return Spans::ChoosePlain(filter, ink, blend);
}

// Far beyond any texel or colour that a visible pixel reaches, and within what stepping along a span can hold.
[[gnu::always_inline]] inline std::int32_t Fixed(double value) {
    constexpr double kLimit = 1 << 30;
    return static_cast<std::int32_t>(RoundHalfAway(std::clamp(value, -kLimit, kLimit)));
}

std::uint32_t Packed(const DrawPass::Corner& corner) {
    return static_cast<std::uint32_t>(corner.a) << 24 | static_cast<std::uint32_t>(corner.r) << 16 |
           static_cast<std::uint32_t>(corner.g) << 8 | corner.b;
}

// A quantity that varies linearly over a triangle, as the value at the first corner and its steps to the right and
// down.
struct Plane {
    double at0, perX, perY;

    double At(double x, double y, double x0, double y0) const { return at0 + perX * (x - x0) + perY * (y - y0); }
};

struct Setup {
    double x0, y0, dx1, dy1, dx2, dy2, determinant;

    Plane Of(double a0, double a1, double a2) const {
        const double da1 = a1 - a0, da2 = a2 - a0;
        return {a0, (da1 * dy2 - da2 * dy1) / determinant, (da2 * dx1 - da1 * dx2) / determinant};
    }
};

// One edge of a triangle whose corners go clockwise on the screen: the pixels whose centres lie on its inner side, or
// on it where it is a top or left edge, are the triangle's, so that of two triangles that share it, one has them.
struct Edge {
    std::int64_t ax, ay, dx, dy;
    std::int64_t bias;

    Edge(std::int64_t fromX, std::int64_t fromY, std::int64_t toX, std::int64_t toY)
        : ax(fromX), ay(fromY), dx(toX - fromX), dy(toY - fromY), bias((dy == 0 && dx > 0) || dy < 0 ? 0 : -1) {}

    // The edge's bound on the columns of each row from the one whose centre is at `centreY` down, stepped from row to
    // row without dividing: the same bounds as dividing at each row.
    struct Walk {
        std::int64_t value; // the last column within, the negated first, or for a level edge what says whether any is
        std::int64_t rest, valuePerRow, restPerRow, divisor;
        int sign; // of the step in the edge's function from one column to the next, which says what it bounds

        // Narrows [first, last] to the columns of the row come to that lie within.
        void Narrow(std::int64_t& first, std::int64_t& last) const {
            if (sign == 0) {
                if (value < 0)
                    last = first - 1;
            } else if (sign > 0) {
                last = std::min(last, value);
            } else {
                first = std::max(first, -value);
            }
        }
        void NextRow() {
            value += valuePerRow;
            rest += restPerRow;
            if (rest >= divisor) {
                ++value;
                rest -= divisor;
            }
        }
    };

    // Inside where dx * (y - ay) - dy * (x - ax) + bias >= 0, at x = column * kSubpixels + kSubpixels / 2: for the
    // columns of a row, the floor of a quotient (or the ceiling, the floor's negation over the divisor's magnitude),
    // whose dividend grows by the same at each row.
    Walk From(std::int64_t centreY) const {
        const std::int64_t constant = dx * (centreY - ay) - dy * (kSubpixels / 2 - ax) + bias;
        const std::int64_t perColumn = dy * kSubpixels, perRow = dx * kSubpixels;
        if (perColumn == 0)
            return {constant, 0, perRow, 0, 1, 0};
        const std::int64_t divisor = perColumn > 0 ? perColumn : -perColumn;
        const std::int64_t value = FloorDivide(constant, divisor), valuePerRow = FloorDivide(perRow, divisor);
        return {value,   constant - value * divisor, valuePerRow, perRow - valuePerRow * divisor,
                divisor, perColumn > 0 ? 1 : -1};
    }
};

// Fills the pixels of the triangle at `corners` within `clip`, row by row. Given `rectangle`, it fills those of an
// upright quad whose first triangle that is instead, with the picture and colours laid out over all of it as over that
// triangle: UprightQuad makes sure that they lie so over the second too.
//
// Given `quad`, the six corners from `corners` are a quad's two triangles, a, b, c and a, c, d, in one colour, and
// where the quad is convex and its picture lies over the second triangle as over the first (as it does over a picture
// turned, scaled or sheared whole), it fills the quad's rows each as one span: the pixels of both triangles, which
// share their diagonal, and which one of them fills where the other does not. A small turned picture, as a character's
// part is, has short rows, and setting up each span costs as much as its pixels. Otherwise the two are filled apart.
class TriangleFill {
public:
    // What a step found: to go on, nothing to fill, or a quad that is to be filled as its two triangles.
    enum class Next { On, Nothing, Apart };

    TriangleFill(const DrawPass::Corner* corners, bool quad, float left, float top)
        : a(&corners[0]), b(&corners[1]), c(&corners[2]), d(quad ? &corners[5] : nullptr), left(left), top(top) {}

    // Its corners on the grid of subpixels, clockwise, its edges, and the pixels that they are walked within.
    Next Outline(const PixelRect& clip, const PixelRect* rectangle);
    // How its picture lies over it: the sampler, the filter, and the texture coordinates' planes.
    Next LayOutPicture(const PixelTexture* texture);
    // How its colour lies over it, and the loop that fills its spans.
    void LayOutInk(bool blend);
    // Fills its rows, each as a span, within what it is walked within.
    void FillRows(const PixelSurface& into, bool rectangle) const {
        if (d)
            Rows<4>(into, rectangle);
        else
            Rows<3>(into, rectangle);
    }

private:
    template <std::size_t sides>
    void Rows(const PixelSurface& into, bool rectangle) const;
    // In texels from the first one's centre, as filtering counts them.
    static double Texels(float share, int size) { return (static_cast<double>(share) * size - 0.5) * kTexelUnit; }

    const DrawPass::Corner *a, *b, *c, *d;
    const float left, top;
    std::int64_t ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0, dx = 0, dy = 0;
    PixelRect box;
    std::array<Edge, 4> edges{{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}};
    Setup setup{};
    Sampler sampler{};
    Filter filter = Filter::Plain;
    Plane s{}, t{};
    Ink ink = Ink::Varying;
    std::uint32_t constant = 0;
    Plane colours[4]{};
    FillFunction fill = nullptr;
    // Blended, what lies outside the picture's visible texels leaves the target as it is: each span is cut to the
    // pixels whose texels may lie within.
    PixelRect visible;
    bool toVisible = false;
};

TriangleFill::Next TriangleFill::Outline(const PixelRect& clip, const PixelRect* rectangle) {
    ax = ToSubpixels(a->x + left), ay = ToSubpixels(a->y + top);
    bx = ToSubpixels(b->x + left), by = ToSubpixels(b->y + top);
    cx = ToSubpixels(c->x + left), cy = ToSubpixels(c->y + top);
    dx = d ? ToSubpixels(d->x + left) : cx, dy = d ? ToSubpixels(d->y + top) : cy;
    const auto turn = [](std::int64_t px, std::int64_t py, std::int64_t qx, std::int64_t qy, std::int64_t rx,
                         std::int64_t ry) { return (qx - px) * (ry - py) - (rx - px) * (qy - py); };
    const std::int64_t area = turn(ax, ay, bx, by, cx, cy);
    // Convex, every corner turns the same way, and none is on a line with its neighbours.
    if (d && !(area > 0 ? turn(bx, by, cx, cy, dx, dy) > 0 && turn(cx, cy, dx, dy, ax, ay) > 0 &&
                              turn(dx, dy, ax, ay, bx, by) > 0
                        : area < 0 && turn(bx, by, cx, cy, dx, dy) < 0 && turn(cx, cy, dx, dy, ax, ay) < 0 &&
                              turn(dx, dy, ax, ay, bx, by) < 0))
        return Next::Apart;
    if (area == 0)
        return Next::Nothing;
    if (area < 0) {
        std::swap(b, c);
        std::swap(bx, cx);
        std::swap(by, cy);
    }

    // What the triangle's edges are walked within, or the quad's pixels themselves.
    const PixelRect reach =
        rectangle ? *rectangle
                  : PixelRect::FromSides(static_cast<int>(FloorDivide(std::min({ax, bx, cx, dx}), kSubpixels)),
                                         static_cast<int>(FloorDivide(std::min({ay, by, cy, dy}), kSubpixels)),
                                         static_cast<int>(CeilDivide(std::max({ax, bx, cx, dx}), kSubpixels)),
                                         static_cast<int>(CeilDivide(std::max({ay, by, cy, dy}), kSubpixels)));
    box = reach.Intersection(clip);
    if (box.IsEmpty())
        return Next::Nothing;
    // Clockwise, a quad goes from a to d first where its first triangle was turned round. A triangle walks the first
    // three.
    edges = !d         ? std::array<Edge, 4>{{{ax, ay, bx, by}, {bx, by, cx, cy}, {cx, cy, ax, ay}, {cx, cy, ax, ay}}}
            : area > 0 ? std::array<Edge, 4>{{{ax, ay, bx, by}, {bx, by, cx, cy}, {cx, cy, dx, dy}, {dx, dy, ax, ay}}}
                       : std::array<Edge, 4>{{{ax, ay, dx, dy}, {dx, dy, bx, by}, {bx, by, cx, cy}, {cx, cy, ax, ay}}};

    setup = {a->x + left,
             a->y + top,
             b->x - a->x,
             b->y - a->y,
             c->x - a->x,
             c->y - a->y,
             (static_cast<double>(b->x) - a->x) * (static_cast<double>(c->y) - a->y) -
                 (static_cast<double>(c->x) - a->x) * (static_cast<double>(b->y) - a->y)};
    return setup.determinant == 0 ? Next::Nothing : Next::On;
}

TriangleFill::Next TriangleFill::LayOutPicture(const PixelTexture* texture) {
    if (!texture)
        return Next::On;
    const Bitmap& pixels = texture->pixels;
    if (pixels.pixels.empty())
        return Next::Nothing;
    sampler = {pixels.pixels.data(), pixels.width, pixels.height, pixels.width - 1, pixels.height - 1};
    visible = texture->Visible();
    s = setup.Of(Texels(a->u, pixels.width), Texels(b->u, pixels.width), Texels(c->u, pixels.width));
    t = setup.Of(Texels(a->v, pixels.height), Texels(b->v, pixels.height), Texels(c->v, pixels.height));
    // Where the first triangle's layout puts the fourth corner's texel, to within what filtering weighs (a 256th of a
    // texel), the second triangle lays the picture out the same: the two differ most there.
    if (d) {
        const double x = d->x + left, y = d->y + top, within = kTexelUnit / 256;
        if (std::abs(s.At(x, y, setup.x0, setup.y0) - Texels(d->u, pixels.width)) > within ||
            std::abs(t.At(x, y, setup.x0, setup.y0) - Texels(d->v, pixels.height)) > within)
            return Next::Apart;
    }
    filter = Filter::Linear;
    const double centreX = std::floor(setup.x0) + 0.5, centreY = std::floor(setup.y0) + 0.5;
    const TexelLayout layout{s.perX / kTexelUnit,
                             s.perY / kTexelUnit,
                             t.perX / kTexelUnit,
                             t.perY / kTexelUnit,
                             s.At(centreX, centreY, setup.x0, setup.y0) / kTexelUnit,
                             t.At(centreX, centreY, setup.x0, setup.y0) / kTexelUnit};
    if (layout.IsTexelForPixel()) {
        filter = Filter::Nearest;
        // Nearest takes the texel that the position falls in: from its edge, not its centre.
        s.at0 += kTexelUnit / 2;
        t.at0 += kTexelUnit / 2;
    }
    return Next::On;
}

void TriangleFill::LayOutInk(bool blend) {
    const std::uint32_t first = Packed(*a);
    if (first == Packed(*b) && first == Packed(*c)) {
        const bool grey = a->r == a->a && a->g == a->a && a->b == a->a;
        ink = first == 0xFFFFFFFF ? Ink::None : grey ? Ink::Uniform : Ink::Constant;
    }
    if (filter == Filter::Plain && ink != Ink::Varying)
        ink = Ink::Constant;
    constant = ink == Ink::Uniform ? a->a : first;
    if (ink == Ink::Varying) {
        const std::uint8_t DrawPass::Corner::*channels[4]{&DrawPass::Corner::b, &DrawPass::Corner::g,
                                                          &DrawPass::Corner::r, &DrawPass::Corner::a};
        for (int channel = 0; channel < 4; ++channel) {
            const auto of = [&](const DrawPass::Corner* corner) { return corner->*channels[channel] * 65536.0; };
            colours[channel] = setup.Of(of(a), of(b), of(c));
        }
    }
    fill = Choose(filter, ink, blend);
    // Worth it where a pixel is filtered, which costs several times a copied one's, and where the clear margins are
    // at least a few pixels wide, as cutting each span costs a few pixels' time.
    const double texelsAPixel =
        std::max({std::abs(s.perX), std::abs(s.perY), std::abs(t.perX), std::abs(t.perY)}) / kTexelUnit;
    const int narrowest =
        std::min({visible.x > 0 ? visible.x : sampler.width,
                  visible.Right() < sampler.width ? sampler.width - visible.Right() : sampler.width,
                  visible.y > 0 ? visible.y : sampler.height,
                  visible.Bottom() < sampler.height ? sampler.height - visible.Bottom() : sampler.height});
    toVisible = blend && filter == Filter::Linear &&
                (visible.IsEmpty() || (visible != PixelRect{0, 0, sampler.width, sampler.height} &&
                                       narrowest >= kFewestPixelsCut * texelsAPixel));
}

// Along one axis of the picture, the positions whose texels may lie within `within` of the picture's `size` texels:
// filtered, a pixel weighs the texel that its position falls in and the next, and otherwise only the first. Beyond the
// picture's edge, sampling repeats the edge, so a box that reaches an edge bounds nothing there.
class VisibleAlong {
public:
    VisibleAlong(int low, int high, int size, bool filtered, std::int32_t step)
        : lowest(low > 0 ? static_cast<std::int64_t>(low - (filtered ? 1 : 0)) << kTexelBits : -kFar),
          highest(high < size ? static_cast<std::int64_t>(high) << kTexelBits : kFar), none(high <= low), step(step) {}

    // Of a span's positions `start` + i * `step` for i from `first` to `end`, those within: in integers as the loops
    // step positions, and only where none of them wraps.
    [[gnu::always_inline]] void Cut(std::int32_t start, int& first, int& end) const {
        if (none) {
            end = first;
            return;
        }
        const auto at = [&](int i) { return static_cast<std::int64_t>(start) + static_cast<std::int64_t>(step) * i; };
        const std::int64_t from = at(first), to = at(end - 1);
        const auto inside = [&](std::int64_t position) { return position >= lowest && position < highest; };
        if (end <= first || (inside(from) && inside(to)) || from != static_cast<std::int32_t>(from) ||
            to != static_cast<std::int32_t>(to))
            return;
        if (step == 0) {
            end = first;
            return;
        }
        // The first i at which a position has come past a bound, exactly, held to the span.
        const auto held = [&](std::int64_t i) { return static_cast<int>(std::clamp<std::int64_t>(i, first, end)); };
        int enters = first, leaves = end;
        if (step > 0) {
            if (from < lowest)
                enters = held(CeilDivide(lowest - start, step));
            if (to >= highest)
                leaves = held(CeilDivide(highest - start, step));
        } else {
            if (from >= highest)
                enters = held(FloorDivide(start - highest, -static_cast<std::int64_t>(step)) + 1);
            if (to < lowest)
                leaves = held(FloorDivide(start - lowest, -static_cast<std::int64_t>(step)) + 1);
        }
        first = enters;
        end = std::max(enters, leaves);
    }

private:
    static constexpr std::int64_t kFar = std::int64_t{1} << 40;
    std::int64_t lowest, highest;
    bool none;
    std::int32_t step;
};

// A span cut to the pixels whose texels may lie within the picture's visible box, across and down. Returns false when
// none do. The pixels left are stepped on as the loops step, so that each is drawn as it would have been.
[[gnu::always_inline]] inline bool CutToVisible(Span& span, const VisibleAlong& across, const VisibleAlong& down,
                                                bool varying) {
    int first = 0, end = span.count;
    across.Cut(span.s, first, end);
    down.Cut(span.t, first, end);
    if (end <= first)
        return false;
    span.target += first;
    span.count = end - first;
    span.s = Spans::Ahead(span.s, span.ds, first);
    span.t = Spans::Ahead(span.t, span.dt, first);
    if (varying)
        for (int channel = 0; channel < 4; ++channel)
            span.colour[channel] = Spans::Ahead(span.colour[channel], span.step[channel], first);
    return true;
}

// All that the rows read is taken into locals first: the loop that fills a span is called by address, and could
// otherwise change, for all the compiler knows, what the rows are drawn by.
template <std::size_t sides>
void TriangleFill::Rows(const PixelSurface& into, bool rectangle) const {
    const PixelRect box = this->box;
    const Setup setup = this->setup;
    const Plane s = this->s, t = this->t;
    const Plane colours[4]{this->colours[0], this->colours[1], this->colours[2], this->colours[3]};
    const Sampler sampler = this->sampler;
    const Filter filter = this->filter;
    const Ink ink = this->ink;
    const std::uint32_t constant = this->constant;
    const FillFunction fill = this->fill;
    const bool toVisible = this->toVisible;
    Span span{};
    span.ds = Fixed(s.perX);
    span.dt = Fixed(t.perX);
    const bool filtered = filter == Filter::Linear;
    const VisibleAlong across(visible.x, visible.Right(), sampler.width, filtered, span.ds);
    const VisibleAlong down(visible.y, visible.Bottom(), sampler.height, filtered, span.dt);
    for (int channel = 0; channel < 4; ++channel)
        span.step[channel] = Fixed(colours[channel].perX);
    std::array<Edge::Walk, sides> walks{};
    if (!rectangle) {
        const std::int64_t firstCentre = static_cast<std::int64_t>(box.y) * kSubpixels + kSubpixels / 2;
        for (std::size_t i = 0; i < sides; ++i)
            walks[i] = edges[i].From(firstCentre);
    }
    for (int row = box.y; row < box.Bottom(); ++row) {
        std::int64_t from = box.x, to = box.Right() - 1;
        if (!rectangle) {
            for (Edge::Walk& walk : walks) {
                walk.Narrow(from, to);
                walk.NextRow();
            }
        }
        if (to < from)
            continue;
        const double x = static_cast<double>(from) + 0.5, y = row + 0.5;
        span.target = into.pixels + static_cast<std::ptrdiff_t>(row) * into.stride + from;
        span.count = static_cast<int>(to - from + 1);
        if (filter != Filter::Plain) {
            span.s = Fixed(s.At(x, y, setup.x0, setup.y0));
            span.t = Fixed(t.At(x, y, setup.x0, setup.y0));
        }
        if (ink == Ink::Varying) {
            for (int channel = 0; channel < 4; ++channel)
                span.colour[channel] = Fixed(colours[channel].At(x, y, setup.x0, setup.y0));
        }
        if (toVisible && !CutToVisible(span, across, down, ink == Ink::Varying))
            continue;
        fill(span, sampler, constant);
        pixelsWritten += span.count;
    }
}

void DrawTriangle(const DrawPass::Corner* corners, const PixelTexture* texture, bool blend, const PixelRect& clip,
                  const PixelSurface& into, float left, float top, const PixelRect* rectangle = nullptr,
                  bool quad = false) {
    TriangleFill triangle(corners, quad, left, top);
    TriangleFill::Next next = triangle.Outline(clip, rectangle);
    if (next == TriangleFill::Next::On)
        next = triangle.LayOutPicture(texture);
    if (next == TriangleFill::Next::Apart) {
        DrawTriangle(corners, texture, blend, clip, into, left, top);
        DrawTriangle(corners + 3, texture, blend, clip, into, left, top);
        return;
    }
    if (next == TriangleFill::Next::Nothing)
        return;
    triangle.LayOutInk(blend);
    triangle.FillRows(into, rectangle != nullptr);
}

// Whether the six corners from `c` are a quad's two triangles, a, b, c and a, c, d, in one colour, as every picture
// and plain rectangle is drawn.
bool IsQuad(const DrawPass::Corner* c) {
    const auto same = [](const DrawPass::Corner& one, const DrawPass::Corner& other) {
        return one.x == other.x && one.y == other.y && one.u == other.u && one.v == other.v &&
               Packed(one) == Packed(other);
    };
    const std::uint32_t colour = Packed(c[0]);
    return same(c[0], c[3]) && same(c[2], c[4]) && Packed(c[1]) == colour && Packed(c[2]) == colour &&
           Packed(c[5]) == colour;
}

// The pixels of a quad (IsQuad) that is upright, as its two triangles fill them together, when the picture lies over
// both as over the first: upright with its sides along the quad's. Drawn whole, each row is one span and needs no
// edges walked. The triangles share the diagonal, which one of them fills where the other does not, so together they
// fill the pixels whose centres lie within the quad's snapped corners, its top and left sides in and its bottom and
// right sides out.
std::optional<PixelRect> UprightQuad(const DrawPass::Corner* c, float left, float top) {
    // From the first corner along one side to b, then along the other to c; d closes it.
    const bool across = c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[5].y && c[5].x == c[0].x &&
                        c[1].u == c[2].u && c[5].u == c[0].u && c[0].v == c[1].v && c[2].v == c[5].v;
    const bool down = c[0].x == c[1].x && c[1].y == c[2].y && c[2].x == c[5].x && c[5].y == c[0].y &&
                      c[0].u == c[1].u && c[2].u == c[5].u && c[1].v == c[2].v && c[5].v == c[0].v;
    if (!across && !down)
        return std::nullopt;
    // As DrawTriangle snaps corners, and counts a pixel in where its centre lies within.
    const std::int64_t x0 = ToSubpixels(c[0].x + left), x1 = ToSubpixels(c[2].x + left);
    const std::int64_t y0 = ToSubpixels(c[0].y + top), y1 = ToSubpixels(c[2].y + top);
    const auto first = [](std::int64_t edge) {
        return static_cast<int>(CeilDivide(edge - kSubpixels / 2, kSubpixels));
    };
    return PixelRect::FromSides(first(std::min(x0, x1)), first(std::min(y0, y1)), first(std::max(x0, x1)),
                                first(std::max(y0, y1)));
}

// The first row pixel by pixel, and the others copied from it, which the library does many pixels at a time.
void FillRect(const PixelSurface& into, const PixelRect& rect, std::uint32_t colour) {
    if (rect.IsEmpty())
        return;
    std::uint32_t* first = into.pixels + static_cast<std::ptrdiff_t>(rect.y) * into.stride + rect.x;
    const auto width = static_cast<std::size_t>(rect.width);
    pixelsCleared += rect.Area();
    std::fill_n(first, width, colour);
    for (int row = rect.y + 1; row < rect.Bottom(); ++row)
        std::memcpy(first + static_cast<std::ptrdiff_t>(row - rect.y) * into.stride, first, width * sizeof *first);
}

} // namespace

namespace {

// Where the pixels of a few rectangles are yet to be cleared, as the quads that fill some of them are taken away.
class Uncovered {
public:
    explicit Uncovered(const PixelRect& bounds) : count(bounds.IsEmpty() ? 0 : 1) { rects[0] = bounds; }

    bool IsEmpty() const { return count == 0; }
    const PixelRect* begin() const { return rects.data(); }
    const PixelRect* end() const { return rects.data() + count; }

    // False, and all left as it was, where what remains would take too many rectangles to say.
    bool TakeAway(const PixelRect& filled) {
        std::array<PixelRect, kMost> next;
        std::size_t kept = 0;
        const auto keep = [&](const PixelRect& rect) {
            if (kept == kMost)
                return false;
            next[kept++] = rect;
            return true;
        };
        for (const PixelRect& rect : *this)
            if (!ForEachOutside(rect, filled, keep))
                return false;
        rects = next;
        count = kept;
        return true;
    }

private:
    static constexpr std::size_t kMost = 16;
    std::array<PixelRect, kMost> rects;
    std::size_t count;
};

// The pixels that the six corners from `first` fill whatever lay below, within `clip`: an upright quad, drawn without
// blending, or in full colour over only opaque texels or in a plain colour, which blending then puts as they are. None
// where they are not such a quad.
std::optional<PixelRect> FilledBy(const DrawPass& pass, const DrawPass::Batch& batch, std::size_t first,
                                  const PixelRect& clip, int left, int top) {
    if (first + 6 > batch.first + batch.count)
        return std::nullopt;
    const auto* texture = static_cast<const PixelTexture*>(batch.texture);
    if (texture && texture->pixels.pixels.empty())
        return std::nullopt;
    // Two triangles on a diagonal, as every quad is drawn: a, b, c and a, c, d.
    const DrawPass::Corner* c = &pass.corners[first];
    const auto same = [](const DrawPass::Corner& one, const DrawPass::Corner& other) {
        return one.x == other.x && one.y == other.y;
    };
    if (!same(c[0], c[3]) || !same(c[2], c[4]))
        return std::nullopt;
    const bool upright = (c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[5].y && c[5].x == c[0].x) ||
                         (c[0].x == c[1].x && c[1].y == c[2].y && c[2].x == c[5].x && c[5].y == c[0].y);
    if (!upright)
        return std::nullopt;
    if (batch.blend) {
        const bool opaque =
            texture ? !texture->SolidPart().IsEmpty() && ShowOnlySolid(c, 6, texture->SolidPart()) : InFullColour(c, 6);
        if (!opaque)
            return std::nullopt;
    }
    // Counted as the triangles place them: in floats first.
    const float x0 = std::min(c[0].x, c[2].x) + static_cast<float>(left);
    const float x1 = std::max(c[0].x, c[2].x) + static_cast<float>(left);
    const float y0 = std::min(c[0].y, c[2].y) + static_cast<float>(top);
    const float y1 = std::max(c[0].y, c[2].y) + static_cast<float>(top);
    return clip.Intersection(SurelyFilled(x0, y0, x1, y1));
}

// All the pixels that a triangle can touch, within `clip`.
PixelRect Reach(const DrawPass::Corner* corners, const PixelRect& clip, int left, int top) {
    const auto [lowX, highX] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
    const auto [lowY, highY] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
    const auto whole = [](float value, auto round) {
        constexpr auto kFarOut = static_cast<float>(1 << 29);
        return static_cast<int>(round(std::clamp(value, -kFarOut, kFarOut)));
    };
    const auto down = [](float value) { return std::floor(value); };
    const auto up = [](float value) { return std::ceil(value); };
    return clip.Intersection(PixelRect::FromSides(
        whole(lowX + static_cast<float>(left), down) - 1, whole(lowY + static_cast<float>(top), down) - 1,
        whole(highX + static_cast<float>(left), up) + 1, whole(highY + static_cast<float>(top), up) + 1));
}

// What of `bounds` is to be cleared: what the pass does not fill first. The quads at its start that replace whatever
// lies below, in a plain colour or of opaque pictures, are most often the scene's backdrop, and together cover most
// regions redrawn: clearing those would be wasted. What the pass draws first that is not such a quad ends the search,
// as its pixels blend with what was cleared.
Uncovered ToClear(const DrawPass& pass, const PixelRect& bounds, const PixelRect& view, int left, int top) {
    Uncovered uncovered(bounds);
    const auto placed = [&](const PixelRect& rect) {
        return view.Intersection({left + rect.x, top + rect.y, rect.width, rect.height});
    };
    const auto search = [&] {
        for (const DrawPass::Batch& batch : pass.batches) {
            const PixelRect clip = placed(batch.clip).Intersection(bounds);
            if (clip.IsEmpty())
                continue;
            const std::size_t end = batch.first + batch.count;
            for (std::size_t i = batch.first; i + 3 <= end; i += 6) {
                const bool reaches = !Reach(&pass.corners[i], clip, left, top).IsEmpty() ||
                                     (i + 6 <= end && !Reach(&pass.corners[i + 3], clip, left, top).IsEmpty());
                if (!reaches)
                    continue;
                const std::optional<PixelRect> filled = FilledBy(pass, batch, i, clip, left, top);
                if (!filled || !uncovered.TakeAway(*filled) || uncovered.IsEmpty())
                    return;
            }
        }
    };
    search();
    return uncovered;
}

// The processor time that the calling thread has taken, which a busy machine does not stretch as it does the clock's.
long ThreadNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1'000'000'000L + now.tv_nsec;
}

// Hands `clearRect` each rectangle of the surface's rows from `firstRow` to `endRow` that a pass clears.
template <typename ClearRect>
void ForEachToClear(const DrawPass& pass, const PixelSurface& into, int left, int top, int firstRow, int endRow,
                    const ClearRect& clearRect) {
    const PixelRect band = PixelRect::FromSides(0, firstRow, into.width, endRow);
    const PixelRect view = band.Intersection({left, top, pass.width, pass.height});
    const auto clearWithin = [&](const PixelRect& bounds) {
        for (const PixelRect& rect : ToClear(pass, bounds, view, left, top))
            clearRect(rect);
    };
    if (pass.regions.empty())
        clearWithin(band);
    for (const PixelRect& region : pass.regions)
        if (const PixelRect bounds = view.Intersection({left + region.x, top + region.y, region.width, region.height});
            !bounds.IsEmpty())
            clearWithin(bounds);
}

// Draws the part of a pass that falls within the band of the surface's rows.
void DrawRows(const DrawPass& pass, const PixelSurface& into, int left, int top, std::uint32_t clear, int firstRow,
              int endRow) {
    const PixelRect band = PixelRect::FromSides(0, firstRow, into.width, endRow);
    const PixelRect view = band.Intersection({left, top, pass.width, pass.height});
    const auto placed = [&](const PixelRect& rect) {
        return view.Intersection({left + rect.x, top + rect.y, rect.width, rect.height});
    };
    ForEachToClear(pass, into, left, top, firstRow, endRow,
                   [&](const PixelRect& rect) { FillRect(into, rect, clear); });

    for (const DrawPass::Batch& batch : pass.batches) {
        const PixelRect clip = placed(batch.clip);
        if (clip.IsEmpty())
            continue;
        const auto* texture = static_cast<const PixelTexture*>(batch.texture);
        const std::size_t end = batch.first + batch.count;
        for (std::size_t i = batch.first; i + 3 <= end;) {
            const DrawPass::Corner* corners = &pass.corners[i];
            const auto x = static_cast<float>(left), y = static_cast<float>(top);
            if (i + 6 <= end && IsQuad(corners)) {
                if (const std::optional<PixelRect> upright = UprightQuad(corners, x, y))
                    DrawTriangle(corners, texture, batch.blend, clip, into, x, y, &*upright);
                else
                    DrawTriangle(corners, texture, batch.blend, clip, into, x, y, nullptr, true);
                i += 6;
            } else {
                DrawTriangle(corners, texture, batch.blend, clip, into, x, y);
                i += 3;
            }
        }
    }
}

} // namespace

PixelDrawer::PixelDrawer(unsigned helpers, double sharedNanoseconds)
    : helpers(helpers), sharedNanoseconds(sharedNanoseconds), workers(std::make_unique<WorkerPool>(helpers)) {}

PixelDrawer::~PixelDrawer() = default;

long PixelDrawer::PixelsToClear(const DrawPass& pass) {
    const PixelRect view{0, 0, pass.width, pass.height};
    long count = 0;
    const auto add = [&](const PixelRect& bounds) {
        for (const PixelRect& rect : ToClear(pass, bounds.Intersection(view), view, 0, 0))
            count += rect.Area();
    };
    if (pass.regions.empty())
        add(view);
    for (const PixelRect& region : pass.regions)
        add(region);
    return count;
}

PixelDrawer::Kernels PixelDrawer::WidestKernels() {
#if defined(TUMBO_WIDE_SPANS)
    static const Kernels widest = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") ? Kernels::Avx2 : Kernels::Sse2;
    }();
    return widest;
#elif defined(TUMBO_NARROW_SPANS)
    return Kernels::Sse2;
#else
    return Kernels::Plain;
#endif
}

void PixelDrawer::UseKernels(Kernels kernels) {
    kernelsInUse = std::min(kernels, WidestKernels());
}

unsigned PixelDrawer::HelpersThatSuit() {
    return std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U) - 1;
}

void PixelDrawer::Draw(const DrawPass& pass, const PixelSurface& into, int left, int top, std::uint32_t clear) const {
    long area = pass.regions.empty() ? static_cast<long>(into.width) * into.height : 0;
    for (const PixelRect& region : pass.regions)
        area += static_cast<long>(region.width) * region.height;
    // Each band draws every triangle within its own rows, in order, so the picture is the same however many draw it.
    const double alone = static_cast<double>(area) * cost.nanoseconds / cost.pixels;
    const unsigned bands = alone > sharedNanoseconds ? helpers + 1 : 1;
    const auto rowOf = [&](unsigned band) { return static_cast<int>(into.height * band / bands); };
    // Its processor time, and the pixels that it wrote.
    struct Work {
        long took, drew, cleared;
    };
    const auto drawBand = [&](unsigned band) {
        const long begun = ThreadNanoseconds(), drawn = pixelsWritten, cleared = pixelsCleared;
        DrawRows(pass, into, left, top, clear, rowOf(band), rowOf(band + 1));
        return Work{ThreadNanoseconds() - begun, pixelsWritten - drawn, pixelsCleared - cleared};
    };
    std::vector<std::future<Work>> others;
    for (unsigned band = 1; band < bands; ++band)
        others.push_back(workers->Run([&, band] { return drawBand(band); }));
    Work work = drawBand(0);
    for (std::future<Work>& other : others) {
        const Work done = other.get();
        work.took += done.took;
        work.drew += done.drew;
        work.cleared += done.cleared;
    }
    // A band clears less where a cover fills all of its part of a region and not all of the region, so what the bands
    // cleared depends on how many shared the pass, which the processor's speed and cores decide. The count of the
    // work must not: it takes what one thread alone would clear.
    if (bands > 1) {
        work.cleared = 0;
        ForEachToClear(pass, into, left, top, 0, into.height,
                       [&](const PixelRect& rect) { work.cleared += rect.Area(); });
    }
    written += work.drew + work.cleared;
    cost.nanoseconds = cost.nanoseconds * kKept + static_cast<double>(work.took);
    cost.pixels = cost.pixels * kKept + static_cast<double>(area);
}

} // namespace Tumbo::Platform
