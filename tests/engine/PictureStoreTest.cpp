#include "engine/graphics/PictureStore.h"
#include "engine/graphics/Screen.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <map>
#include <thread>

namespace Tumbo::Testing {
namespace {

constexpr int kSide = 64;
constexpr std::size_t kPictureBytes = std::size_t{kSide} * kSide * 4;

// A device of the game's own size whose textures keep nothing of what they are given, as a GPU's memory would not
// show in the heap.
class ForgetfulDevice : public RenderDevice {
public:
    PixelRect Viewport() const override {
        return {0, 0, static_cast<int>(Screen::kWidth), static_cast<int>(Screen::kHeight)};
    }
    std::unique_ptr<DeviceTexture> CreateTexture(int, int, bool) override {
        struct Forgetful : DeviceTexture {
            void Upload(const Bitmap&) override {}
        };
        return std::make_unique<Forgetful>();
    }
    void Draw(const DrawPass&) override {}
    void Show(DeviceTexture&, const std::vector<PixelRect>&) override {}
};

class NoPictureFiles : public PictureDevice {
public:
    Bitmap RasteriseSvg(std::string_view, int, int) const override { return {}; }
    Bitmap DecodePng(std::string_view) const override { return {}; }
    std::string EncodePng(const Bitmap&) const override { return {}; }
};

// Pictures by name, each of which counts how often its pixels were made.
class PictureStoreTest : public testing::Test {
protected:
    explicit PictureStoreTest(std::size_t budget = 3 * kPictureBytes) : store(device, files, false, budget) {}

    Picture& Named(const std::string& name, int side = kSide) {
        auto& picture = pictures[name];
        if (!picture)
            picture = std::make_shared<Picture>(Picture::Kind::Vector, Vec2(side, side),
                                                [this, name](const PictureDevice&, int width, int height) {
                                                    ++made[name];
                                                    return Bitmap(width, height, 0xFF336699);
                                                });
        return *picture;
    }

    // Draws the pictures in one frame.
    void Frame(std::initializer_list<const char*> drawn = {}) {
        store.BeginFrame();
        for (const char* name : drawn)
            EXPECT_NE(store.Get(Named(name), 1), nullptr) << name;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }

