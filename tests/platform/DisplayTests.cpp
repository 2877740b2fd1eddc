#include "engine/graphics/Camera.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/PictureFiles.h"
#include "engine/graphics/PictureStore.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TextRenderer.h"
#include "engine/graphics/Tint.h"
#include "engine/ui/Toolkit.h"
#include "engine/video/VideoPlayer.h"
#include "platform/DrawPasses.h"
#include "platform/display/Display.h"
#include "platform/display/DrawingDevice.h"
#include "platform/display/PixelDevice.h"
#include "platform/display/PixelDrawer.h"
#include "platform/video/LibavVideo.h"
#include "support/EngineFixture.h"
#include "support/OwnXServer.h"

#include <SDL.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <thread>

namespace Tumbo::Testing {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000, kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;

MATCHER_P(IsAbout, expected, "") {
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(static_cast<int>(arg >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) > 3)
            return *result_listener << fmt::format("{:08X}, not {:08X}", arg, expected), false;
    return true;
}

Sprite Svg(int size, std::string_view body, std::string_view attributes = "") {
    return Sprite(PictureFromSvg(fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" {2}>{1}</svg>)", size, body, attributes)));
}

class DisplayTest : public EngineFixture {
public:
    static void AddCamera() { Spawn<Camera>().background = Color::Black(); }

protected:
    explicit DisplayTest(Graphics::Pace pace = Graphics::Pace::Still) : display(720, 1280, pace) { AddCamera(); }

    static SpriteRenderer& Square(std::uint32_t rgb, Vec2 at, Object* parent = nullptr) {
        auto& renderer = Object::Create("Square", parent).At(at).Add<SpriteRenderer>();
        renderer.sprite = Texture::Solid(Color::Hex(rgb), {100, 100});
        return renderer;
    }

    void Shoot() { shot = display.Capture(); }
    std::uint32_t At(int x, int y) const { return shot.At(360 + x, 640 - y); }
    long CountOf(std::uint32_t pixel) const { return std::ranges::count(shot.pixels, pixel); }

    Platform::Display display;
    Bitmap shot;
};

TEST_F(DisplayTest, SortsByOrderThenDepthButByHierarchyInsideAGroup) {
    Square(kRed, {0, 0}).GetObject().z = -1;
    Square(kGreen, {0, 0});
    Square(kBlue, {60, 0}).sortingOrder = 1;
    Object& group = Spawn<SortingGroup>().GetObject().At(0, 300);
    Square(kRed, {0, 0}, &group).sortingOrder = 9;
    Square(kGreen, {0, 0}, &group);
    Square(kRed, {0, -300}).GetObject().layer = 3;
    Camera::Main()->cullingMask = 1;
    Shoot();
    EXPECT_EQ(At(0, 0), kRed);
    EXPECT_EQ(At(30, 0), kBlue);
    EXPECT_EQ(At(0, 300), kGreen);
    EXPECT_EQ(At(0, -300), kBlack);
}

TEST_F(DisplayTest, ClipsAndTintsWhatLiesBelowAndNothingElse) {
    struct Porthole : Renderer {
        void Draw(Painter& painter) override { painter.Clip({0, 0, 20, 30}); }
    };
    Object& group = Spawn<SortingGroup>().GetObject();
    Object& masked = group.AddChild("Masked");
    masked.Add<Porthole>();
    masked.Add<Tint>().color.a = 0.5F;
    Square(kRed, {0, 0}, &masked);
    Square(kGreen, {200, 0}, &group);
    Shoot();
    EXPECT_THAT(At(10, 10), IsAbout(0xFF800000));
    EXPECT_EQ(CountOf(At(10, 10)), 20 * 30);
    EXPECT_EQ(CountOf(kGreen), 100 * 100);
}

TEST_F(DisplayTest, AnImageUncoversAsItsFillSays) {
    Image& image = AddImage(MakeCanvas(Object::Create("Canvas")).GetObject(), "Dial").Sized(200, 200);
    image.sprite = Texture::Solid(Color::Hex(kRed));
    using enum Image::Fill;
    // The quarters run clockwise from the top right.
    const std::vector<std::tuple<Image::Fill, float, std::string>> cases{
        {Horizontal, .5f, "..##"}, {Vertical, .5f, ".##."},          {Clockwise, .25f, "#..."},
        {Clockwise, .75f, "###."}, {CounterClockwise, .25f, "...#"}, {Clockwise, 0.f, "...."},
    };
    for (const auto& [fill, amount, expected] : cases) {
        image.fill = fill;
        image.fillAmount = amount;
        Shoot();
        std::string quarters;
        for (const std::uint32_t corner : {At(95, 95), At(95, -95), At(-95, -95), At(-95, 95)})
            quarters += corner == kRed ? '#' : '.';
        EXPECT_EQ(quarters, expected);
        EXPECT_NEAR(CountOf(kRed), 200 * 200 * amount, 200) << expected;
    }
}

TEST_F(DisplayTest, DrawsPicturesUprightSlicedGreyAndAdded) {
    SpriteRenderer& frame = Square(0, {0, 300});
    frame.sprite = Svg(30, R"(<path d="M0 0h30v30H0z" fill="#00f"/><path d="M0 0h10v10H0z" fill="red"/>)",
                       R"(data-slice="12 12 12 12")");
    frame.size = Vec2(400, 200);
    Square(kGreen, {-200, 0}).greyscale = true;
    Square(kRed, {0, 0});
    Square(kGreen, {0, 0}).additive = true;
    Shoot();
    EXPECT_EQ(At(-195, 395), kRed);
    EXPECT_EQ(CountOf(kRed), 10 * 10);
    EXPECT_THAT(At(-200, 0), IsAbout(0xFF969696));
    EXPECT_EQ(At(0, 0), 0xFFFFFF00);
}

TEST_F(DisplayTest, LeavingOutTransparentPartsLosesNothing) {
    Square(0, {0, 0}).sprite = Svg(600, R"(<path d="M5 5h90v300H5zM300 31h3v2h-3zM410 500h190v100H410z" fill="red"/>)");
    Shoot();
    EXPECT_EQ(CountOf(kRed), 90 * 300 + 3 * 2 + 190 * 100);
    EXPECT_EQ(At(-250, 250), kRed);
}

// Passes the frame on to the screen, and adds up how many pixels its pictures cover.
class FillCounter : public RenderDevice {
public:
    explicit FillCounter(RenderDevice& screen) : screen(screen) {}

    PixelRect Viewport() const override { return screen.Viewport(); }
    std::unique_ptr<DeviceTexture> CreateTexture(int width, int height, bool isTarget) override {
        return screen.CreateTexture(width, height, isTarget);
    }
    void Draw(const DrawPass& pass) override {
        picturePixels = 0;
        for (const DrawPass::Batch& batch : pass.batches) {
            for (std::size_t i = batch.first; batch.texture && i < batch.first + batch.count; i += 3) {
                const auto &a = pass.corners[i], &b = pass.corners[i + 1], &c = pass.corners[i + 2];
                picturePixels += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
            }
        }
        screen.Draw(pass);
    }
    void Show(DeviceTexture& picture, const std::vector<PixelRect>& changed) override { screen.Show(picture, changed); }

    float picturePixels = 0;

private:
    RenderDevice& screen;
};

