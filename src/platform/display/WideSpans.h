#pragma once

#include <cstdint>

// Which loops the target can have: SSE2's where it has SSE2, as every x86-64 processor does, and AVX2's on x86-64,
// which the build compiles for AVX2 there (src/platform/CMakeLists.txt) and the drawer calls only where the processor
// has it. Every target has the plain loops.
#if defined(__SSE2__)
#define TUMBO_NARROW_SPANS 1
#endif
#if defined(__x86_64__)
#define TUMBO_WIDE_SPANS 1
#endif

// What PixelDrawer hands to the loops that it builds with AVX2, in a file of their own so that nothing else is built
// with it: a processor without AVX2 runs the rest, and never calls them. Plain data only, as a function defined in a
// header and built with AVX2 there might be the copy that the linker keeps for everyone.
namespace Tumbo::Platform::WideSpans {

enum class Ink {
    None,     // the picture as it is
    Uniform,  // one factor for every channel, as a fade gives
    Constant, // one colour for the triangle
    Varying,  // a colour at each corner
};

// The filtered pixels of a span from its position on: the picture's texels, 0xAARRGGBB premultiplied, and the span's
// texture coordinates in texels from the first one's centre with 16 bits of fraction, and their steps.
struct Run {
    std::uint32_t* target;
    int count;
    std::int32_t s, t, ds, dt;
    const std::uint32_t* texels;
    int width, lastColumn, lastRow;
    std::uint32_t constant; // the colour, or for Uniform the factor
};

// Eight pixels at a time from the run's start for as long as their texels lie within the picture, the same colours as
// PixelDrawer's own loops give each, inked and blended as they would be. Returns how many it put, leaving the rest,
// from the first whose texels reach beyond the picture, to those loops. For every ink but Varying.
template <Ink ink, bool blend>
int Filtered(const Run& run);

// Eight pixels at a time of a picture that lies texel for pixel, its texels one after another from `texels` on, inked
// and blended as PixelDrawer's own loops would: a panel's paper, a backdrop that a change shows again. Returns how many
// it put, a multiple of eight, leaving the rest to those loops. For every ink but Varying.
template <Ink ink, bool blend>
int Copied(std::uint32_t* target, const std::uint32_t* texels, int count, std::uint32_t constant);

// Eight pixels at a time of one colour, 0xAARRGGBB premultiplied, from `target` on, blended as PixelDrawer's own loops
// blend: the dim under a panel and the shade over a map are drawn so across every region that changed. Returns how
// many it put, a multiple of eight, leaving the rest to those loops.
template <bool blend>
int Plain(std::uint32_t* target, int count, std::uint32_t colour);

} // namespace Tumbo::Platform::WideSpans