    ForgetfulDevice device;
    NoPictureFiles files;
    PictureStore store;
    std::map<std::string, std::shared_ptr<Picture>> pictures;
    std::map<std::string, int> made;
};

TEST_F(PictureStoreTest, OverBudgetTheTextureDrawnLongestAgoGoesFirst) {
    Frame({"a"});
    Frames(4);
    Frame({"b"});
    Frames(4);
    Frame({"c"});
    Frames(20);
    Frame({"d"});
    Frame();
    EXPECT_EQ(store.BytesInUse(), 3 * kPictureBytes);

    Frame({"b", "c", "d"});
    EXPECT_EQ(made, (std::map<std::string, int>{{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}}));
    Frame({"a"});
    EXPECT_EQ(made["a"], 2);

    // What was drawn a moment ago stays even over budget: gone, it would only be made again in the next frame.
    Frame({"e"});
    Frame();
    EXPECT_EQ(store.BytesInUse(), 5 * kPictureBytes);
    Frames(10);
    EXPECT_EQ(store.BytesInUse(), 3 * kPictureBytes);
}

// Drawn as on the frame before, a picture gets the same resolution, made once; drawn otherwise, the one for that.
TEST_F(PictureStoreTest, EachDrawingGetsTheResolutionForWhatItAsks) {
    Picture& picture = Named("a");
    const struct {
        float scale;
        bool greyscale;
        int width, made;
    } cases[] = {
        {1, false, kSide, 1},        {1, false, kSide, 1},        {2, false, 2 * kSide, 2}, {2, false, 2 * kSide, 2},
        {1, false, kSide, 2},        {1, true, kSide, 3},         {1, true, kSide, 3},      {1, false, kSide, 3},
        {0.5F, false, kSide / 2, 4}, {0.5F, false, kSide / 2, 4},
    };
    for (const auto& [scale, greyscale, width, count] : cases) {
        SCOPED_TRACE(testing::Message() << scale << (greyscale ? " grey" : ""));
        for (int frame = 0; frame < 2; ++frame) {
            store.BeginFrame();
            const Raster* raster = store.Get(picture, scale, greyscale);
            ASSERT_NE(raster, nullptr);
            EXPECT_EQ(raster->width, width);
        }
        EXPECT_EQ(made["a"], count);
    }
}

// Pictures drawn together and then not for a while are over budget, and one of them goes: drawn again, as before, it
// is made again, where the others are not.
TEST_F(PictureStoreTest, APictureLetGoOfIsMadeAgainWhenDrawnAsBefore) {
    Frame({"b", "c", "d", "e"});
    Frame({"b", "c", "d", "e"});
    Frames(20);
    EXPECT_EQ(store.BytesInUse(), 3 * kPictureBytes);
    Frame({"b", "c", "d", "e"});
    int total = 0;
    for (const auto& [name, count] : made)
        total += count;
    EXPECT_EQ(total, 5);
}

TEST_F(PictureStoreTest, ASpareResolutionGoesBeforeAnotherPicturesLastOne) {
    Frame({"a"});
    Frame({"b"});
    // Drawn smaller from then on, at a quarter of the bytes.
    for (int i = 0; i < 2; ++i) {
        store.BeginFrame();
        ASSERT_NE(store.Get(Named("b"), 0.5F), nullptr);
    }
    Frames(10);
    Frame({"c"});
    Frame();
    EXPECT_EQ(store.BytesInUse(), 2 * kPictureBytes + kPictureBytes / 4);

    Frame({"a", "c"});
    EXPECT_NE(store.Get(Named("b"), 0.5F), nullptr);
    EXPECT_EQ(made, (std::map<std::string, int>{{"a", 1}, {"b", 2}, {"c", 1}}));
    Frame({"b"});
    EXPECT_EQ(made["b"], 3);
}

// Within the budget nothing is evicted, yet a picture that is no more goes at once, and a resolution no longer drawn
// once it has been idle a while.
TEST_F(PictureStoreTest, WhatIsNoLongerHeldOrDrawnGoesWithItsBytes) {
    Frame({"a", "b"});
    Frame();
    EXPECT_EQ(store.BytesInUse(), 2 * kPictureBytes);
    pictures.erase("a");
    Frame();
    EXPECT_EQ(store.BytesInUse(), kPictureBytes);

    // Drawn smaller from then on, at a quarter of the bytes: the larger one stays a while, in case it is wanted again.
    const auto smaller = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            store.BeginFrame();
            ASSERT_NE(store.Get(Named("b"), 0.5F), nullptr);
        }
    };
    smaller(10);
    EXPECT_EQ(store.BytesInUse(), kPictureBytes + kPictureBytes / 4);
    smaller(600);
    EXPECT_EQ(store.BytesInUse(), kPictureBytes / 4);
    EXPECT_EQ(made, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
}

TEST_F(PictureStoreTest, APictureOnTheDeviceNoLongerHoldsItsPixelsInTheHeap) {
    constexpr int kCount = 32, kLargeSide = 256; // a quarter of a megabyte each
    const auto heap = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
    for (int i = 0; i < kCount; ++i)
        Named(std::to_string(i), kLargeSide);
    const std::size_t before = heap();
    store.BeginFrame();
    for (int i = 0; i < kCount; ++i)
        ASSERT_NE(store.Get(Named(std::to_string(i)), 1), nullptr);
    const std::size_t kept = heap() - before;
    Frame(); // over budget, but all of them were drawn a moment ago
    EXPECT_EQ(store.BytesInUse(), std::size_t{kCount} * kLargeSide * kLargeSide * 4);
    EXPECT_LT(kept, std::size_t{kLargeSide} * kLargeSide * 4) << "of " << store.BytesInUse() << " on the device";
}

// A live store, whose workers make pictures ahead of the frame that first draws them. A picture wanted by a frame while
// its pixels are still pending shows in that frame all the same, and is made once: by the worker that has begun it, or
// by the frame, when no worker has.
class LivePictureStoreTest : public testing::Test {
protected:
    // More than there are workers, so that a picture preloaded after these waits until they are let go.
    static constexpr int kBusyWorkers = 4;

    // Counts its makings; it tells `begun` when one begins, and waits for `go` before it ends.
    std::shared_ptr<Picture> Counted(std::atomic<int>& made, std::latch* begun = nullptr) {
        return std::make_shared<Picture>(
            Picture::Kind::Vector, Vec2(kSide, kSide),
            [&made, begun, released = released](const PictureDevice&, int width, int height) {
                if (begun)
                    begun->count_down();
                released.wait();
                ++made;
                return Bitmap(width, height, 0xFF336699);
            });
    }

    // Waits for what the workers have under way; the rest goes unmade.
    void Finish() { store.reset(); }

