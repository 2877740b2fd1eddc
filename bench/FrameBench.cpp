/*
 * Times a frame of one fixed, busy scene in two ways: with a device that discards the finished
 * triangles, and with a display that really draws them. Each benchmark hands its own draw call to
 * a shared loop, which starts the application, builds the scene, warms it up and then times one
 * step and one draw per iteration. Whatever the draw call uses has to outlive that loop.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Toolkit.h"
#include "platform/display/Display.h"
#include "platform/display/DrawingDevice.h"
#include "support/TestApplication.h"

#include <benchmark/benchmark.h>

#include <array>

namespace Tumbo::Testing {
namespace {

constexpr int kWidth = 540, kHeight = 960;

// A busy moment of a level: a background, 81 tiles, 300 particles and 20 labels, which it returns.
std::vector<Label*> BuildScene() {
    constexpr std::array kTiles{"bus", "leaf", "umbrella", "crown", "key", "cupcake"};
    Object::Create("Camera").Add<Camera>();
    Object::Create("Background").Add<SpriteRenderer>("ui/level_backdrop");
    for (int i = 0; i < 81; ++i) {
        // Subtracting 4 centres the 9 x 9 grid on the origin: tile 0 lies at (-312, -312) and tile
        // 40 at (0, 0).
        Object& tile = Object::Create("Tile").At((Vec2(i % 9, i / 9) - 4.F) * 78.F);
        tile.Add<SpriteRenderer>(fmt::format("board/tile_{}", kTiles[i * i / 7 % kTiles.size()])).size = Vec2(78, 78);
    }

    auto& sparks = Object::Create("Sparks").Add<ParticleSystem>();
    sparks.sprites = {Sprite::Load("ui/sparkle")};
    sparks.area = {600, 600};
    sparks.startSize = {16, 40};
    sparks.startSpeed = {20, 100};
    sparks.spin = {-180, 180};
    sparks.maxParticles = 300;
    sparks.rate = 600;
    sparks.loop = true;
    sparks.Play();

    Object& canvas = Object::Create("Canvas");
    MakeCanvas(canvas, 0);
    std::vector<Label*> labels;
    for (int i = 0; i < 20; ++i) {
        auto label = AddLabel(canvas, "Label", fmt::format("Score {}", 1000 + 37 * i));
        // Four columns 170 apart, in rows 50 apart: label 5 is at (-85, 550).
        label.At(Vec2(i % 4 * 170 - 255, 600 - i / 4 * 50)).Sized(170, 50);
        label->style.outline = 3;
        labels.push_back(&*label);
    }
    return labels;
}

// Adds up running totals, so only the difference between two calls tells what happened in between.
int LayoutsSoFar(const std::vector<Label*>& labels) {
    int count = 0;
    for (Label* label : labels)
        count += label->LayoutCount();
    return count;
}

// Takes the finished triangles and does nothing with them, which leaves only the engine's own work to be timed.
class IdleDevice : public RenderDevice {
public:
    PixelRect Viewport() const override { return {0, 0, kWidth, kHeight}; }
    std::unique_ptr<DeviceTexture> CreateTexture(int, int, bool) override { return std::make_unique<IdleTexture>(); }
    void Draw(const DrawPass& pass) override {
        benchmark::DoNotOptimize(pass.corners.data());
        // Starting from zero keeps the count to one pass. A batch of 6 corners adds 2 triangles,
        // and one without a texture adds none.
        texturedTriangles = 0;
        for (const DrawPass::Batch& batch : pass.batches)
            texturedTriangles += batch.texture ? static_cast<int>(batch.count / 3) : 0;
    }
    void Show(DeviceTexture&, const std::vector<PixelRect>&) override {}

    // Of the last frame: shows that the pictures had loaded and everything was drawn.
    int texturedTriangles = 0;

private:
    struct IdleTexture : DeviceTexture {
        void Upload(const Bitmap&) override {}
    };
};

void RunFrames(benchmark::State& state, const std::function<void()>& draw) {
    TestApplication game;
    const std::vector<Label*> labels = BuildScene();
    game.RunFor(2);
    // Drawing once before the count is taken keeps the labels' first layouts out of the result.
    draw();
    const int layoutsBefore = LayoutsSoFar(labels);
    for (auto _ : state) {
        game.Step();
        draw();
    }
    // The labels never change here, so any layout in the loop is wasted work.
    state.counters["layouts"] =
        benchmark::Counter(LayoutsSoFar(labels) - layoutsBefore, benchmark::Counter::kAvgIterations);
}

void FrameOwnWork(benchmark::State& state) {
    // Declared before the display, and outside the loop's application, so that it is destroyed
    // after both.
    IdleDevice device;
    const Platform::Display display(kWidth, kHeight);
    Graphics::Current()->Connect(device, Graphics::Pace::Still);
    RunFrames(state, [] { Graphics::Current()->DrawFrame(); });
    state.counters["triangles"] = device.texturedTriangles;
}
BENCHMARK(FrameOwnWork)->Unit(benchmark::kMillisecond);

void FrameInAll(benchmark::State& state) {
    Platform::Display display(kWidth, kHeight);
    RunFrames(state, [&] {
        display.DrawFrame();
        display.GetDevice().Finish();
    });
}
// Process time takes in the work of every thread, where the default would count the calling thread
// alone; real time decides how many iterations run.
BENCHMARK(FrameInAll)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
} // namespace Tumbo::Testing