// Software drawing pays for every pixel of a quad, seen or not.
TEST_F(DisplayTest, ASmallPictureCoversLittleMoreThanItsInkWhicheverWayItIsTurned) {
    FillCounter counter(display.GetDevice());
    Graphics::Current()->Connect(counter, Graphics::Pace::Still);
    SpriteRenderer& corner = Square(0, {0, 0});
    corner.sprite = Svg(60, R"(<path d="M0 0h20v10H0z" fill="red"/>)");
    for (const float degrees : {0.F, 90.F, 180.F, 30.F}) {
        SCOPED_TRACE(degrees);
        corner.GetObject().Rotated(degrees);
        Shoot();
        EXPECT_NEAR(CountOf(kRed), 20 * 10, degrees == 30 ? 20 : 0);
        EXPECT_LT(counter.picturePixels, 22 * 12);
    }

    corner.sprite = Svg(60, "");
    Shoot();
    EXPECT_EQ(counter.picturePixels, 0);
    Graphics::Current()->Connect(display.GetDevice(), Graphics::Pace::Still);
}

// Passes the frame on to the screen, and keeps where the last drawn pass put its pictures, with their sizes in texels.
class PlacingRecorder : public RenderDevice {
public:
    struct Quad {
        Rect box; // in pixels
        glm::ivec2 texels;
    };

    explicit PlacingRecorder(RenderDevice& screen) : screen(screen) {}

    PixelRect Viewport() const override { return screen.Viewport(); }
    std::unique_ptr<DeviceTexture> CreateTexture(int width, int height, bool isTarget) override {
        auto texture = screen.CreateTexture(width, height, isTarget);
        sizes[texture.get()] = {width, height};
        ++made[{width, height}];
        return texture;
    }
    // One box for each texture, around all of its triangles.
    void Draw(const DrawPass& pass) override {
        std::map<const DeviceTexture*, std::pair<Vec2, Vec2>> boxes;
        for (const DrawPass::Batch& batch : pass.batches) {
            for (std::size_t i = batch.first; batch.texture && i < batch.first + batch.count; ++i) {
                const Vec2 corner(pass.corners[i].x, pass.corners[i].y);
                auto [found, fresh] = boxes.try_emplace(batch.texture, corner, corner);
                found->second = {glm::min(found->second.first, corner), glm::max(found->second.second, corner)};
            }
        }
        quads.clear();
        for (const auto& [texture, box] : boxes)
            quads.push_back({Rect::FromCorners(box.first, box.second), sizes[texture]});
        screen.Draw(pass);
    }
    void Show(DeviceTexture& picture, const std::vector<PixelRect>& changed) override { screen.Show(picture, changed); }

    std::vector<Quad> quads;
    std::map<std::pair<int, int>, int> made;

private:
    RenderDevice& screen;
    std::map<const DeviceTexture*, glm::ivec2> sizes;
};

// A picture at its natural size but off the pixel grid is filtered while it moves; once it has stayed put, it goes on
// whole pixels, moved by less than half a pixel, so that the screen holds its texels themselves. Moved again, it goes
// back to where it really is, and settled again it needs no new raster.
TEST_F(DisplayTest, ASettledPictureGoesTexelForPixelAndAMovingOneWhereItIs) {
    PlacingRecorder recorder(display.GetDevice());
    Graphics::Current()->Connect(recorder, Graphics::Pace::Still);
    SpriteRenderer& sprite = Square(0, {10.3F, 20.45F});
    sprite.sprite = Svg(80, R"(<path d="M0 0h80v80H0z" fill="#00f"/><circle cx="37" cy="41" r="23" fill="red"/>)"
                            R"(<path d="M60 10l15 60l-40 5z" fill="#ff0"/>)");
    const auto frames = [&](int count, Vec2 step) {
        for (int i = 0; i < count; ++i) {
            sprite.GetObject().At(sprite.GetObject().position + step);
            Step();
            Shoot();
        }
    };
    const auto placed = [&](Vec2 at) {
        ASSERT_EQ(recorder.quads.size(), 1U);
        EXPECT_NEAR(recorder.quads[0].box.x, 360 + at.x - 40, 1e-3);
        EXPECT_NEAR(recorder.quads[0].box.y, 640 - at.y - 40, 1e-3);
        EXPECT_EQ(recorder.quads[0].box.width, 80);
    };

    frames(1, {0, 0});
    placed({10.3F, 20.45F});
    frames(Painter::kSettleFrames + 1, {0, 0});
    ASSERT_EQ(recorder.quads.size(), 1U);
    EXPECT_EQ(recorder.quads[0].box, Rect(330, 580, 80, 80));
    EXPECT_EQ(recorder.quads[0].texels, glm::ivec2(80, 80));
    const Bitmap texels = sprite.sprite.Data()->rasterise(Graphics::Current()->Pictures(), 80, 80);
    int differing = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x)
            differing += shot.At(330 + x, 580 + y) != texels.At(x, y);
    EXPECT_EQ(differing, 0);

    for (int i = 1; i <= 2 * Painter::kSettleFrames; ++i) {
        frames(1, {0.25F, 0});
        placed({10.3F + 0.25F * static_cast<float>(i), 20.45F});
    }
    frames(Painter::kSettleFrames + 1, {0, 0});
    ASSERT_EQ(recorder.quads.size(), 1U);
    EXPECT_EQ(recorder.quads[0].box, Rect(334, 580, 80, 80));
    EXPECT_EQ((recorder.made[{80, 80}]), 1);
    Graphics::Current()->Connect(display.GetDevice(), Graphics::Pace::Still);
}