    ForgetfulDevice device;
    NoPictureFiles files;
    std::promise<void> go;
    std::shared_future<void> released = go.get_future().share();
    std::unique_ptr<PictureStore> store = std::make_unique<PictureStore>(device, files, true);
};

TEST_F(LivePictureStoreTest, APictureWantedWhileAWorkerMakesItShowsAndIsMadeOnce) {
    std::atomic<int> made = 0;
    std::latch begun(1);
    const auto picture = Counted(made, &begun);
    store->Preload(*picture);
    begun.wait();
    std::jthread letGo([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        go.set_value();
    });
    store->BeginFrame();
    const Raster* shown = store->Get(*picture, 1);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->width, kSide);
    EXPECT_FALSE(store->IsLoading(*picture));
    letGo.join();
    Finish();
    EXPECT_EQ(made, 1);
}

// A picture that has settled at a size between the store's steps, and is drawn again frame after frame, shows as it did
// until a resolution of just that size is made, and then has that one. One that is left on the screen keeps its own.
TEST_F(LivePictureStoreTest, ASettledPictureDrawnFrameAfterFrameGetsItsOwnSizeFromTheWorkers) {
    go.set_value();
    std::atomic<int> made = 0;
    const auto redrawn = Counted(made), left = Counted(made);
    constexpr float kShown = 0.8F * kSide;
    const auto shown = [&](Picture& picture, Vec2 settled) {
        const Raster* raster = store->Get(picture, 0.8F, false, settled);
        EXPECT_NE(raster, nullptr);
        return raster ? raster->width : 0;
    };
    store->BeginFrame();
    ASSERT_EQ(shown(*redrawn, {0, 0}), kSide);
    ASSERT_EQ(shown(*left, {0, 0}), kSide);
    int width = kSide;
    for (int frame = 0; frame < 1000 && width == kSide; ++frame) {
        store->BeginFrame();
        width = shown(*redrawn, {kShown, kShown});
        EXPECT_EQ(shown(*left, {kShown, kShown}), kSide);
        // Drawn again in every other frame, as a level at rest draws.
        if (frame % 2 == 0)
            store->Drawn(*store->Get(*redrawn, 0.8F, false, {kShown, kShown})->texture);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(width, 51);
    // Unevenly, it cannot go texel for pixel at any one size, and is filtered from the usual resolution.
    store->BeginFrame();
    EXPECT_EQ(shown(*redrawn, {kShown, kShown / 2}), kSide);
    Finish();
    EXPECT_EQ(made, 3);
}

// The answers that hold stay held while textures that none of them waits on come to be drawn frame after frame, as
// many do and stop doing at rest; the one that a settled picture's answer waits on undoes them.
TEST_F(LivePictureStoreTest, AnswersHoldUntilATextureThatOneWaitsOnIsDrawnFrameAfterFrame) {
    go.set_value();
    std::atomic<int> made = 0;
    const auto moving = Counted(made), settled = Counted(made);
    constexpr Vec2 kShown(0.8F * kSide, 0.8F * kSide);
    const auto frame = [&](bool drawSettled) {
        store->BeginFrame();
        const Raster* movingRaster = store->Get(*moving, 1);
        const Raster* settledRaster = store->Get(*settled, 0.8F, false, kShown);
        EXPECT_TRUE(store->LastAnswer().holds);
        store->Drawn(*movingRaster->texture);
        if (drawSettled)
            store->Drawn(*settledRaster->texture);
    };
    store->BeginFrame();
    ASSERT_NE(store->Get(*moving, 1), nullptr);
    ASSERT_NE(store->Get(*settled, 0.8F), nullptr);
    frame(false);
    const std::optional<std::uint64_t> answers = store->Answers();
    ASSERT_TRUE(answers);
    for (int i = 0; i < 100; ++i)
        frame(false);
    EXPECT_EQ(store->Answers(), answers);
    int frames = 0;
    while (frames < 100 && store->Answers() == answers) {
        frame(true);
        ++frames;
    }
    EXPECT_GT(frames, 1);
    EXPECT_LT(frames, 100);
    Finish();
}

TEST_F(LivePictureStoreTest, APictureWantedBeforeAnyWorkerBeginsItIsMadeInTheFrameAlone) {
    std::atomic<int> madeBusy = 0, made = 0;
    std::vector<std::shared_ptr<Picture>> busy;
    for (int i = 0; i < kBusyWorkers; ++i)
        store->Preload(*busy.emplace_back(Counted(madeBusy)));
    // Made on the spot, it cannot wait for the workers to be let go.
    const auto picture = std::make_shared<Picture>(Picture::Kind::Vector, Vec2(kSide, kSide),
                                                   [&made](const PictureDevice&, int width, int height) {
                                                       ++made;
                                                       return Bitmap(width, height, 0xFF336699);
                                                   });
    store->Preload(*picture);
    store->BeginFrame();
    ASSERT_NE(store->Get(*picture, 1), nullptr);
    EXPECT_EQ(made, 1);
    go.set_value();
    for (int frame = 0; frame < 1000 && store->AnyLoading(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        store->BeginFrame();
    }
    Finish();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(madeBusy, kBusyWorkers);
}

// A sliced picture settled at a size of its own, its corners and sides kept at their pixels and the rest stretched:
// once its slices have been drawn frame after frame, it gets one resolution of just that size, laid out as the slices
// lay it, and none before. The picture is nine cells of plain colour, its borders uneven, so that a side stretched, a
// border scaled or the picture turned upside down shows as a cell's colour where another's should be.
TEST(SlicedPictureStoreTest, ASettledSlicedPictureDrawnFrameAfterFrameIsLaidOutWholeAtItsSize) {
    class KeepingDevice : public ForgetfulDevice {
    public:
        struct Kept : DeviceTexture {
            void Upload(const Bitmap& bitmap) override { pixels = bitmap; }
            Bitmap pixels;
        };
        std::unique_ptr<DeviceTexture> CreateTexture(int, int, bool) override { return std::make_unique<Kept>(); }
    };
    // In units: the left and top borders 10 wide, the right and bottom 5, of 30.
    const Borders slice{10, 10, 5, 5};
    constexpr float kUnits = 30;
    const auto cell = [](int column, int row) { return 0xFF000000U | column * 0x500000U | row * 0x5000U | 0x33U; };
    const auto band = [&](int at, int length, float first, float last) {
        const float unit = static_cast<float>(at) * kUnits / static_cast<float>(length);
        return unit < first ? 0 : unit >= kUnits - last ? 2 : 1;
    };
    const auto picture = std::make_shared<Picture>(
        Picture::Kind::Vector, Vec2(kUnits, kUnits), [&](const PictureDevice&, int width, int height) {
            Bitmap bitmap(width, height);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    bitmap.At(x, y) =
                        cell(band(x, width, slice.left, slice.right), band(y, height, slice.top, slice.bottom));
            return bitmap;
        });
    picture->slice = slice;
    KeepingDevice device;
    NoPictureFiles files;
    PictureStore store(device, files, true);

    // Two pixels to a unit, laid out over 150 x 90: the borders 20 and 10 pixels wide, the middle 120 by 60.
    constexpr float kBorderScale = 2;
    const Vec2 settled(150, 90);
    const Raster* whole = nullptr;
    for (int frame = 0; frame < 2000 && !whole; ++frame) {
        store.BeginFrame();
        const Raster* sliced = store.Get(*picture, kBorderScale);
        ASSERT_NE(sliced, nullptr);
        whole = store.SlicedWhole(*picture, *sliced, false, settled, kBorderScale);
        if (frame == 0) {
            EXPECT_EQ(whole, nullptr) << "before its slices were drawn frame after frame";
        }
        if (!whole) {
            store.Drawn(*sliced->texture);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ASSERT_NE(whole, nullptr);
    ASSERT_EQ(whole->width, 150);
    ASSERT_EQ(whole->height, 90);
    const Bitmap& pixels = static_cast<const KeepingDevice::Kept&>(*whole->texture).pixels;
    ASSERT_EQ(pixels.width, 150);
    // Each cell's colour everywhere but within half a texel of where it meets another, which filtering mixes: the
    // middle is stretched four times across, so there that is two pixels.
    const int columns[] = {0, 20, 140, 150}, rows[] = {0, 20, 80, 90};
    constexpr int kMixed = 2;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            for (int y = rows[row] + kMixed; y < rows[row + 1] - kMixed; ++y)
                for (int x = columns[column] + kMixed; x < columns[column + 1] - kMixed; ++x)
                    ASSERT_EQ(pixels.At(x, y), cell(column, row)) << "at " << x << ", " << y;
    // It serves that size alone: settled at another, the slices are drawn as they were.
    store.BeginFrame();
    EXPECT_EQ(store.SlicedWhole(*picture, *store.Get(*picture, kBorderScale), false, {160, 90}, kBorderScale), nullptr);
    EXPECT_NE(store.Get(*picture, kBorderScale)->width, 150);
}

} // namespace
} // namespace Tumbo::Testing
