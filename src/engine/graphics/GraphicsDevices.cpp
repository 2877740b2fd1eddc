/*
 * Measures pictures in whole texels, to find what need not be drawn and what need not be filtered.
 * One half trims a bitmap's clear margins to a box, which DeviceTexture keeps with the stamp of
 * each upload. The other solves a triangle's corners for the texel steps per pixel, then tests
 * whether those steps and the starting point put one texel on each pixel.
 */
#include "engine/graphics/GraphicsDevices.h"

#include <algorithm>
#include <cmath>

namespace Tumbo {

PixelRect VisibleTexelsOf(const Bitmap& bitmap) {
    const auto row = [&](int y) { return bitmap.pixels.data() + static_cast<std::ptrdiff_t>(y) * bitmap.width; };
    const auto clear = [&](int y) {
        return std::all_of(row(y), row(y) + bitmap.width, [](std::uint32_t texel) { return texel == 0; });
    };
    int top = 0, bottom = bitmap.height;
    // An all clear bitmap runs `top` down to `bottom`, so the scan below never starts, `left`
    // stays at least `right` and the box comes out empty.
    while (top < bottom && clear(top))
        ++top;
    while (bottom > top && clear(bottom - 1))
        --bottom;
    // Each row from the top one to the bottom is looked at only as far as the box's sides have not yet reached.
    int left = bitmap.width, right = 0;
    for (int y = top; y < bottom; ++y) {
        const std::uint32_t* texels = row(y);
        for (int x = 0; x < left; ++x)
            if (texels[x] != 0) {
                left = x;
                break;
            }
        for (int x = bitmap.width - 1; x >= right; --x)
            if (texels[x] != 0) {
                right = x + 1;
                break;
            }
    }
    return left < right ? PixelRect::FromSides(left, top, right, bottom) : PixelRect{};
}

TexelLayout TexelLayout::Of(const DrawPass::Corner* triangle, int width, int height) {
    const DrawPass::Corner &a = triangle[0], &b = triangle[1], &c = triangle[2];
    const double dx1 = b.x - a.x, dy1 = b.y - a.y, dx2 = c.x - a.x, dy2 = c.y - a.y;
    const double determinant = dx1 * dy2 - dx2 * dy1;
    // Corners in one line, or coinciding, have no steps to solve for; zero steps can never pass as
    // texel for pixel.
    if (determinant == 0)
        return {0, 0, 0, 0, 0.5, 0.5};
    // Texel centres lie at halves, so taking 0.5 off makes them whole numbers: in a picture 64
    // wide, a share of 0 gives -0.5.
    const auto texels = [](float share, int size) { return static_cast<double>(share) * size - 0.5; };
    // A quantity at the three corners as its steps along a row and down a column.
    const auto steps = [&](double at0, double at1, double at2) {
        const double d1 = at1 - at0, d2 = at2 - at0;
        return std::pair((d1 * dy2 - d2 * dy1) / determinant, (d2 * dx1 - d1 * dx2) / determinant);
    };
    const double s0 = texels(a.u, width), t0 = texels(a.v, height);
    const auto [sPerX, sPerY] = steps(s0, texels(b.u, width), texels(c.u, width));
    const auto [tPerX, tPerY] = steps(t0, texels(b.v, height), texels(c.v, height));
    // With a corner at x = 10, s there -0.5 and a step of 1, the centre at 10.5 gives s = 0, the
    // first texel's centre.
    const double toCentreX = std::floor(a.x) + 0.5 - a.x, toCentreY = std::floor(a.y) + 0.5 - a.y;
    return {sPerX,
            sPerY,
            tPerX,
            tPerY,
            s0 + sPerX * toCentreX + sPerY * toCentreY,
            t0 + tPerX * toCentreX + tPerY * toCentreY};
}

bool TexelLayout::IsTexelForPixel() const {
    // The steps are held far tighter than the position, since their error adds up with every pixel
    // crossed.
    constexpr double kWhole = 1.0 / 64, kStep = kWhole / 65536;
    const auto whole = [](double value) { return std::abs(value - std::round(value)) < kWhole; };
    const auto unit = [](double value) { return std::abs(std::abs(value) - 1) < kStep; };
    return unit(sPerX) && std::abs(sPerY) < kStep && unit(tPerY) && std::abs(tPerX) < kStep && whole(sAtCentre) &&
           whole(tAtCentre);
}

} // namespace Tumbo