// Repeated across an image, a picture settles as one shown once does: every repeat goes on whole pixels, texel for
// pixel, and none is filtered.
TEST_F(DisplayTest, ARepeatedPictureSettlesTexelForPixelToo) {
    PlacingRecorder recorder(display.GetDevice());
    Graphics::Current()->Connect(recorder, Graphics::Pace::Still);
    Image& image = AddImage(MakeCanvas(Object::Create("Canvas")).GetObject(), "Floor").Sized(200, 80).At(10.3F, 20.45F);
    image.sprite = Svg(80, R"(<path d="M0 0h80v80H0z" fill="#00f"/><circle cx="37" cy="41" r="23" fill="red"/>)");
    image.tiled = true;
    Step();
    Shoot();
    ASSERT_EQ(recorder.quads.size(), 1U);
    const auto offGrid = [](float value) { return std::abs(value - std::round(value)) > 0.01F; };
    ASSERT_TRUE(offGrid(recorder.quads[0].box.x) || offGrid(recorder.quads[0].box.y));
    for (long frame = 0; frame < Painter::kSettleFrames; ++frame) {
        Step();
        Shoot();
    }

    ASSERT_EQ(recorder.quads.size(), 1U);
    const Rect box = recorder.quads[0].box;
    const glm::ivec2 texels = recorder.quads[0].texels;
    EXPECT_FALSE(offGrid(box.x) || offGrid(box.y) || offGrid(box.width) || offGrid(box.height));
    ASSERT_NEAR(box.height, static_cast<float>(texels.y), 0.01F);
    ASSERT_GT(box.width, 2.F * static_cast<float>(texels.x));
    const Bitmap picture = image.sprite.Data()->rasterise(Graphics::Current()->Pictures(), texels.x, texels.y);
    const int left = static_cast<int>(std::round(box.x)), top = static_cast<int>(std::round(box.y));
    int differing = 0;
    for (int y = 0; y < texels.y; ++y)
        for (int x = 0; x < static_cast<int>(std::round(box.width)); ++x)
            differing += shot.At(left + x, top + y) != picture.At(x % texels.x, y);
    EXPECT_EQ(differing, 0);
    Graphics::Current()->Connect(display.GetDevice(), Graphics::Pace::Still);
}

TEST_F(DisplayTest, RenderTargetKeepsItsAlphaAndForgetsLastFrame) {
    Camera& studio = Spawn<Camera>();
    studio.GetObject().At(5000, 0);
    studio.orthographicSize = 200;
    studio.targetTexture = Texture::RenderTarget({400, 400});
    SpriteRenderer& actor = Square(kRed, {5000, 100});
    actor.color.a = 0.5F;
    Square(kBlue, {0, 100});
    Square(0, {0, 0}).sprite = studio.targetTexture;
    Shoot();
    EXPECT_THAT(At(0, 100), IsAbout(0xFF80007F));
    actor.GetObject().position.y = -100;
    Shoot();
    EXPECT_EQ(At(0, 100), kBlue);
    EXPECT_THAT(At(0, -100), IsAbout(0xFF800000));
    // Drawn again only where the actor was and is, the target holds what drawing it whole gives.
    actor.GetObject().position.x += 30;
    Shoot();
    EXPECT_EQ(shot.pixels, display.Capture(true).pixels);
}

// A camera's target drawn again where what it films changed, as a character that breathes, is drawn again on the
// screen only where those parts show, turned and enlarged as the picture that shows it is, and the window then holds
// what drawing everything gives.
TEST_F(DisplayTest, ATargetDrawnAgainInPartsIsShownAgainOnlyThere) {
    Camera& studio = Spawn<Camera>();
    studio.GetObject().At(5000, 0);
    studio.orthographicSize = 200;
    studio.targetTexture = Texture::RenderTarget({400, 400});
    Square(kBlue, {5000, -110}).GetObject().scale = {3.5F, 1.5F};
    SpriteRenderer& actor = Square(kRed, {5000, 100});
    Square(kGreen, {0, 300});
    SpriteRenderer& screen = Square(0, {0, 0});
    screen.sprite = studio.targetTexture;
    screen.GetObject().scale = {1, -0.9F};
    screen.GetObject().rotation = 20;
    EXPECT_EQ(display.DrawFrame(), 1);
    for (int move = 0; move < 3; ++move) {
        SCOPED_TRACE(move);
        display.ShowAgain();
        display.GetDevice().Present();
        actor.GetObject().position.x += 6;
        const float share = display.DrawFrame();
        // What shows of the target covers a fifth of the window; the actor's move, turned, much less.
        EXPECT_GT(share, 0);
        EXPECT_LT(share, 0.12F);
        // Filtered within a region, a turned picture may round a level apart from the same drawn whole.
        const Bitmap shown = display.GetDevice().ReadPixels(), whole = display.Capture(true);
        int apart = 0;
        for (std::size_t i = 0; i < shown.pixels.size(); ++i)
            for (int shift = 0; shift < 32; shift += 8)
                apart += std::abs(static_cast<int>(shown.pixels[i] >> shift & 0xFF) -
                                  static_cast<int>(whole.pixels[i] >> shift & 0xFF)) > 1;
        EXPECT_EQ(apart, 0);
    }
}

// What a camera films into a picture as large as the screen, shown over all of the window as it is, is drawn in the
// picture's place: the picture itself is not drawn, what hides part of the film hides it, and each frame is what
// drawing the film into its picture and showing that gives. Once the picture shows otherwise, faded here, it is drawn
// again at once, as the film is now.
TEST_F(DisplayTest, AFilmShownAsItIsIsDrawnInPlaceOfItsPicture) {
    struct Screening : Renderer {
        Texture film;
        Color color{1, 1, 1, 1};
        void Draw(Painter& painter) override {
            const Camera& main = *Camera::Main();
            painter.Draw(film, Rect::Around(main.GetObject().WorldPosition(), main.ViewSize()), color);
        }
    };
    Camera& studio = Spawn<Camera>();
    studio.GetObject().At(5000, 0);
    studio.orthographicSize = Camera::Main()->orthographicSize;
    studio.targetTexture = Texture::RenderTarget(Screen::Size());
    SpriteRenderer& actor = Square(kRed, {5000, 100});
    actor.color.a = 0.5F;
    Square(kBlue, {0, 100});
    Screening& screening = Spawn<Screening>();
    screening.film = studio.targetTexture;
    screening.sortingOrder = 1;
    // Over the film, as a panel over a character.
    Square(kGreen, {300, 300}).sortingOrder = 2;

    // Drawn into its picture at the first frame, before it was known to show as it is.
    EXPECT_EQ(display.DrawFrame(), 1);
    const Raster* raster = Graphics::Current()->Store()->Target(*studio.targetTexture.Data());
    ASSERT_TRUE(raster && raster->texture);
    ASSERT_EQ(std::pair(raster->width, raster->height), std::pair(720, 1280));
    const struct {
        const char* change;
        Vec2 at; // the actor's, in the film
        float alpha;
        bool drawn; // the film's picture
    } cases[] = {
        {"nothing", {0, 100}, 1, false},
        {"the actor moved", {10, 100}, 1, false},
        {"moved behind what covers the film", {300, 300}, 1, false},
        {"moved out from there", {0, -100}, 1, false},
        {"the film faded", {-10, -100}, 0.5F, true},
        {"shown as it is again", {0, -110}, 1, true},
        {"and moved", {0, -120}, 1, false},
    };
    for (const auto& [change, at, alpha, drawn] : cases) {
        SCOPED_TRACE(change);
        display.ShowAgain();
        display.GetDevice().Present();
        actor.GetObject().position = at + Vec2(5000, 0);
        screening.color.a = alpha;
        const std::uint64_t stamp = raster->texture->Stamp();
        EXPECT_EQ(display.DrawFrame() > 0, change != cases[0].change);
        EXPECT_EQ(raster->texture->Stamp() != stamp, drawn);
        shot = display.GetDevice().ReadPixels();
        EXPECT_EQ(shot.pixels, display.Capture(true).pixels);
        const auto within = [](Vec2 point, Vec2 centre) {
            return std::abs(point.x - centre.x) < 50 && std::abs(point.y - centre.y) < 50;
        };
        EXPECT_EQ(At(0, 100) == kBlue, !within({0, 100}, at));
        EXPECT_EQ(At(300, 300), kGreen);
        if (within(at, {300, 300}))
            continue;
        // The actor, half transparent, faded as the film is, over what lies below.
        const std::uint32_t below = within(at, {0, 100}) ? kBlue : kBlack;
        const auto channel = [&](int shift) {
            const float film = static_cast<float>(kRed >> shift & 0xFF) * 0.5F * alpha;
            const float rest = static_cast<float>(below >> shift & 0xFF) * (1 - 0.5F * alpha);
            return static_cast<std::uint32_t>(std::lround(film + rest)) << shift;
        };
        EXPECT_THAT(At(static_cast<int>(at.x), static_cast<int>(at.y)),
                    IsAbout(0xFF000000 | channel(16) | channel(8) | channel(0)));
    }
}

// Each change redraws a little of the kept picture, which then is what drawing everything gives; nothing changed draws
// nothing. The order of two overlapping squares changes what shows as surely as a move does. The window, shown the
// kept picture whole and presented, is then handed only the changed regions, and must come out the same.
TEST_F(DisplayTest, DrawsOnlyWhatChangedAndNothingWhenNothingDid) {
    SpriteRenderer& red = Square(kRed, {0, 0});
    SpriteRenderer& green = Square(kGreen, {50, 0});
    green.sortingOrder = 1;
    SpriteRenderer& blue = Square(kBlue, {-200, 300});
    // A stream shows new pixels in the same texture, drawn with the same corners as before.
    Bitmap frame(4, 4, 0xFF000000 | kRed);
    bool fresh = true;
    Square(kRed, {200, 300}).sprite =
        Texture::Stream({100, 100}, [&]() -> const Bitmap* { return std::exchange(fresh, false) ? &frame : nullptr; });
    Object* added = nullptr;
    const struct {
        const char* change;
        std::function<void()> make;
        float mostShare;
    } cases[] = {
        {"a move", [&] { blue.GetObject().position.x += 0.25F; }, 0.02F},
        {"a fade", [&] { blue.color.a = 0.5F; }, 0.02F},
        // Each painted as before is copied from the last frame: what differs in how it is painted shows all the same.
        {"a tint above it", [&] { blue.GetObject().Add<Tint>().color = Color::Hex(kGreen); }, 0.02F},
        {"greyed", [&] { blue.greyscale = true; }, 0.02F},
        {"added", [&] { green.additive = true; }, 0.02F},
        {"a size", [&] { green.size = Vec2(100, 120); }, 0.02F},
        {"a new picture",
         [&] {
             red.sprite = Texture::Solid(Color::Hex(kBlue), {100, 100});
         },
         0.02F},
        {"an order", [&] { std::swap(red.sortingOrder, green.sortingOrder); }, 0.03F},
        {"new pixels in the same picture",
         [&] {
             std::ranges::fill(frame.pixels, 0xFF000000 | kGreen);
             fresh = true;
         },
         0.02F},
        {"something new",
         [&] {
             added = &Square(kGreen, {200, -300}).GetObject();
         },
         0.02F},
        {"something gone", [&] { added->SetActive(false); }, 0.02F},
        // The window's surface is made again, and what was drawn in it must be drawn whole: moved with the bars, and
        // at the same size and place, where SDL may well make it at the same address.
        {"a wider window", [&] { display.GetWindow().Resize(722, 1280); }, 1},
        {"a move in it", [&] { blue.GetObject().position.x += 3; }, 0.02F},
        {"a window resized and back",
         [&] {
             display.GetWindow().Resize(730, 1280);
             display.GetWindow().Resize(722, 1280);
         },
         1},
        {"a move after that", [&] { blue.GetObject().position.y += 3; }, 0.02F},
        {"the camera", [&] { Camera::Main()->GetObject().position.x += 10; }, 1},
    };
    EXPECT_EQ(display.DrawFrame(), 1);
    EXPECT_EQ(display.DrawFrame(), 0);
    for (const auto& [change, make, mostShare] : cases) {
        SCOPED_TRACE(change);
        display.ShowAgain();
        display.GetDevice().Present();
        make();
        const float share = display.DrawFrame();
        EXPECT_GT(share, 0);
        EXPECT_LE(share, mostShare);
        const Bitmap shown = display.GetDevice().ReadPixels();
        EXPECT_EQ(display.DrawFrame(), 0);
        EXPECT_EQ(shown.pixels, display.Capture(true).pixels);
        EXPECT_EQ(display.Capture().pixels, display.Capture(true).pixels);
    }
}

TEST_F(DisplayTest, WhatAnOpaqueCoverHidesIsNotDrawnAgainAndWhatShowsIs) {
    SpriteRenderer& mover = Square(kRed, {0, 0});
    SpriteRenderer& plain = Square(kGreen, {0, 0});
    plain.GetObject().scale = {3, 3};
    plain.sortingOrder = 1;
    // Opaque but for a margin of 20 around it.
    SpriteRenderer& picture = Square(0, {0, 400});
    picture.sprite = Svg(200, R"(<path d="M20 20h160v160H20z" fill="#00f"/>)");
    picture.sortingOrder = 1;
    const struct {
        const char* change;
        std::function<void()> make;
        bool shows;
    } cases[] = {
        {"a move below a plain cover", [&] { mover.GetObject().position.x += 10; }, false},
        {"a move out from under it", [&] { mover.GetObject().position.x += 120; }, true},
        {"a move below a see-through cover",
         [&] {
             plain.color.a = 0.9F;
             display.DrawFrame();
             mover.GetObject().position.x -= 130;
         },
         true},
        {"a move below a picture's solid middle",
         [&] {
             mover.GetObject().At(0, 400);
             mover.GetObject().scale = {0.5F, 0.5F};
             display.DrawFrame();
             mover.GetObject().position.x += 20;
         },
         false},
        {"a move into its transparent margin", [&] { mover.GetObject().position.x += 50; }, true},
        {"a cover that goes", [&] { picture.GetObject().SetActive(false); }, true},
        {"a move below two covers that hide it together",
         [&] {
             plain.color.a = 1;
             mover.GetObject().At(150, 0);
             mover.GetObject().scale = {1, 1};
             SpriteRenderer& other = Square(kBlue, {200, 0});
             other.GetObject().scale = {1, 2};
             other.sortingOrder = 1;
             display.DrawFrame();
             mover.GetObject().position.x += 10;
         },
         false},
        {"a move above them",
         [&] {
             mover.sortingOrder = 2;
             display.DrawFrame();
             mover.GetObject().position.x -= 10;
         },
         true},
    };
    EXPECT_EQ(display.DrawFrame(), 1);
    for (const auto& [change, make, shows] : cases) {
        SCOPED_TRACE(change);
        make();
        EXPECT_EQ(display.DrawFrame() > 0, shows);
        EXPECT_EQ(display.Capture().pixels, display.Capture(true).pixels);
    }
}

// Drawn with one way of drawing, and the other beside it.
class ChangesDrawnTest : public DisplayTest, public testing::WithParamInterface<Platform::Drawing> {
protected:
    ChangesDrawnTest() {
        display.DrawTwice(GetParam(), GetParam() == Platform::Drawing::Pixels ? Platform::Drawing::OpenGl
                                                                              : Platform::Drawing::Pixels);
    }
};

INSTANTIATE_TEST_SUITE_P(Drawers, ChangesDrawnTest,
                         testing::Values(Platform::Drawing::Pixels, Platform::Drawing::OpenGl),
                         [](const auto& drawing) {
                             return drawing.param == Platform::Drawing::Pixels ? "Pixels" : "OpenGl";
                         });

// A picture of 20 by 20 texels shown ten times its size moves by a fraction of a pixel over a ground: only the pixels
// near its visible texels change, as far as filtering reaches beyond them, however it is turned or shrunk.
TEST_P(ChangesDrawnTest, AMovingPictureChangesNothingUnderItsClearMargins) {
    Square(kGreen, {0, 0}).GetObject().scale = {7, 12};
    // Clear but for four by four texels of several colours from `left`, `top`.
    const auto picture = [](int left, int top) {
        Bitmap bitmap(20, 20);
        for (int y = top; y < top + 4; ++y)
            for (int x = left; x < left + 4; ++x)
                bitmap.At(x, y) = 0xFF000000 | static_cast<std::uint32_t>(x * 60 % 256) << 16 |
                                  static_cast<std::uint32_t>(y * 40 % 256);
        return bitmap;
    };
    const struct {
        const char* placement;
        Bitmap pixels;
        float degrees;
        Vec2 scale;
        long mostPixels; // of 40,000 at most that the picture's box holds upright at full size
    } cases[] = {
        {"upright", picture(7, 9), 0, {1, 1}, 5000},
        {"turned", picture(7, 9), 30, {1, 1}, 9000},
        {"shrunk and mirrored", picture(9, 5), 0, {-0.45F, 0.45F}, 1500},
        {"visible to its corner", picture(0, 0), 0, {1, 1}, 4000},
        {"turned with its texels to the corner", picture(16, 16), -70, {0.8F, 0.8F}, 4000},
    };
    SpriteRenderer& mover = Square(0, {0, 0});
    mover.sortingOrder = 1;
    for (const auto& [placement, pixels, degrees, scale, mostPixels] : cases) {
        SCOPED_TRACE(placement);
        bool fresh = true;
        mover.sprite = Texture::Stream({200, 200}, [&pixels, &fresh]() -> const Bitmap* {
            return std::exchange(fresh, false) ? &pixels : nullptr;
        });
        mover.GetObject().At(10.3F, 20.6F).Rotated(degrees).Scaled(scale);
        display.DrawFrame();
        display.ShowAgain();
        display.GetDevice().Present();
        mover.GetObject().position += Vec2(3.5F, 2.25F);
        const float share = display.DrawFrame();
        EXPECT_GT(share, 0);
        EXPECT_LE(share * 720 * 1280, static_cast<float>(mostPixels));
        const Bitmap shown = display.GetDevice().ReadPixels();
        // A region's spans begin elsewhere than the whole picture's, and step to a filtered pixel's texels by other
        // sums, which may round a level apart; a pixel left out differs by far more.
        const Bitmap whole = display.Capture(true);
        const auto apart = [](std::uint32_t a, std::uint32_t b) {
            for (int shift = 0; shift < 32; shift += 8)
                if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) > 2)
                    return true;
            return false;
        };
        long differing = 0;
        for (std::size_t i = 0; i < whole.pixels.size(); ++i)
            differing += apart(shown.pixels[i], whole.pixels[i]);
        EXPECT_EQ(differing, 0);
    }
}

