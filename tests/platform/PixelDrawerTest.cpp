#include "platform/display/PixelDrawer.h"
#include "engine/graphics/GraphicsDevices.h"
#include "platform/DrawPasses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <tuple>
#include <vector>

// The pixel drawer on its own, as every architecture builds it: what it draws one way must be what it draws another.
namespace Tumbo::Testing {
namespace {

constexpr std::uint32_t kBlue = 0xFF0000FF;

constexpr int kSpansWidth = 740, kSpansHeight = 260;

// Every kind of span, texel for pixel forwards and mirrored and off the grid, enlarged and shrunk by two, leant, plain,
// each faded, tinted, added and shaded, blended and not, over a ground of many colours; sizes and places are such that
// stepping along a span lands exactly where a span of its own would begin.
struct EveryKindOfSpan {
    EveryKindOfSpan() {
        Bitmap picture(16, 8);
        for (int x = 0; x < picture.width; ++x)
            for (int y = 0; y < picture.height; ++y) {
                const int kind = (x * 5 + y * 3) % 4;
                const std::uint32_t alpha = kind == 0   ? 0
                                            : kind == 1 ? 0xFF
                                                        : static_cast<std::uint32_t>(40 + x * 9 + y * 5);
                const auto part = [&](int value) { return static_cast<std::uint32_t>(value % 256) * alpha / 255; };
                picture.At(x, y) = alpha << 24 | part(x * 41) << 16 | part(y * 67) << 8 | part(x * y * 13);
            }
        texture.Upload(picture);
        Build(&texture);
    }

    void Build(DeviceTexture* texture) {
        constexpr int kWidth = kSpansWidth, kHeight = kSpansHeight;
        const auto quad = [&](DeviceTexture* from, float x, float y, float width, float height, bool mirrored,
                              bool blend, DrawPass::Corner left, DrawPass::Corner right, float lean = 0,
                              float reach = 1) {
            const float u0 = mirrored ? reach : 0.F, u1 = reach - u0;
            DrawPass::Corner a = left, b = right, c = right, d = left;
            std::tie(a.x, a.y, a.u, a.v) = std::tuple(x, y, u0, 0.F);
            std::tie(b.x, b.y, b.u, b.v) = std::tuple(x + width, y + lean, u1, 0.F);
            std::tie(c.x, c.y, c.u, c.v) = std::tuple(x + width, y + height + lean, u1, 1.F);
            std::tie(d.x, d.y, d.u, d.v) = std::tuple(x, y + height, u0, 1.F);
            pass.batches.push_back({from, {0, 0, kWidth, kHeight}, blend, pass.corners.size(), 6});
            pass.corners.insert(pass.corners.end(), {a, b, c, a, c, d});
        };
        // The ground: stripes of colour, some of them transparent.
        for (int stripe = 0; stripe < kWidth / 6; ++stripe) {
            const auto level = static_cast<std::uint8_t>(stripe * 37 % 256);
            const DrawPass::Corner ink{0, 0, level, static_cast<std::uint8_t>(255 - level), 0x40, 0xFF, 0, 0};
            quad(nullptr, stripe * 6.F, 0, 6, kHeight, false, stripe % 5 != 0, ink, ink);
        }
        const DrawPass::Corner faded{0, 0, 0x80, 0x80, 0x80, 0x80, 0, 0}, tinted{0, 0, 0xC0, 0x40, 0x10, 0xE0, 0, 0};
        const DrawPass::Corner added{0, 0, 0x60, 0x30, 0x90, 0, 0, 0}, shadedFrom{0, 0, 0x10, 0x90, 0x40, 0x90, 0, 0};
        const DrawPass::Corner shadedTo{0, 0, 0x50, 0xD0, 0x80, 0xD0, 0, 0};
        const std::array<std::pair<DrawPass::Corner, DrawPass::Corner>, 5> inks{
            {{kWhiteInk, kWhiteInk}, {faded, faded}, {tinted, tinted}, {added, added}, {shadedFrom, shadedTo}}};
        // Texel for pixel, mirrored, enlarged, shrunk, texel for pixel a quarter pixel off the grid, enlarged and leant
        // (its texels' rows then slope across the pixels' rows), enlarged by 8 / 5 (each of four pixels in a row weighs
        // its texels differently), texel for pixel off the grid and reaching beyond the picture's right edge, and
        // plain, in a column each.
        struct Kind {
            DeviceTexture* from;
            float scale;
            bool mirrored;
            float offset, lean, reach;
        };
        const std::array<Kind, 9> kinds{{{texture, 1, false, 0, 0, 1},
                                         {texture, 1, true, 0, 0, 1},
                                         {texture, 2, false, 0, 0, 1},
                                         {texture, 0.5F, false, 0, 0, 1},
                                         {texture, 1, false, 0.25F, 0, 1},
                                         {texture, 2, false, 0, 4, 1},
                                         {texture, 1, false, 0, 0, 0.625F},
                                         {texture, 2, false, 0.25F, 0, 2},
                                         {nullptr, 2, false, 0, 0, 1}}};
        for (std::size_t kind = 0; kind < kinds.size(); ++kind)
            for (std::size_t ink = 0; ink < inks.size(); ++ink)
                for (const bool blend : {true, false}) {
                    const Kind& k = kinds[kind];
                    const float x = 3 + kind * 82.F + (blend ? 0 : 40) + k.offset, y = 5 + ink * 50.F;
                    quad(k.from, x, y, 16 * k.scale, 8 * k.scale, k.mirrored, blend, inks[ink].first, inks[ink].second,
                         k.lean, k.reach);
                }
    }

