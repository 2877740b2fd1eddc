#pragma once

#include "platform/display/WideSpans.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

// What PixelDrawer hands to the loops that fill a triangle's rows, span by span, and the arithmetic on pixels that
// every set of them shares. The loops come in sets by the instructions that they are built with: the plain ones, which
// build for any processor and take one pixel at a time, and where the target has them, SSE2's four at a time
// (NarrowSpans.cpp) and AVX2's eight (WideSpans.cpp). All give the same pixels. Not for WideSpans.cpp, which is built
// for AVX2: see WideSpans.h.
namespace Tumbo::Platform::Spans {

// Texture coordinates in texels with 16 bits of fraction, of which filtering weighs by the top 8.
constexpr int kTexelBits = 16;

constexpr std::uint32_t kLowLanes = 0x00FF00FF;

// Each channel times `factor` / 255, rounded, two channels at a time in lanes of 16 bits.
inline std::uint32_t Scale(std::uint32_t pixel, std::uint32_t factor) {
    std::uint32_t rb = (pixel & kLowLanes) * factor;
    rb = ((rb + (rb >> 8 & kLowLanes) + 0x00800080) >> 8) & kLowLanes;
    std::uint32_t ag = (pixel >> 8 & kLowLanes) * factor;
    ag = (ag + (ag >> 8 & kLowLanes) + 0x00800080) & ~kLowLanes;
    return rb | ag;
}

// Each channel times its own factor / 255, rounded, as Scale rounds: the factors as the channels of a colour.
inline std::uint32_t Tint(std::uint32_t pixel, std::uint32_t factors) {
    std::uint32_t tinted = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t product = (pixel >> shift & 0xFF) * (factors >> shift & 0xFF);
        tinted |= (product + (product >> 8) + 128) >> 8 << shift;
    }
    return tinted;
}

// Each channel of the two added, at most 255, as a GL's frame buffer holds them.
inline std::uint32_t AddClamped(std::uint32_t a, std::uint32_t b) {
    std::uint32_t rb = (a & kLowLanes) + (b & kLowLanes);
    rb = (rb | (0x01000100 - (rb >> 8 & 0x00010001))) & kLowLanes;
    std::uint32_t ag = (a >> 8 & kLowLanes) + (b >> 8 & kLowLanes);
    ag = (ag | (0x01000100 - (ag >> 8 & 0x00010001))) & kLowLanes;
    return rb | ag << 8;
}

// From `a` towards `b` by `weight` / 256.
inline std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    const std::uint32_t rest = 256 - weight;
    const std::uint32_t rb = ((a & kLowLanes) * rest + (b & kLowLanes) * weight + 0x00800080) >> 8 & kLowLanes;
    const std::uint32_t ag = ((a >> 8 & kLowLanes) * rest + (b >> 8 & kLowLanes) * weight + 0x00800080) & ~kLowLanes;
    return rb | ag;
}

inline std::uint32_t Over(std::uint32_t source, std::uint32_t target) {
    const std::uint32_t alpha = source >> 24;
    if (alpha == 0xFF)
        return source;
    return AddClamped(source, alpha == 0 ? target : Scale(target, 255 - alpha));
}

// The filtering's weight at a position: the top 8 bits of its fraction.
inline std::uint32_t WeightOf(std::int32_t position) {
    return static_cast<std::uint32_t>(position) >> 8 & 0xFF;
}

struct Sampler {
    const std::uint32_t* texels;
    int width, height;
    int lastColumn, lastRow;

    std::uint32_t Nearest(std::int32_t s, std::int32_t t) const {
        const int column = std::clamp(s >> kTexelBits, 0, lastColumn);
        const int row = std::clamp(t >> kTexelBits, 0, lastRow);
        return texels[static_cast<std::size_t>(row) * width + column];
    }

