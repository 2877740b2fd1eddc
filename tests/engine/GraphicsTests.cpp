/*
 * Checks pictures, cameras, particles and text layout against numbers that can be worked out by
 * hand. Each test sets fields or passes a style and a box, then compares what comes back. Faults
 * gather in the fixture until TakeFaults hands them over. The text tests rest on a character being
 * half its font size wide, 10 at size 20.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/TextBlock.h"
#include "engine/io/Files.h"
#include "support/EngineFixture.h"

namespace Tumbo::Testing {
namespace {

using GraphicsWithoutDevices = EngineFixture;

TEST_F(GraphicsWithoutDevices, PicturesKnowTheirMeasuresAndMissingOnesAreReported) {
    // The viewBox of 100 by 50 is shown at 200 by 100, so its units count double and the slice
    // becomes 10, 20, 30, 40. The pivot is a fraction measured from below: x is (-25 + 50) / 100 =
    // 0.25, and y = 50 is the bottom edge, hence 0.
    Files::Write(folder.Path() / "own/art/ui/frame.svg", R"(<?xml version="1.0"?><svg stroke-width="3" width="200"
        height="100" viewBox="-50 0 100 50" data-slice="5 10 15 20" data-pivot="-25 50"/>)");
    Files::Write(folder.Path() / "own/art/ui/broken.svg", "<svg width=");
    Files::Write(folder.Path() / "own/art/aliases.txt", "# names\nLoading Screen/Frame   ui/frame\n");
    config.resourceRoots.insert(config.resourceRoots.begin(), folder.Path() / "own");
    Restart();

    const Sprite frame = Sprite::Load("Loading Screen/Frame");
    EXPECT_EQ(frame, Sprite::Load("ui/frame"));
    EXPECT_EQ(frame.Size(), Vec2(200, 100));
    EXPECT_EQ(frame.Pivot(), Vec2(0.25F, 0));
    EXPECT_EQ(frame.Slice(), (Borders{10, 20, 30, 40}));

    EXPECT_FALSE(Sprite::Find("ui/absent"));
    EXPECT_FALSE(Texture::FromPng("<html>Not found</html>"));
    EXPECT_TRUE(TakeFaults().empty());
    EXPECT_TRUE(Sprite::Load("ui/absent"));
    EXPECT_TRUE(Sprite::Load("ui/broken"));
    EXPECT_EQ(TakeFaults().size(), 2U);
}

TEST_F(GraphicsWithoutDevices, CameraConvertsBetweenWorldAndScreen) {
    Camera& camera = Spawn<Camera>();
    camera.GetObject().At(4, 3);
    camera.orthographicSize = 8;
    // From the centre to the top edge are 8 units or 640 pixels, so a unit is 80 pixels, and the
    // left edge lies 360 / 80 = 4.5 units left of x = 4.
    EXPECT_EQ(camera.WorldToScreen({4, 11}), Vec2(360, 1280));
    EXPECT_EQ(camera.ScreenToWorld({0, 640}), Vec2(-0.5F, 3));
    camera.targetTexture = Texture::RenderTarget({100, 100});
    EXPECT_EQ(camera.WorldToViewport({12, -5}), Vec2(1, 0));
}

TEST_F(GraphicsWithoutDevices, ParticlesEmitLiveOutTheirTimeAndPlayWithTheirChildren) {
    ParticleSystem& sparks = Spawn<ParticleSystem>();
    sparks.burst = 10;
    sparks.rate = 20;
    sparks.startLifetime = 2;
    ParticleSystem& smoke = sparks.GetObject().AddChild("Smoke").Add<ParticleSystem>();
    smoke.rate = 100;
    smoke.loop = true;
    smoke.maxParticles = 25;
    smoke.startLifetime = 3;

    sparks.Play();
    RunFor(1.5F);
    // Thirty is the burst of 10 and one second's worth at 20, none of them past the lifetime of 2.
    // Smoke reached its cap of 25 within a quarter of a second.
    EXPECT_NEAR(sparks.ParticleCount(), 30, 1);
    EXPECT_EQ(smoke.ParticleCount(), 25);
    // Stops smoke too, which would otherwise loop on. Its particles, born by 0.25 s, last until
    // about 3.25: past the check at 3.1, but not the one at 3.6.
    sparks.Stop();
    RunFor(1.6F);
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_TRUE(sparks.AnyPlaying());
    RunFor(0.5F);
    EXPECT_FALSE(sparks.AnyPlaying());
}

TEST_F(GraphicsWithoutDevices, TagsAreCharactersWithoutWidth) {
    const std::string text = "a<b>æ</b> <link=terms>cd</link><odd>";
    const TextLayout layout = TextLayout::Make(text, {.size = 20, .align = TextAlign::TopLeft}, {500, 100});
    // Entries go by byte, so the tags and both bytes of æ have theirs, and there is one more after
    // the last.
    ASSERT_EQ(layout.characters.size(), text.size() + 1);
    EXPECT_EQ(layout.characters[text.find("<b>")].width, 0);
    EXPECT_EQ(layout.characters[text.find("cd")].cursor, Vec2(30, 0));
    EXPECT_EQ(layout.size.x, 100) << "an unknown tag shows as written";
    EXPECT_EQ(layout.LinkAt({45, -10}), 0);
    EXPECT_EQ(layout.LinkAt({55, -10}), -1);
    EXPECT_EQ(StripRichTags(text + "\xFF"), "aæ cd<odd>?");
}

TEST_F(GraphicsWithoutDevices, TextWrapsShrinksAndCountsWhatIsVisible) {
    TextStyle style{.size = 20};
    const TextLayout wrapped = TextLayout::Make("one two three", style, {75, 30});
    EXPECT_EQ(wrapped.lineCount, 2);
    // The first line takes 7 characters, 70 of 75, and the space it breaks at; the second is
    // counted as a line but does not fit into the height of 30.
    EXPECT_EQ(wrapped.visibleCount, 8U);

    style.bestFit = true;
    style.minSize = 4;
    // Nine letters of width 8 fill the 72 exactly.
    EXPECT_EQ(TextLayout::Make("Marmalade", style, {72, 500}).fontSize, 16) << "a word is shrunk, not broken";
}

TEST_F(GraphicsWithoutDevices, TextIsLaidOutAgainOnlyWhenItChanges) {
    TextBlock block;
    for (const char* text : {"12", "12", "12", "13"}) {
        block.Set(text, {}, {100, 40});
        block.Layout();
    }
    EXPECT_EQ(block.LayoutCount(), 2);
}

} // namespace
} // namespace Tumbo::Testing