class WindowDrawingTest : public testing::TestWithParam<Platform::Drawing> {
protected:
    WindowDrawingTest() {
        pass.width = 720;
        pass.height = 1280;
    }

    std::unique_ptr<DeviceTexture> Texture(const Bitmap& pixels) {
        std::unique_ptr<DeviceTexture> texture = window->CreateTexture(pixels.width, pixels.height, false);
        texture->Upload(pixels);
        return texture;
    }
    Bitmap Drawn() {
        window->Draw(pass);
        return window->ReadPixels();
    }

    std::unique_ptr<Platform::DrawingDevice> window = Platform::DrawingDevice::Offscreen(720, 1280, GetParam());
    DrawPass pass;
};

INSTANTIATE_TEST_SUITE_P(Drawers, WindowDrawingTest,
                         testing::Values(Platform::Drawing::Pixels, Platform::Drawing::OpenGl),
                         [](const auto& drawing) {
                             return drawing.param == Platform::Drawing::Pixels ? "Pixels" : "OpenGl";
                         });

// Filtering costs software drawing dearly, and is left out where it would find each texel's own colour: a picture put
// texel for pixel at whole pixels, upright or mirrored. Off by half a pixel or scaled it must still blend, even just
// before the same picture is drawn without filtering.
TEST_P(WindowDrawingTest, APictureIsFilteredUnlessItLiesTexelForPixel) {
    Bitmap stripes(8, 4);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 4; ++y)
            stripes.At(x, y) = x % 2 == 0 ? kRed : kBlue;
    const std::unique_ptr<DeviceTexture> texture = Texture(stripes);
    AddQuad(pass, texture.get(), {10.5F, 10, 8, 4}, 0, 1, false);
    AddQuad(pass, texture.get(), {300, 10, 16, 4}, 0, 1, false);
    AddQuad(pass, texture.get(), {100, 10, 8, 4}, 0, 1, false);
    AddQuad(pass, texture.get(), {200, 10, 8, 4}, 1, 0, false);
    const Bitmap shown = Drawn();
    for (int x = 1; x < 7; ++x) {
        SCOPED_TRACE(x);
        EXPECT_THAT(shown.At(11 + x, 12), IsAbout(0xFF800080));
        EXPECT_EQ(shown.At(100 + x, 12), x % 2 == 0 ? kRed : kBlue);
        EXPECT_EQ(shown.At(200 + x, 12), x % 2 == 0 ? kBlue : kRed);
    }
    EXPECT_NE(shown.At(302, 12), kRed);
    EXPECT_NE(shown.At(302, 12), kBlue);
}