    Platform::PixelTexture texture{16, 8};
    DrawPass pass{nullptr, true, kSpansWidth, kSpansHeight};
};

// The processor's drawing takes four pixels at once where it can, and must give what it gives one pixel at a time: a
// pass drawn whole against the same pass drawn a column at a time, where every span is one pixel long.
TEST(PixelDrawer, DrawsSpansAsItDrawsThemPixelByPixel) {
    EveryKindOfSpan spans;
    DrawPass& pass = spans.pass;
    constexpr int kWidth = kSpansWidth, kHeight = kSpansHeight;
    const Platform::PixelDrawer drawer(0);
    Bitmap whole(kWidth, kHeight), byColumn(kWidth, kHeight);
    drawer.Draw(pass, {whole.pixels.data(), kWidth, kWidth, kHeight}, 0, 0, 0xFF000000);
    pass.regions = {{}};
    for (int column = 0; column < kWidth; ++column) {
        pass.regions[0] = {column, 0, 1, kHeight};
        for (DrawPass::Batch& batch : pass.batches)
            batch.clip = pass.regions[0];
        drawer.Draw(pass, {byColumn.pixels.data(), kWidth, kWidth, kHeight}, 0, 0, 0xFF000000);
    }
    int differing = 0;
    for (std::size_t i = 0; i < whole.pixels.size(); ++i)
        differing += whole.pixels[i] != byColumn.pixels[i];
    EXPECT_EQ(differing, 0);
}

// Every set of loops must give the pixels that the plain ones give one at a time, which are all that a target without
// SSE2 has: SSE2's four at a time and, where the processor has AVX2, its eight at a time for filtered spans and spans
// of one colour (where it has not, asking for AVX2 keeps SSE2's, and a wide instruction would stop the test at once).
// Every kind of span is drawn each way, and quads of each kind at random places, sizes and turns, with every ink,
// blended and not, over a ground of many colours: a picture whose texels are clear, solid and partly clear in runs, so
// that four or eight pixels at once may be all of one or a mix.
TEST(PixelDrawer, DrawsTheSamePixelsWithEveryKernel) {
    using Kernels = Platform::PixelDrawer::Kernels;
#if defined(__x86_64__)
    __builtin_cpu_init();
    EXPECT_EQ(Platform::PixelDrawer::WidestKernels(), __builtin_cpu_supports("avx2") ? Kernels::Avx2 : Kernels::Sse2);
#elif !defined(__SSE2__)
    EXPECT_EQ(Platform::PixelDrawer::WidestKernels(), Kernels::Plain);
#endif
    const auto draw = [&](const DrawPass& pass, Kernels kernels) {
        Platform::PixelDrawer::UseKernels(kernels);
        Bitmap drawn(pass.width, pass.height);
        Platform::PixelDrawer(0).Draw(pass, {drawn.pixels.data(), pass.width, pass.width, pass.height}, 0, 0,
                                      0xFF000000);
        return drawn.pixels;
    };
    const auto compare = [&](const DrawPass& pass) {
        const std::vector<std::uint32_t> plain = draw(pass, Kernels::Plain);
        for (const Kernels kernels : {Kernels::Sse2, Kernels::Avx2}) {
            SCOPED_TRACE(kernels == Kernels::Sse2 ? "SSE2" : "AVX2");
            const std::vector<std::uint32_t> drawn = draw(pass, kernels);
            int differing = 0;
            for (std::size_t i = 0; i < plain.size(); ++i)
                differing += plain[i] != drawn[i];
            EXPECT_EQ(differing, 0);
        }
    };
    {
        SCOPED_TRACE("every kind of span");
        compare(EveryKindOfSpan().pass);
    }
    Bitmap picture(29, 19);
    for (int x = 0; x < picture.width; ++x)
        for (int y = 0; y < picture.height; ++y) {
            const int kind = (x / 5 + y / 4) % 3;
            const std::uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 0xFF : static_cast<std::uint32_t>(20 + x * 7 + y);
            const auto part = [&](int value) { return static_cast<std::uint32_t>(value % 256) * alpha / 255; };
            picture.At(x, y) = alpha << 24 | part(x * 43 + y) << 16 | part(y * 61) << 8 | part(x * y * 11);
        }
    Platform::PixelTexture texture(picture.width, picture.height);
    texture.Upload(picture);

    constexpr int kWidth = 320, kHeight = 240;
    const DrawPass::Corner faded{0, 0, 0x80, 0x80, 0x80, 0x80, 0, 0}, tinted{0, 0, 0xC0, 0x40, 0x10, 0xE0, 0, 0};
    const DrawPass::Corner added{0, 0, 0x60, 0x30, 0x90, 0, 0, 0}, shaded{0, 0, 0x50, 0xD0, 0x80, 0xD0, 0, 0};
    const std::array inks{kWhiteInk, faded, tinted, added, shaded};
    // Sizes in texels for pixels; texture coordinates from `firstU` to `lastU` and `firstV` to 1 reach beyond the
    // picture where they lie outside 0 to 1.
    const struct {
        const char* kind;
        float smallest, largest;
        bool turned, whole;
        float firstU, lastU, firstV;
        bool plain = false, onGrid = false;
        float mostTurn = 3.2F;
    } cases[] = {
        {"plain colours", 0.4F, 3.5F, false, false, 0, 1, 0, true},
        {"texel for pixel", 1, 1, false, true, 0, 1, 0, false, true},
        {"texel for pixel off the grid", 1, 1, false, true, 0, 1, 0},
        {"scaled upright", 0.4F, 3.5F, false, false, 0, 1, 0},
        {"mirrored", 0.6F, 2.5F, false, false, 1, 0, 0},
        {"turned and scaled", 0.4F, 3.5F, true, false, 0, 1, 0},
        {"turned and mirrored", 0.6F, 2.5F, true, false, 1, 0, 1},
        {"reaching beyond the picture", 0.5F, 3, false, false, -0.4F, 1.3F, -0.3F},
        {"turned, beyond the picture", 0.5F, 3, true, false, 1.5F, -0.6F, 1.4F},
        {"a few pixels across", 0.05F, 0.45F, true, false, 0, 1, 0},
        // As a moving picture most often is: eight pixels' texels lie in one or two rows side by side, and within
        // eight or sixteen columns, which the widest loops read as rows.
        {"turned a little", 0.45F, 2.5F, true, false, 0, 1, 0, false, false, 0.12F},
        {"turned a little and mirrored", 0.45F, 2.5F, true, false, 1, 0, 0, false, false, 0.12F},
        {"turned a little, beyond the picture", 0.5F, 3, true, false, -0.2F, 1.2F, -0.2F, false, false, 0.12F},
    };
    std::mt19937 random(7);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    for (const auto& [kind, smallest, largest, turned, whole, firstU, lastU, firstV, plain, onGrid, mostTurn] : cases) {
        SCOPED_TRACE(kind);
        DrawPass pass{nullptr, true, kWidth, kHeight};
        for (int stripe = 0; stripe < kWidth / 5; ++stripe) {
            const auto level = static_cast<std::uint8_t>(stripe * 53 % 256);
            const DrawPass::Corner ground{0, 0, level, static_cast<std::uint8_t>(255 - level), 0x40, 0xFF, 0, 0};
            AddQuad(pass, nullptr, {stripe * 5.F, 0, 5, kHeight}, 0, 0, false, ground);
        }
        // Every ink, blended and not, several times over.
        for (int quad = 0; quad < 60; ++quad) {
            const float scale = whole ? 1 : between(smallest, largest);
            const auto place = [&](float low, float high) {
                return onGrid ? std::round(between(low, high)) : between(low, high);
            };
            const Rect rect{place(-20, kWidth - 20), place(-20, kHeight - 20), picture.width * scale,
                            picture.height * scale};
            AddQuad(pass, plain ? nullptr : &texture, rect, firstU, lastU, quad / 5 % 2 == 0, inks[quad % inks.size()]);
            // Clipped at random, so that spans begin and end anywhere within the picture.
            if (quad % 3 != 0) {
                const auto from = [&](float side) { return static_cast<int>(between(side - 10, side + 20)); };
                const int left = from(rect.x), top = from(rect.y);
                pass.batches.back().clip = {left, top, from(rect.x + rect.width) - left,
                                            from(rect.y + rect.height) - top};
            }
            TurnLastQuad(pass, {rect.x + rect.width / 2, rect.y + rect.height / 2},
                         turned ? between(-mostTurn, mostTurn) : 0);
            for (auto corner = pass.corners.end() - 6; corner != pass.corners.end(); ++corner)
                corner->v = firstV + (1 - firstV) * corner->v;
            // Shaded from corner to corner where the ink is.
            if (quad % inks.size() == inks.size() - 1)
                pass.corners.end()[-5].g = pass.corners.end()[-4].g = pass.corners.end()[-2].g = 0x20;
        }
        compare(pass);
    }
    Platform::PixelDrawer::UseKernels(Kernels::Avx2);
}

// Blended, a picture leaves what lies below as it is wherever all the texels that a pixel weighs are clear, so the
// drawer takes each span only where they may not be: it must draw what it draws taking every pixel. Pictures clear at
// their margins, clear but for a corner, or wholly clear, laid out every way (texel for pixel, scaled, turned, mirrored
// and reaching beyond the picture), blended with every ink and not, each drawn so and again once the picture's
// pixels have changed in place, as they do when drawn into, which takes every pixel.
TEST(PixelDrawer, LeavesOutOnlyPixelsThatAPicturesClearTexelsLeaveAsTheyAre) {
    const auto picture = [](int firstX, int firstY, int endX, int endY) {
        Bitmap drawn(23, 17);
        for (int x = firstX; x < endX; ++x)
            for (int y = firstY; y < endY; ++y) {
                const auto alpha = static_cast<std::uint32_t>((x * 37 + y * 11) % 256 | 0x10);
                drawn.At(x, y) = alpha << 24 | (alpha * x / 23) << 16 | (alpha * y / 17) << 8 | alpha / 2;
            }
        return drawn;
    };
    const struct {
        const char* kind;
        Bitmap bitmap;
        PixelRect visible;
    } pictures[] = {{"clear margins", picture(4, 3, 19, 12), {4, 3, 15, 9}},
                    {"clear but for the top left corner", picture(0, 0, 6, 5), {0, 0, 6, 5}},
                    {"clear but for the bottom right corner", picture(17, 12, 23, 17), {17, 12, 6, 5}},
                    {"wholly clear", Bitmap(23, 17), {}}};
    const DrawPass::Corner faded{0, 0, 0x80, 0x80, 0x80, 0x80, 0, 0}, tinted{0, 0, 0xC0, 0x40, 0x10, 0xE0, 0, 0};
    const DrawPass::Corner added{0, 0, 0x60, 0x30, 0x90, 0, 0, 0}, shaded{0, 0, 0x50, 0xD0, 0x80, 0xD0, 0, 0};
    const std::array inks{kWhiteInk, faded, tinted, added, shaded};
    constexpr int kWidth = 300, kHeight = 220;
    for (const auto& [kind, bitmap, visible] : pictures) {
        SCOPED_TRACE(kind);
        Platform::PixelTexture texture(bitmap.width, bitmap.height);
        texture.Upload(bitmap);
        EXPECT_EQ(texture.Visible(), visible);
        DrawPass pass{nullptr, true, kWidth, kHeight};
        for (int stripe = 0; stripe < kWidth / 5; ++stripe) {
            const auto level = static_cast<std::uint8_t>(stripe * 53 % 256);
            const DrawPass::Corner ground{0, 0, level, static_cast<std::uint8_t>(255 - level), 0x40, 0xFF, 0, 0};
            AddQuad(pass, nullptr, {stripe * 5.F, 0, 5, kHeight}, 0, 1, false, ground);
        }
        std::mt19937 random(11);
        const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
        for (int quad = 0; quad < 120; ++quad) {
            const int layout = quad % 6;
            const float scale = layout == 0 ? 1 : between(0.3F, 3);
            const float x = layout == 0 ? std::round(between(-10, kWidth)) : between(-10, kWidth);
            const float y = layout == 0 ? std::round(between(-10, kHeight)) : between(-10, kHeight);
            const bool mirrored = layout == 3, beyond = layout == 4;
            AddQuad(pass, &texture, {x, y, bitmap.width * scale, bitmap.height * scale},
                    beyond     ? -0.3F
                    : mirrored ? 1
                               : 0,
                    beyond     ? 1.4F
                    : mirrored ? 0
                               : 1,
                    quad % 7 != 0, inks[quad % inks.size()]);
            if (beyond)
                for (auto corner = pass.corners.end() - 6; corner != pass.corners.end(); ++corner)
                    corner->v = -0.2F + 1.5F * corner->v;
            if (layout >= 2)
                TurnLastQuad(pass, {x, y}, layout == 2 ? between(-0.15F, 0.15F) : between(-3.2F, 3.2F));
            if (quad % inks.size() == inks.size() - 1)
                pass.corners.end()[-5].g = pass.corners.end()[-4].g = pass.corners.end()[-2].g = 0x20;
        }
        const auto draw = [&](long& written) {
            const Platform::PixelDrawer drawer(0);
            Bitmap drawn(kWidth, kHeight);
            drawer.Draw(pass, {drawn.pixels.data(), kWidth, kWidth, kHeight}, 0, 0, 0xFF000000);
            written = drawer.PixelsWritten();
            return drawn.pixels;
        };
        long cut = 0, whole = 0;
        const std::vector<std::uint32_t> taken = draw(cut);
        texture.Touch();
        EXPECT_EQ(texture.Visible(), (PixelRect{0, 0, bitmap.width, bitmap.height}));
        const std::vector<std::uint32_t> every = draw(whole);
        int differing = 0;
        for (std::size_t i = 0; i < every.size(); ++i)
            differing += taken[i] != every[i];
        EXPECT_EQ(differing, 0);
        EXPECT_LT(cut, whole);
    }
}

// Shared between threads, a pass is drawn in bands of rows, each with every triangle that reaches it: the picture must
// be the one that a thread alone draws, where a band's edge cuts triangles, spans and regions, whole or in regions; and
// so must the count of the pixels written, which the work signature holds against the counts kept.
TEST(PixelDrawer, DrawsInBandsWhatOneThreadDraws) {
    EveryKindOfSpan spans;
    constexpr int kWidth = kSpansWidth, kHeight = kSpansHeight;
    const Platform::PixelDrawer alone(0), shared(3, 0);
    for (const std::vector<PixelRect>& regions :
         {std::vector<PixelRect>{}, std::vector<PixelRect>{{3, 60, 200, 71}, {380, 1, 300, 258}}}) {
        DrawPass pass = spans.pass;
        pass.regions = regions;
        const auto draw = [&](const Platform::PixelDrawer& drawer) {
            Bitmap drawn(kWidth, kHeight);
            std::ranges::fill(drawn.pixels, 0xFF102030);
            const long before = drawer.PixelsWritten();
            drawer.Draw(pass, {drawn.pixels.data(), kWidth, kWidth, kHeight}, 0, 0, 0xFF000000);
            return std::pair(drawn.pixels, drawer.PixelsWritten() - before);
        };
        const auto [one, writtenAlone] = draw(alone);
        const auto [banded, writtenBanded] = draw(shared);
        EXPECT_EQ(std::ranges::mismatch(one, banded).in1 - one.begin(), std::ssize(one))
            << regions.size() << " regions";
        EXPECT_EQ(writtenAlone, writtenBanded) << regions.size() << " regions";
        // What it clears, and at least as many pixels again drawn over it: every kind of span covers more than that.
        EXPECT_GT(writtenAlone, 2 * Platform::PixelDrawer::PixelsToClear(pass)) << regions.size() << " regions";
    }
}

// A band clears only what no cover fills within its own rows, and a column of covers, each cutting a hole in what is
// left to clear, runs out of rectangles to say the rest for a whole region sooner than for a band's part of it. The
// count of the work is what one thread would write all the same: the work signature holds it on any processor.
TEST(PixelDrawer, CountsWhatOneThreadWouldClearHoweverManyShareAPass) {
    constexpr int kWidth = 200, kHeight = 400;
    DrawPass pass;
    pass.width = kWidth;
    pass.height = kHeight;
    pass.regions = {{0, 0, kWidth, kHeight}};
    const auto quad = [&](float x, float y, float size, DrawPass::Corner ink, bool blend) {
        DrawPass::Corner a = ink, b = ink, c = ink, d = ink;
        std::tie(a.x, a.y) = std::pair(x, y);
        std::tie(b.x, b.y) = std::pair(x + size, y);
        std::tie(c.x, c.y) = std::pair(x + size, y + size);
        std::tie(d.x, d.y) = std::pair(x, y + size);
        pass.batches.push_back({nullptr, {0, 0, kWidth, kHeight}, blend, pass.corners.size(), 6});
        pass.corners.insert(pass.corners.end(), {a, b, c, a, c, d});
    };
    for (int cover = 0; cover < 8; ++cover)
        quad(90, 20 + cover * 48.F, 20, {0, 0, 0x20, 0x80, 0x40, 0xFF, 0, 0}, false);
    quad(0, 0, kWidth, {0, 0, 0x10, 0x10, 0x30, 0x40, 0, 0}, true);
    const Platform::PixelDrawer alone(0), shared(3, 0);
    const auto draw = [&](const Platform::PixelDrawer& drawer) {
        Bitmap drawn(kWidth, kHeight);
        std::ranges::fill(drawn.pixels, 0xFF102030);
        drawer.Draw(pass, {drawn.pixels.data(), kWidth, kWidth, kHeight}, 0, 0, 0xFF000000);
        return std::pair(drawn.pixels, drawer.PixelsWritten());
    };
    const auto [one, writtenAlone] = draw(alone);
    const auto [banded, writtenBanded] = draw(shared);
    EXPECT_EQ(one, banded);
    EXPECT_EQ(writtenAlone, writtenBanded);
}

// An upright quad in one colour is drawn whole, a row at a time, where other triangles are drawn one by one: it must
// fill what its two triangles fill, with the same colours, whichever corner it starts from and whichever way round it
// goes, and within a clip that cuts it off the grid.
TEST(PixelDrawer, DrawsAnUprightQuadAsItsTwoTriangles) {
    EveryKindOfSpan spans;
    const DrawPass& quads = spans.pass;
    constexpr int kWidth = kSpansWidth, kHeight = kSpansHeight;
    // Each quad as a, b, c, a, c, d, which the drawer may take whole; the same turned to start at b, and mirrored to go
    // a, d, c; and its triangles in batches of their own, which it cannot.
    DrawPass turned = quads, mirrored = quads, apart = quads;
    apart.batches.clear();
    for (const DrawPass::Batch& batch : quads.batches) {
        const DrawPass::Corner* c = &quads.corners[batch.first];
        const DrawPass::Corner a = c[0], b = c[1], d = c[5];
        std::copy_n(std::array{b, c[2], d, b, d, a}.begin(), 6, &turned.corners[batch.first]);
        std::copy_n(std::array{a, d, c[2], a, c[2], b}.begin(), 6, &mirrored.corners[batch.first]);
        apart.batches.push_back({batch.texture, batch.clip, batch.blend, batch.first, 3});
        apart.batches.push_back({batch.texture, batch.clip, batch.blend, batch.first + 3, 3});
    }
    const Platform::PixelDrawer drawer(0);
    const auto draw = [&](DrawPass pass, const PixelRect& clip) {
        for (DrawPass::Batch& batch : pass.batches)
            batch.clip = clip;
        Bitmap picture(kWidth, kHeight);
        drawer.Draw(pass, {picture.pixels.data(), kWidth, kWidth, kHeight}, 0, 0, 0xFF000000);
        return picture.pixels;
    };
    for (const PixelRect& clip : {PixelRect{0, 0, kWidth, kHeight}, PixelRect{7, 9, 401, 203}}) {
        const std::vector<std::uint32_t> expected = draw(apart, clip);
        const std::array<const DrawPass*, 3> passes{&quads, &turned, &mirrored};
        for (std::size_t which = 0; which < passes.size(); ++which) {
            const std::vector<std::uint32_t> drawn = draw(*passes[which], clip);
            int differing = 0;
            for (std::size_t i = 0; i < drawn.size(); ++i)
                differing += drawn[i] != expected[i];
            EXPECT_EQ(differing, 0) << "clip at " << clip.x << ", quads " << which;
        }
    }
}

// A quad in one colour that is not upright, as a picture turned, scaled or leant is, is filled a row at a time as one
// span where its picture lies over its second triangle as over its first: it must fill the pixels that its two
// triangles fill, with their colours to within filtering's rounding (the first triangle's layout, carried over the
// second, may differ from the second's own by a 256th of a texel). A quad whose fourth corner lies off that layout, or
// that is not convex, is drawn as its two triangles, and must give exactly their pixels.
TEST(PixelDrawer, DrawsATurnedQuadAsItsTwoTriangles) {
    EveryKindOfSpan spans;
    constexpr int kWidth = 320, kHeight = 240;
    const DrawPass::Corner faded{0, 0, 0x80, 0x80, 0x80, 0x80, 0, 0}, tinted{0, 0, 0xC0, 0x40, 0x10, 0xE0, 0, 0};
    const std::array inks{kWhiteInk, faded, tinted};
    // How far the fourth corner is moved from where the quad put it, along the quad's width and towards its middle.
    const struct {
        const char* kind;
        bool textured;
        float along, inwards;
        int within;
    } cases[] = {
        {"plain colours", false, 0, 0, 0},
        {"pictures", true, 0, 0, 2},
        {"the fourth corner moved along", true, 0.2F, 0, 0},
        {"the fourth corner pulled in past the diagonal", true, 0, 0.8F, 0},
        {"plain, not convex", false, 0, 0.8F, 0},
    };
    std::mt19937 random(11);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    for (const auto& [kind, textured, along, inwards, within] : cases) {
        SCOPED_TRACE(kind);
        DrawPass pass{nullptr, true, kWidth, kHeight};
        AddQuad(pass, nullptr, {0, 0, kWidth, kHeight}, 0, 0, false, {0, 0, 0x30, 0x60, 0x90, 0xFF, 0, 0});
        for (int quad = 0; quad < 80; ++quad) {
            // From a few pixels across to larger than the picture, turned any way, some leant.
            const float scale = between(0.3F, 4), lean = quad % 4 == 0 ? between(-6, 6) : 0;
            const Rect rect{between(-10, kWidth - 10), between(-10, kHeight - 10), 16 * scale, 8 * scale};
            AddQuad(pass, textured ? &spans.texture : nullptr, rect, 0, 1, quad % 2 == 0, inks[quad % inks.size()]);
            DrawPass::Corner* c = &*(pass.corners.end() - 6);
            c[1].y += lean;
            c[2].y = c[4].y = c[2].y + lean;
            c[5].x += (c[2].x - c[5].x) * along + (c[1].x - c[5].x) * inwards;
            c[5].y += (c[2].y - c[5].y) * along + (c[1].y - c[5].y) * inwards;
            TurnLastQuad(pass, {rect.x + rect.width / 2, rect.y + rect.height / 2}, between(-3.2F, 3.2F));
        }
        DrawPass apart = pass;
        apart.batches.clear();
        for (const DrawPass::Batch& batch : pass.batches) {
            apart.batches.push_back({batch.texture, batch.clip, batch.blend, batch.first, 3});
            apart.batches.push_back({batch.texture, batch.clip, batch.blend, batch.first + 3, 3});
        }
        const auto draw = [&](const DrawPass& drawn) {
            Bitmap picture(kWidth, kHeight);
            Platform::PixelDrawer(0).Draw(drawn, {picture.pixels.data(), kWidth, kWidth, kHeight}, 0, 0, 0xFF000000);
            return picture.pixels;
        };
        const std::vector<std::uint32_t> whole = draw(pass), triangles = draw(apart);
        int worst = 0, differing = 0;
        for (std::size_t i = 0; i < whole.size(); ++i) {
            differing += whole[i] != triangles[i];
            for (int shift = 0; shift < 32; shift += 8) {
                const auto channel = [&](std::uint32_t pixel) { return static_cast<int>(pixel >> shift & 0xFF); };
                worst = std::max(worst, std::abs(channel(whole[i]) - channel(triangles[i])));
            }
        }
        EXPECT_LE(worst, within) << differing << " pixels differ";
    }
}

// A region drawn again is cleared only where no opaque quad drawn first fills it, as such a quad replaces what lies
// below: a backdrop, quads side by side, a picture's solid part blended in full colour. Anything see-through that
// reaches into the region first, a gap, a short clip, a quad off the pixel grid or turned leaves its part to clear.
// Over a region of garbage, the pass must give what drawing it whole gives.
TEST(PixelDrawer, ClearsOnlyWhatNoOpaqueQuadFillsFirst) {
    Bitmap half(8, 8);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            half.At(x, y) = x < 6 ? kBlue : 0x40102030;
    Platform::PixelTexture picture(8, 8);
    picture.Upload(half);
    picture.SetSolidPart({0, 0, 0.5F, 1});

    constexpr int kWidth = 64, kHeight = 48;
    const PixelRect region{8, 8, 32, 24}, all{0, 0, kWidth, kHeight};
    const DrawPass::Corner plain{0, 0, 0x20, 0x50, 0x70, 0xFF, 0, 0}, faded{0, 0, 0x40, 0x40, 0x40, 0x80, 0, 0};
    struct Quad {
        DeviceTexture* texture;
        Rect rect;
        float firstU, lastU;
        bool blend;
        DrawPass::Corner ink;
        PixelRect clip;
        float turn = 0;
    };
    const Quad backdrop{nullptr, {0, 0, kWidth, kHeight}, 0, 0, false, plain, all};
    const struct {
        const char* pass;
        std::vector<Quad> quads;
        long cleared;
    } cases[] = {
        {"a backdrop", {backdrop}, 0},
        {"two quads side by side",
         {{nullptr, {0, 0, 20, kHeight}, 0, 0, false, plain, all},
          {nullptr, {20, 0, 44, kHeight}, 0, 0, false, plain, all}},
         0},
        {"two quads a column apart",
         {{nullptr, {0, 0, 20, kHeight}, 0, 0, false, plain, all},
          {nullptr, {21, 0, 43, kHeight}, 0, 0, false, plain, all}},
         24},
        {"a picture's solid part blended", {{&picture, {0, 0, kWidth, kHeight}, 0, 0.25F, true, kWhiteInk, all}}, 0},
        {"a picture's see-through part blended",
         {{&picture, {0, 0, kWidth, kHeight}, 0.5F, 1, true, kWhiteInk, all}},
         32 * 24},
        {"a faded backdrop", {{nullptr, {0, 0, kWidth, kHeight}, 0, 0, true, faded, all}}, 32 * 24},
        {"a backdrop after something see-through",
         {{nullptr, {10, 10, 4, 4}, 0, 0, true, faded, all}, backdrop},
         32 * 24},
        {"a backdrop after something see-through elsewhere",
         {{nullptr, {50, 2, 4, 4}, 0, 0, true, faded, all}, backdrop},
         0},
        {"a backdrop clipped short",
         {{nullptr, {0, 0, kWidth, kHeight}, 0, 0, false, plain, {0, 0, 20, kHeight}}},
         20 * 24},
        {"a backdrop off the grid", {{nullptr, {8.6F, 0, 60, kHeight}, 0, 0, false, plain, all}}, 24},
        {"a backdrop turned", {{nullptr, {-20, -20, 100, 100}, 0, 0, false, plain, all, 0.1F}}, 32 * 24},
    };
    const Platform::PixelDrawer drawer(0);
    for (const auto& [name, quads, cleared] : cases) {
        SCOPED_TRACE(name);
        DrawPass pass{nullptr, true, kWidth, kHeight};
        for (const Quad& quad : quads) {
            AddQuad(pass, quad.texture, quad.rect, quad.firstU, quad.lastU, quad.blend, quad.ink);
            pass.batches.back().clip = quad.clip;
            const Vec2 middle(quad.rect.x + quad.rect.width / 2, quad.rect.y + quad.rect.height / 2);
            for (std::size_t i = pass.corners.size() - 6; i < pass.corners.size(); ++i) {
                const Vec2 from = Vec2(pass.corners[i].x, pass.corners[i].y) - middle;
                const float cosine = std::cos(quad.turn), sine = std::sin(quad.turn);
                pass.corners[i].x = middle.x + from.x * cosine - from.y * sine;
                pass.corners[i].y = middle.y + from.x * sine + from.y * cosine;
            }
        }
        Bitmap whole(kWidth, kHeight), inParts;
        drawer.Draw(pass, {whole.pixels.data(), kWidth, kWidth, kHeight}, 0, 0, 0xFF000000);
        inParts = whole;
        for (int y = region.y; y < region.y + region.height; ++y)
            for (int x = region.x; x < region.x + region.width; ++x)
                inParts.At(x, y) = 0x80000000U | static_cast<std::uint32_t>(x * 977 + y * 131) % 0x800000;
        pass.regions = {region};
        for (DrawPass::Batch& batch : pass.batches) {
            const int left = std::max(batch.clip.x, region.x), top = std::max(batch.clip.y, region.y);
            const int right = std::min(batch.clip.x + batch.clip.width, region.x + region.width);
            const int bottom = std::min(batch.clip.y + batch.clip.height, region.y + region.height);
            batch.clip = {left, top, right - left, bottom - top};
        }
        EXPECT_EQ(Platform::PixelDrawer::PixelsToClear(pass), cleared);
        drawer.Draw(pass, {inParts.pixels.data(), kWidth, kWidth, kHeight}, 0, 0, 0xFF000000);
        EXPECT_TRUE(inParts.pixels == whole.pixels);
    }
}

} // namespace
} // namespace Tumbo::Testing
