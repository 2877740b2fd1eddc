#include "platform/display/PixelDrawer.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <tuple>
#include <vector>

namespace Tumbo::Testing {
namespace {

constexpr int kWidth = 540, kHeight = 960;

// A picture with solid, clear and partly clear texels, as most of the game's are.
Bitmap Picture(int width, int height) {
    Bitmap picture(width, height);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            const int ring = (x - width / 2) * (x - width / 2) + (y - height / 2) * (y - height / 2);
            const std::uint32_t alpha = ring < width * width / 9 ? 0xFF : ring < width * width / 5 ? 0x80 : 0;
            picture.At(x, y) = alpha << 24 | (alpha * 3 / 4) << 16 | (alpha / 2) << 8 | alpha / 4;
        }
    return picture;
}

// Quads of one kind over the whole screen, as many as make it `depth` deep.
DrawPass Layers(DeviceTexture* texture, float scale, DrawPass::Corner ink, bool varying, bool blend, bool onGrid,
                float turn) {
    DrawPass pass{nullptr, true, kWidth, kHeight};
    const float size = 160 * scale;
    const Vec2 start = onGrid ? Vec2(-12, -8) : Vec2(-11.6F, -7.3F);
    // Turned about its centre, a quad's corners move by a share of its size.
    const float cosine = std::cos(turn), sine = std::sin(turn);
    const auto turned = [&](float x, float y, float left, float top) {
        const float cx = left + size / 2, cy = top + size / 2;
        return std::array<float, 2>{cx + (x - cx) * cosine - (y - cy) * sine, cy + (x - cx) * sine + (y - cy) * cosine};
    };
    for (float top = start.y; top < kHeight; top += size * 0.8F)
        for (float left = start.x; left < kWidth; left += size * 0.8F) {
            std::array<std::array<float, 4>, 4> corners{{{left, top, 0, 0},
                                                         {left + size, top, 1, 0},
                                                         {left + size, top + size, 1, 1},
                                                         {left, top + size, 0, 1}}};
            for (auto& corner : corners) {
                const auto [x, y] = turned(corner[0], corner[1], left, top);
                std::tie(corner[0], corner[1]) = std::tuple(x, y);
            }
            std::array<DrawPass::Corner, 4> quad{};
            for (std::size_t i = 0; i < 4; ++i) {
                quad[i] = ink;
                std::tie(quad[i].x, quad[i].y, quad[i].u, quad[i].v) =
                    std::tuple(corners[i][0], corners[i][1], corners[i][2], corners[i][3]);
                if (varying)
                    quad[i].a = quad[i].r = static_cast<std::uint8_t>(0x40 + 0x30 * i);
            }
            pass.batches.push_back({texture, {0, 0, kWidth, kHeight}, blend, pass.corners.size(), 6});
            pass.corners.insert(pass.corners.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
        }
    return pass;
}

// Nanoseconds a pixel for each kind of span the drawer has, one thread, a whole screen of it at a time.
void DrawSpans(benchmark::State& state) {
    const bool textured = state.range(0) != 0, varying = state.range(1) != 0;
    const float scale = static_cast<float>(state.range(2)) / 100;
    const bool onGrid = state.range(3) != 0;
    const float turn = static_cast<float>(state.range(4)) * 3.14159265F / 180;
    Platform::PixelTexture texture(160, 160);
    texture.Upload(Picture(160, 160));
    const DrawPass::Corner white{0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0};
    const DrawPass pass = Layers(textured ? &texture : nullptr, scale, white, varying, true, onGrid, turn);
    Bitmap screen(kWidth, kHeight);
    const Platform::PixelSurface into{screen.pixels.data(), kWidth, kWidth, kHeight};
    const Platform::PixelDrawer drawer(0);
    long pixels = 0;
    for (const DrawPass::Batch& batch : pass.batches)
        pixels += batch.count > 0 ? static_cast<long>(160 * scale * 160 * scale) : 0;
    for (auto _ : state) {
        drawer.Draw(pass, into, 0, 0, 0xFF000000);
        benchmark::DoNotOptimize(screen.pixels.data());
    }
    state.counters["ns_per_pixel"] =
        benchmark::Counter(static_cast<double>(pixels) * 1e-9,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Textured or plain, in one colour or shaded from corner to corner; texel for pixel, on the pixel grid or off it,
// enlarged or shrunk, upright, turned or turned a little, as a moving picture most often is, also shrunk by a hair, as
// a rig's parts often are at rest; and small and turned, as a character's parts are, whose spans are short enough that
// setting up each row costs as much as its pixels.
BENCHMARK(DrawSpans)
    ->ArgNames({"textured", "shaded", "scale%", "grid", "turn"})
    ->Args({1, 0, 100, 1, 0})
    ->Args({1, 0, 100, 0, 0})
    ->Args({1, 0, 133, 0, 0})
    ->Args({1, 0, 75, 0, 0})
    ->Args({1, 0, 100, 0, 20})
    ->Args({1, 0, 100, 0, 4})
    ->Args({1, 0, 133, 0, 4})
    ->Args({1, 0, 75, 0, 4})
    ->Args({1, 0, 99, 0, 4})
    ->Args({1, 0, 15, 0, 20})
    ->Args({1, 1, 133, 0, 0})
    ->Args({0, 0, 133, 0, 0})
    ->Args({0, 1, 133, 0, 0})
    ->Unit(benchmark::kMillisecond);

// As a frame at rest draws: a few regions of the screen, each several pictures deep. After the sleep between frames
// little of them is left in the caches: with `cold`, the caches are filled with other memory first each time, untimed.
void DrawRegions(benchmark::State& state) {
    const bool cold = state.range(0) != 0;
    Platform::PixelTexture texture(160, 160);
    texture.Upload(Picture(160, 160));
    const DrawPass::Corner white{0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0};
    const DrawPass whole = Layers(&texture, 1, white, false, true, false, 0);
    DrawPass pass{nullptr, true, kWidth, kHeight};
    pass.corners = whole.corners;
    pass.regions = {{20, 300, 96, 196}, {370, 356, 170, 165}, {200, 40, 160, 120}};
    for (const PixelRect& region : pass.regions)
        for (DrawPass::Batch batch : whole.batches) {
            batch.clip = region;
            pass.batches.push_back(batch);
        }
    Bitmap screen(kWidth, kHeight);
    const Platform::PixelSurface into{screen.pixels.data(), kWidth, kWidth, kHeight};
    const Platform::PixelDrawer drawer(0);
    constexpr std::size_t kOtherBytes = 64 << 20, kLine = 64;
    std::vector<char> other(kOtherBytes);
    long pixels = 0;
    for (const PixelRect& region : pass.regions)
        pixels += static_cast<long>(region.width) * region.height;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            for (std::size_t at = 0; at < kOtherBytes; at += kLine)
                ++other[at];
            benchmark::DoNotOptimize(other.data());
            state.ResumeTiming();
        }
        drawer.Draw(pass, into, 0, 0, 0xFF000000);
        benchmark::DoNotOptimize(screen.pixels.data());
    }
    state.counters["ns_per_pixel"] =
        benchmark::Counter(static_cast<double>(pixels) * 1e-9,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(DrawRegions)->ArgName("cold")->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Tumbo::Testing