// What shows only a picture's solid part, in full colour, replaces what lies below instead of being blended in; the
// rest of the picture, and all of it when faded, still blends.
TEST_P(WindowDrawingTest, OnlyASolidPartInFullColourGoesUnblended) {
    Bitmap half(8, 8);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 8; ++y)
            half.At(x, y) = kBlue;
    const std::unique_ptr<DeviceTexture> texture = Texture(half);
    texture->SetSolidPart({0, 0, 0.5F, 1});
    AddQuad(pass, nullptr, {0, 0, 400, 20}, 0, 0, false, {0, 0, 0xFF, 0, 0, 0xFF, 0, 0});
    AddQuad(pass, texture.get(), {10, 10, 4, 8}, 0, 0.5F, true);
    AddQuad(pass, texture.get(), {100, 10, 8, 8}, 0, 1, true);
    AddQuad(pass, texture.get(), {200, 10, 4, 8}, 0, 0.5F, true, {0, 0, 0x80, 0x80, 0x80, 0x80, 0, 0});
    const Bitmap shown = Drawn();
    EXPECT_EQ(shown.At(12, 14), kBlue);
    EXPECT_EQ(shown.At(101, 14), kBlue);
    EXPECT_EQ(shown.At(106, 14), kRed);
    EXPECT_THAT(shown.At(202, 14), IsAbout(0xFF7F0080));
}