    // Whether the texel and those right of and below it all lie within the picture.
    [[gnu::always_inline]] bool Inside(int column, int row) const {
        return static_cast<unsigned>(column) < static_cast<unsigned>(lastColumn) &&
               static_cast<unsigned>(row) < static_cast<unsigned>(lastRow);
    }

    // The texel and those right of and below it weighed, across each row, then down, with the edges repeated beyond
    // the picture, as a GL clamps to them.
    std::uint32_t AtEdge(int column, int row, std::uint32_t across, std::uint32_t down) const {
        const int left = std::clamp(column, 0, lastColumn), right = std::clamp(column + 1, 0, lastColumn);
        const std::uint32_t* top = texels + static_cast<std::size_t>(std::clamp(row, 0, lastRow)) * width;
        const std::uint32_t* bottom = texels + static_cast<std::size_t>(std::clamp(row + 1, 0, lastRow)) * width;
        return Mix(Mix(top[left], top[right], across), Mix(bottom[left], bottom[right], across), down);
    }

    // Filtered at `s`, `t`, counted from the first texel's centre.
    std::uint32_t Linear(std::int32_t s, std::int32_t t) const {
        return AtEdge(s >> kTexelBits, t >> kTexelBits, WeightOf(s), WeightOf(t));
    }
};

// What a span needs, stepped along it pixel by pixel.
struct Span {
    std::uint32_t* target;
    int count;
    std::int32_t s, t, ds, dt;
    // The colour's channels, blue first, with 16 bits of fraction, and their steps.
    std::int32_t colour[4], step[4];
};

using WideSpans::Ink;
enum class Filter { Nearest, Linear, Plain };

inline std::int32_t Step(std::int32_t value, std::int32_t by) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(by));
}

// A position `ahead` pixels further along a span.
inline std::int32_t Ahead(std::int32_t value, std::int32_t by, int ahead) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) +
                                     static_cast<std::uint32_t>(by) * static_cast<std::uint32_t>(ahead));
}

// Fills a span with the picture through `sampler`, inked with `constant` (the colour, or for Uniform the factor).
using FillFunction = void (*)(const Span&, const Sampler&, std::uint32_t);

// The loop of a set for a span of a kind: `Kernel<filter, ink, blend>::Fill`, a function or a pointer to one.
template <template <Filter, Ink, bool> typename Kernel>
FillFunction Choose(Filter filter, Ink ink, bool blend) {
    const auto blended = [&]<Filter f, Ink i>() -> FillFunction {
        return blend ? FillFunction{Kernel<f, i, true>::Fill} : FillFunction{Kernel<f, i, false>::Fill};
    };
    const auto inked = [&]<Filter f>() -> FillFunction {
        switch (ink) {
        case Ink::None: return blended.template operator()<f, Ink::None>();
        case Ink::Uniform: return blended.template operator()<f, Ink::Uniform>();
        case Ink::Constant: return blended.template operator()<f, Ink::Constant>();
        case Ink::Varying: break;
        }
        return blended.template operator()<f, Ink::Varying>();
    };
    switch (filter) {
    case Filter::Nearest: return inked.template operator()<Filter::Nearest>();
    case Filter::Linear: return inked.template operator()<Filter::Linear>();
    case Filter::Plain: break;
    }
    // A plain colour is the same at every pixel unless it varies.
    if (ink != Ink::Varying)
        return blended.template operator()<Filter::Plain, Ink::Constant>();
    return blended.template operator()<Filter::Plain, Ink::Varying>();
}

// The plain loops, one pixel at a time.
FillFunction ChoosePlain(Filter filter, Ink ink, bool blend);
#if defined(TUMBO_NARROW_SPANS)
// SSE2's, four pixels at a time; with `wide`, a filtered span's pixels that lie within the picture, a span of one
// colour and one of texels along a row, eight at a time with AVX2.
FillFunction ChooseNarrow(Filter filter, Ink ink, bool blend, bool wide);
#endif

} // namespace Tumbo::Platform::Spans