// The processor's drawing stands in for OpenGL's where that is drawn by the processor too, and must give the same
// picture: pictures scaled up and down, turned, mirrored, off the pixel grid, tinted, faded, shaded from corner to
// corner and added; plain colours; clips; a target drawn with its alpha and then shown; regions drawn again over a kept
// picture. Edges may fall a pixel apart where a corner lies on a pixel's centre, and filtering may round apart.
TEST(PixelDrawer, DrawsWhatOpenGlDraws) {
    Bitmap picture(37, 23);
    for (int x = 0; x < picture.width; ++x)
        for (int y = 0; y < picture.height; ++y) {
            const std::uint32_t alpha = (x * 7 + y * 11) % 3 == 0 ? 0xFF : static_cast<std::uint32_t>(x * 6 + y * 3);
            const auto part = [&](int value) { return static_cast<std::uint32_t>(value % 256) * alpha / 255; };
            picture.At(x, y) = alpha << 24 | part(x * 41) << 16 | part(y * 67) << 8 | part(x * y * 13);
        }
    const auto draw = [&](Platform::Drawing drawing) {
        auto window = Platform::DrawingDevice::Offscreen(360, 640, drawing);
        auto texture = window->CreateTexture(picture.width, picture.height, false);
        texture->Upload(picture);
        auto target = window->CreateTexture(64, 48, true);
        const auto quad = [](DrawPass& pass, DeviceTexture* from, Vec2 at, Vec2 across, Vec2 down, bool blend,
                             DrawPass::Corner ink, PixelRect clip) {
            std::array corners{ink, ink, ink, ink};
            const Vec2 points[]{at, at + across, at + across + down, at + down};
            const Vec2 texels[]{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (int i = 0; i < 4; ++i)
                std::tie(corners[i].x, corners[i].y, corners[i].u, corners[i].v) =
                    std::tuple(points[i].x, points[i].y, texels[i].x, texels[i].y);
            pass.batches.push_back({from, clip, blend, pass.corners.size(), 6});
            pass.corners.insert(pass.corners.end(),
                                {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
        };
        DrawPass into{target.get(), false, 64, 48};
        quad(into, texture.get(), {3.3F, 2.6F}, {50, 0}, {0, 40}, true, kWhiteInk, {0, 0, 64, 48});
        window->Draw(into);

        DrawPass pass{nullptr, true, 360, 640};
        const PixelRect all{0, 0, 360, 640};
        const DrawPass::Corner faded{0, 0, 0x80, 0x80, 0x80, 0x80, 0, 0}, tinted{0, 0, 0xC0, 0x40, 0x10, 0xE0, 0, 0};
        const DrawPass::Corner added{0, 0, 0x60, 0x30, 0x90, 0, 0, 0}, plain{0, 0, 0x20, 0x50, 0x70, 0xFF, 0, 0};
        quad(pass, nullptr, {0, 0}, {360, 0}, {0, 640}, false, plain, all);
        quad(pass, texture.get(), {10, 10}, {37, 0}, {0, 23}, true, kWhiteInk, all);
        quad(pass, texture.get(), {60.5F, 10.25F}, {111, 0}, {0, 69}, true, kWhiteInk, all);
        quad(pass, texture.get(), {180, 10}, {18.5F, 0}, {0, 11.5F}, true, kWhiteInk, all);
        quad(pass, texture.get(), {250, 40}, {60, 35}, {-35, 60}, true, tinted, all);
        quad(pass, texture.get(), {350, 100}, {-74, 0}, {0, 46}, false, kWhiteInk, all);
        quad(pass, texture.get(), {10, 100}, {90, 0}, {0, 60}, true, faded, {30, 110, 40, 35});
        quad(pass, texture.get(), {120, 100}, {90, 0}, {0, 60}, true, added, all);
        quad(pass, nullptr, {20, 180}, {120, 10}, {-10, 60}, true, faded, all);
        quad(pass, target.get(), {150, 180}, {128, 0}, {0, 96}, true, kWhiteInk, all);
        // Shaded from corner to corner: the second and third corners of the quad in other colours.
        quad(pass, texture.get(), {260, 300}, {90, 0}, {0, 90}, true, kWhiteInk, all);
        const auto recolour = [&](std::ptrdiff_t fromEnd, DrawPass::Corner ink) {
            DrawPass::Corner& corner = pass.corners.end()[-fromEnd];
            std::tie(corner.r, corner.g, corner.b, corner.a) = std::tuple(ink.r, ink.g, ink.b, ink.a);
        };
        recolour(5, {0, 0, 0x00, 0x40, 0x80, 0x80, 0, 0});
        for (const std::ptrdiff_t third : {4, 2})
            recolour(third, {0, 0, 0x10, 0x10, 0x10, 0x10, 0, 0});
        auto kept = window->CreateTexture(360, 640, true);
        pass.target = kept.get();
        window->Draw(pass);
        // Drawn again within a region, over the kept picture, with the ground shaded now.
        pass.regions = {{50, 20, 240, 300}};
        for (DrawPass::Batch& batch : pass.batches)
            batch.clip = pass.regions[0];
        pass.corners[0].r = pass.corners[3].r = pass.corners[4].r = 0x90;
        window->Draw(pass);
        window->Show(*kept, {});
        return window->ReadPixels();
    };
    const Bitmap byPixels = draw(Platform::Drawing::Pixels), byGl = draw(Platform::Drawing::OpenGl);
    ASSERT_EQ(byPixels.pixels.size(), byGl.pixels.size());
    int apart = 0, farApart = 0;
    for (std::size_t i = 0; i < byGl.pixels.size(); ++i) {
        int most = 0;
        for (int shift = 0; shift < 32; shift += 8)
            most = std::max(most, std::abs(static_cast<int>(byPixels.pixels[i] >> shift & 0xFF) -
                                           static_cast<int>(byGl.pixels[i] >> shift & 0xFF)));
        apart += most > 3;
        farApart += most > 24;
    }
    EXPECT_LT(apart, 50) << farApart;
    EXPECT_LT(farApart, 20);
}

// On a desktop the window may be handed only the regions that changed. After its size changes, taller or wider and
// with the bars moved, a small change must still leave it showing what drawing everything gives. Its own CTest entry
// runs it in a window of a virtual X server.
class DesktopWindowTest : public EngineFixture {
protected:
    void SetUp() override {
        // Elsewhere the test runs itself again in an X server of its own, and needs no window here.
        if (std::getenv(kOwnServer))
            display.emplace("Tumbo");
        DisplayTest::AddCamera();
    }

    static constexpr const char* kOwnServer = "TUMBO_DESKTOP_WINDOW";

    // As the game's loop does, which is where SDL hears of the new size.
    void ResizeTo(int width, int height) {
        display->GetWindow().Resize(width, height);
        for (int tries = 0; display->GetWindow().SizeInPoints() != Vec2(width, height) && tries < 200; ++tries) {
            SDL_PumpEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_EQ(display->GetWindow().SizeInPoints(), Vec2(width, height));
    }

    float Frame() {
        const float drawn = display->DrawFrame();
        if (display->GetDevice().TakeLost())
            display->ShowAgain();
        display->GetDevice().Present();
        return drawn;
    }

    std::optional<Platform::Display> display;
};

TEST_F(DesktopWindowTest, ShowsAfterAResizeWhatDrawingEverythingGives) {
    if (RanInOwnXServer(kOwnServer, {std::string(kOwnServer) + "=1", "SDL_VIDEODRIVER=x11"}))
        return;
    Platform::Window& window = display->GetWindow();
    Platform::DrawingDevice& device = display->GetDevice();
    auto& square = Object::Create("Square").Add<SpriteRenderer>();
    square.sprite = Texture::Solid(Color::Hex(kRed), {100, 100});
    Object::Create("Corner").At(-300, 500).Add<SpriteRenderer>().sprite = Texture::Solid(Color::Hex(kBlue), {100, 100});
    Frame();
    for (const auto& [width, height] : {std::pair(500, 1200), std::pair(1000, 800), std::pair(400, 1000)}) {
        SCOPED_TRACE(fmt::format("{} x {}", width, height));
        ResizeTo(width, height);
        Frame();
        Frame();
        square.GetObject().position.x += 7;
        EXPECT_GT(Frame(), 0);
        device.Finish();
        const Bitmap shown = window.ReadShown();
        ASSERT_EQ(shown.width, window.Viewport().width);
        ASSERT_EQ(shown.height, window.Viewport().height);
        EXPECT_TRUE(shown.pixels == display->Capture(true).pixels);
    }
}

// Keeps the X server reading no client's requests but its own, as a busy server may be slow to read a put, until it
// lets go from a thread of its own a while after it is told to.
class HeldServer {
public:
    HeldServer() {
        void* library = SDL_LoadObject("libX11.so.6");
        const auto call = [&](const char* name) { return library ? SDL_LoadFunction(library, name) : nullptr; };
        open = reinterpret_cast<void* (*)(const char*)>(call("XOpenDisplay"));
        grab = reinterpret_cast<int (*)(void*)>(call("XGrabServer"));
        ungrab = reinterpret_cast<int (*)(void*)>(call("XUngrabServer"));
        sync = reinterpret_cast<int (*)(void*, int)>(call("XSync"));
        close = reinterpret_cast<int (*)(void*)>(call("XCloseDisplay"));
        display = open && grab && ungrab && sync && close ? open(nullptr) : nullptr;
        if (display) {
            grab(display);
            sync(display, 0);
        }
    }
    ~HeldServer() {
        if (!display)
            return;
        if (letting.joinable())
            letting.join();
        else
            ungrab(display);
        close(display);
    }
    HeldServer(const HeldServer&) = delete;
    HeldServer& operator=(const HeldServer&) = delete;

    bool Holds() const { return display != nullptr; }
    void LetGoAfter(std::chrono::milliseconds wait) {
        letting = std::thread([this, wait] {
            std::this_thread::sleep_for(wait);
            ungrab(display);
            sync(display, 0);
        });
    }

private:
    void* (*open)(const char*) = nullptr;
    int (*grab)(void*) = nullptr;
    int (*ungrab)(void*) = nullptr;
    int (*sync)(void*, int) = nullptr;
    int (*close)(void*) = nullptr;
    void* display = nullptr;
    std::thread letting;
};

// Where the X server shares memory with the game, the pixel device puts the changed regions itself and does not wait
// for the server at each frame. The next frame is drawn at once, as the game's is, while the server has not read the
// last yet: the window must show exactly the last frame until the next is presented, whether one region changed,
// several far apart, or one only in colour.
TEST_F(DesktopWindowTest, ShowsEachFrameThatItPutsThroughSharedMemory) {
    if (RanInOwnXServer(kOwnServer, {std::string(kOwnServer) + "=1", "SDL_VIDEODRIVER=x11"}))
        return;
    Platform::Window& window = display->GetWindow();
    auto* device = dynamic_cast<Platform::PixelDevice*>(&display->GetDevice());
    ASSERT_TRUE(device && device->Shares());
    auto& square = Object::Create("Square").Add<SpriteRenderer>();
    square.sprite = Texture::Solid(Color::Hex(kRed), {100, 100});
    auto& corner = Object::Create("Corner").At(-300, 500).Add<SpriteRenderer>();
    corner.sprite = Texture::Solid(Color::Hex(kBlue), {100, 100});
    Frame();
    Bitmap presented = device->ReadPixels();
    // Each draws over what the one before changed.
    const std::function<void()> kChanges[] = {
        [&] { square.GetObject().position.x += 7; },
        [&] {
            square.GetObject().position.y -= 40;
            corner.GetObject().position.x += 150;
        },
        [&] { corner.color = Color::Hex(kGreen); },
        [] {},
    };
    std::optional<HeldServer> held;
    for (std::size_t step = 0; step < std::size(kChanges); ++step) {
        SCOPED_TRACE(fmt::format("change {}", step));
        kChanges[step]();
        if (held)
            held->LetGoAfter(std::chrono::milliseconds(200));
        const float drawn = display->DrawFrame();
        held.reset();
        EXPECT_EQ(drawn > 0, step + 1 < std::size(kChanges));
        device->Finish();
        const Bitmap shown = window.ReadShown();
        ASSERT_EQ(shown.width, window.Viewport().width);
        EXPECT_TRUE(shown.pixels == presented.pixels);
        presented = device->ReadPixels();
        if (device->TakeLost())
            display->ShowAgain();
        held.emplace();
        ASSERT_TRUE(held->Holds());
        device->Present();
    }
    held.reset();
    // All of it drawn again is shown whole at the next present, and is the same.
    const Bitmap everything = display->Capture(true);
    EXPECT_TRUE(everything.pixels == presented.pixels);
    Frame();
    device->Finish();
    EXPECT_TRUE(window.ReadShown().pixels == everything.pixels);
}

// The window goes back where the player left it, kept on the screen (1280 x 1424 here), and full screen and back.
TEST_F(DesktopWindowTest, StandsWhereItWasLeftOnTheScreenAndGoesFullScreenAndBack) {
    if (RanInOwnXServer(kOwnServer, {std::string(kOwnServer) + "=1", "SDL_VIDEODRIVER=x11"}))
        return;
    using Placement = Platform::Window::Placement;
    Platform::Window& window = display->GetWindow();
    const auto settlesAt = [&](const Placement& expected) {
        for (int tries = 0; tries < 200; ++tries) {
            SDL_PumpEvents();
            window.NotePlacement();
            if (window.LastPlacement() == expected)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    };
    const auto text = [](const Placement& place) {
        return fmt::format("{} x {} at {}, {}", place.width, place.height, place.x, place.y);
    };
    // Where it was left, and where it must stand.
    const std::pair<Placement, Placement> kCases[] = {
        {{100, 50, 450, 800}, {100, 50, 450, 800}},
        {{1000, 1000, 450, 800}, {830, 624, 450, 800}},
        {{-9000, 20, 5000, 9000}, {0, 0, 1280, 1424}},
    };
    for (const auto& [left, expected] : kCases) {
        SCOPED_TRACE(text(left));
        window.Place(left);
        EXPECT_TRUE(settlesAt(expected)) << "it stands " << text(window.LastPlacement());
    }

    window.Place(kCases[0].first);
    ASSERT_TRUE(settlesAt(kCases[0].second));
    window.ToggleFullScreen();
    for (int tries = 0; window.SizeInPoints() != Vec2(1280, 1424) && tries < 200; ++tries) {
        SDL_PumpEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(window.SizeInPoints(), Vec2(1280, 1424));
    window.NotePlacement();
    EXPECT_EQ(window.LastPlacement(), kCases[0].second) << "full screen is no place to remember";
    window.ToggleFullScreen();
    EXPECT_TRUE(settlesAt(kCases[0].second)) << "it stands " << text(window.LastPlacement());
}

TEST_F(DisplayTest, DrawsLinesAndLeavesWorldParticlesBehind) {
    LineRenderer& line = Spawn<LineRenderer>();
    line.points = {{0, 300}, {0, 300}, {50, 300}, {100, 300}};
    line.startWidth = line.endWidth = 10;
    line.startColor = line.endColor = Color::Hex(kGreen);
    ParticleSystem& sparks = Spawn<ParticleSystem>();
    sparks.worldSpace = true;
    sparks.startSize = 40;
    sparks.startColor = Color::Hex(kRed);
    sparks.Emit(1);
    sparks.GetObject().At(200, 0);
    Shoot();
    EXPECT_EQ(CountOf(kGreen), 100 * 10);
    EXPECT_EQ(At(0, 0), kRed);
}

TEST_F(DisplayTest, TextShowsItsSpansOutlineAndSprites) {
    TextRenderer& label = Spawn<TextRenderer>();
    label.text = "I<color=#ff0000>I</color><sprite=0>";
    label.color = Color::Hex(kGreen);
    label.style = {.size = 100, .sprites = {"ui/dot"}, .outline = 6, .outlineColor = Color::Hex(kBlue)};
    const TextLayout layout = TextLayout::Make(label.text, label.style, {0, 0});
    const auto middleOf = [&](std::size_t index) {
        return At(RoundToInt(layout.characters[index].cursor.x + layout.characters[index].width / 2), 0);
    };
    Shoot();
    EXPECT_EQ(middleOf(0), kGreen);
    EXPECT_EQ(middleOf(label.text.find("I</")), kRed);
    EXPECT_NE(middleOf(label.text.size() - 1), kBlack);
    EXPECT_GT(CountOf(kBlue), 1000);
}

TEST_F(DisplayTest, TextFitsTheSizeThatItAsksFor) {
    for (const char* text : {"Play", "Køb flere træk", "<size=150%>12</size> moves\nleft", "bad \xC3 bytes", ""}) {
        TextBlock block;
        const TextStyle style{.size = 37, .bestFit = true};
        block.Set(text, style, {0, 0});
        block.Set(text, style, block.PreferredSize());
        EXPECT_EQ(block.Layout().fontSize, 37) << text;
        EXPECT_EQ(block.Layout().visibleCount, std::string_view(text).size()) << text;
    }
    const TextLayout field = TextLayout::Make("æW", {.align = TextAlign::Left}, {300, 50});
    EXPECT_EQ(field.CaretAt({field.characters[0].width - 1, -25}), 2U);
}

TEST_F(DisplayTest, PngSurvivesARoundTripAndATruncatedOneIsRefused) {
    const std::string png = Svg(40, R"(<path d="M0 0h40v20H0z" fill="red" opacity=".5"/>)").EncodePng();
    EXPECT_FALSE(Texture::FromPng(png.substr(0, png.size() / 2)));
    Square(0, {0, 0}).sprite = Texture::FromPng(png);
    Shoot();
    EXPECT_THAT(At(0, 10), IsAbout(0xFF800000));
    EXPECT_EQ(At(0, -10), kBlack);
}

TEST_F(DisplayTest, VideoSeeksExactlyKeepsItsAlphaAndReportsItsEnd) {
    App().GetDevices().Set<VideoDevice>(std::make_shared<Platform::LibavVideo>());
    VideoPlayer& player = Spawn<VideoPlayer>();
    std::string events;
    player.ready.Add([&] { events += "ready "; });
    player.finished.Add([&] { events += "finished "; });
    player.failed.Add([&](const std::string&) { events += "failed "; });
    Square(0, {0, 0}).sprite = player.Output();
    Camera::Main()->background = Color::Hex(kGreen);

    player.Open("settings.json");
    Step();
    player.Open("video/tumbo_win.webm");
    player.Play();
    for (int i = 0; i < 5; ++i) {
        RunFor(0.25F);
        Shoot();
    }
    const Bitmap played = shot;
    const float playedMs = player.TimeMs();
    EXPECT_NE(At(0, 0), kGreen);
    EXPECT_EQ(At(2 - player.Info().width / 2, player.Info().height / 2 - 2), kGreen);

    RunFor(player.Info().seconds);
    Shoot();
    EXPECT_FALSE(shot.pixels == played.pixels);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(events, "failed ready finished ");
    player.SeekMs(playedMs);
    Shoot();
    EXPECT_TRUE(shot.pixels == played.pixels);
}

// Four pixels at a time, as a frame is decoded, and one at a time for the rest of a row: every channel at every alpha
// is scaled as one pixel alone would be, and the alpha kept.
TEST(LibavVideo, PremultipliesEachChannelByItsAlpha) {
    std::vector<std::uint32_t> pixels, wanted;
    for (std::uint32_t alpha = 0; alpha < 256; ++alpha) {
        for (std::uint32_t value = 0; value < 256; ++value) {
            const std::uint32_t r = value, g = 255 - value, b = value * 7 & 0xFF;
            pixels.push_back(alpha << 24 | r << 16 | g << 8 | b);
            const auto scaled = [&](std::uint32_t channel) { return channel * (alpha + alpha / 128) / 256; };
            wanted.push_back(alpha << 24 | scaled(r) << 16 | scaled(g) << 8 | scaled(b));
        }
    }
    pixels.push_back(0x80FF40C0);
    wanted.push_back(0x80802060);
    Platform::Premultiply(pixels);
    EXPECT_EQ(pixels, wanted);
}

TEST(LibavVideo, StreamsTheSoundTrackToItsEndAndSeeksWithinIt) {
    const Platform::LibavVideo device;
    const auto file = BuildInfo::ResourceRoots().front() / "video/advert.webm";
    const std::unique_ptr<SoundStream> stream = device.OpenSound(file);
    ASSERT_TRUE(stream);
    std::vector<std::int16_t> whole;
    for (AudioSamples chunk; !(chunk = stream->Read(0.25F)).data.empty();) {
        ASSERT_EQ(chunk.channels, 2);
        ASSERT_EQ(chunk.rateHz, VideoDevice::kSoundRate);
        ASSERT_LE(chunk.data.size(), 2U * VideoDevice::kSoundRate / 4);
        whole.insert(whole.end(), chunk.data.begin(), chunk.data.end());
    }
    EXPECT_NEAR(static_cast<double>(whole.size()) / 2 / VideoDevice::kSoundRate, device.Open(file)->Info().seconds,
                0.1);
    EXPECT_GT(std::ranges::max(whole), 1000);

    // From the middle, it goes on as the whole track does there, give or take a millisecond.
    constexpr float kSeekSeconds = 3.5F;
    constexpr int kLeeway = VideoDevice::kSoundRate / 1000;
    stream->Seek(kSeekSeconds);
    const std::vector<std::int16_t> resumed = stream->Read(0.1F).data;
    ASSERT_EQ(resumed.size(), 2U * VideoDevice::kSoundRate / 10);
    const auto loudest = std::ranges::max(resumed, {}, [](std::int16_t s) { return std::abs(s); });
    EXPECT_GT(std::abs(loudest), 1000);
    int closest = INT16_MAX;
    for (int lag = -kLeeway; lag <= kLeeway; ++lag) {
        const auto at = whole.begin() + 2 * (static_cast<std::ptrdiff_t>(kSeekSeconds * VideoDevice::kSoundRate) + lag);
        int worst = 0;
        for (std::size_t i = 0; i < resumed.size(); ++i)
            worst = std::max(worst, std::abs(resumed[i] - at[static_cast<std::ptrdiff_t>(i)]));
        closest = std::min(closest, worst);
    }
    EXPECT_LT(closest, std::abs(loudest) / 20);

    EXPECT_FALSE(device.OpenSound(BuildInfo::ResourceRoots().front() / "video/tumbo_win.webm")) << "has no sound";
}

class LiveDisplayTest : public DisplayTest {
protected:
    LiveDisplayTest() : DisplayTest(Graphics::Pace::Live) {}
};

TEST_F(LiveDisplayTest, LargePictureComesFromTheBackgroundAndGoesWithItsLastHandle) {
    SpriteRenderer& map = Square(0, {0, 0});
    map.sprite = Svg(1000, R"(<path d="M0 0h1000v1000H0z" fill="red"/>)");
    Shoot();
    EXPECT_EQ(At(0, 0), kBlack);
    while (!map.sprite.IsReady())
        std::this_thread::yield();
    Shoot();
    EXPECT_EQ(At(0, 0), kRed);

    map.sprite = nullptr;
    Shoot();
    EXPECT_EQ(Graphics::Current()->Store()->BytesInUse(), 0U);
}

} // namespace
} // namespace Tumbo::Testing
