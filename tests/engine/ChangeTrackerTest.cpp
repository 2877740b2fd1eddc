#include "engine/graphics/ChangeTracker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace Tumbo::Testing {
namespace {

constexpr int kSide = 400;

// Plain-colour quads, in the order drawn, each as Painter draws one: opaque ones hide what lies below them.
struct Quad {
    PixelRect rect;
    std::uint8_t alpha = 255;
    std::uint8_t red = 200;
    // Moves its left and right sides off whole pixels.
    float left = 0, right = 0;
};

DrawPass PassOf(const std::vector<Quad>& quads) {
    DrawPass pass;
    pass.width = pass.height = kSide;
    pass.batches.push_back({nullptr, {0, 0, kSide, kSide}, true, 0, 0});
    for (const Quad& quad : quads) {
        const auto corner = [&](float x, int y) {
            return DrawPass::Corner{x, static_cast<float>(y), quad.red, 0, 0, quad.alpha, 0, 0};
        };
        const PixelRect& r = quad.rect;
        const float left = static_cast<float>(r.x) + quad.left, right = static_cast<float>(r.x + r.width) + quad.right;
        const DrawPass::Corner a = corner(left, r.y), b = corner(right, r.y), c = corner(right, r.y + r.height),
                               d = corner(left, r.y + r.height);
        pass.corners.insert(pass.corners.end(), {a, b, c, a, c, d});
    }
    pass.batches.back().count = pass.corners.size();
    return pass;
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

long AreaOf(const std::vector<PixelRect>& regions) {
    long area = 0;
    for (const PixelRect& region : regions)
        area += static_cast<long>(region.width) * region.height;
    return area;
}

// What a quad's triangles can touch: a pixel around it.
PixelRect Around(const PixelRect& rect) {
    return {rect.x - 1, rect.y - 1, rect.width + 2, rect.height + 2};
}

// Enough opaque quads, apart, that the tracker passes over runs of them: a 6 by 6 grid of 20 pixel squares.
std::vector<Quad> Grid() {
    std::vector<Quad> quads;
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 6; ++column)
            quads.push_back({{20 + column * 60, 20 + row * 60, 20, 20}});
    return quads;
}

// What a tracker found of the pass that it compared last, which a partial redraw picks from: the same however it was
// found.
void ExpectMeasuredAsNew(const ChangeTracker& tracker, const DrawPass& pass) {
    ChangeTracker fresh;
    fresh.Compare(pass);
    const auto& triangles = tracker.Triangles();
    const auto& expected = fresh.Triangles();
    ASSERT_EQ(triangles.size(), expected.size());
    for (std::size_t index = 0; index < triangles.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(triangles[index].key, expected[index].key);
        EXPECT_EQ(triangles[index].shape, expected[index].shape);
        EXPECT_EQ(triangles[index].box, expected[index].box);
        EXPECT_EQ(triangles[index].batch, expected[index].batch);
        EXPECT_EQ(triangles[index].first, expected[index].first);
    }
    ASSERT_EQ(tracker.Covers().size(), fresh.Covers().size());
    for (std::size_t index = 0; index < tracker.Covers().size(); ++index) {
        EXPECT_EQ(tracker.Covers()[index].before, fresh.Covers()[index].before);
        EXPECT_EQ(tracker.Covers()[index].rect, fresh.Covers()[index].rect);
    }
}

void ExpectRegions(const ChangeTracker::Changes& changes, const PixelRect& changed, long mostArea) {
    EXPECT_FALSE(changes.whole);
    if (changed.width == 0) {
        EXPECT_TRUE(changes.regions.empty());
        return;
    }
    ASSERT_FALSE(changes.regions.empty());
    // Held by the regions together: they share no pixel, so the parts of it within each add up to all of it.
    long held = 0;
    for (const PixelRect& region : changes.regions)
        held += region.Intersection(changed).Area();
    EXPECT_EQ(held, changed.Area());
    EXPECT_LE(AreaOf(changes.regions), mostArea);
    // Regions are drawn one after another, each over what was cleared: one drawn over another would blend twice.
    for (std::size_t a = 0; a < changes.regions.size(); ++a)
        for (std::size_t b = a + 1; b < changes.regions.size(); ++b)
            EXPECT_FALSE(Overlap(changes.regions[a], changes.regions[b]));
}

// Each case changes the grid's frame into the next one, and names where the picture must be drawn again; the regions
// found hold that and little more.
TEST(ChangeTracker, FindsWhatCameWentOrChangedItsPlaceAndNoMore) {
    const Quad glass{{50, 50, 20, 20}, 128};
    struct Case {
        const char* name;
        std::function<void(std::vector<Quad>&, std::vector<Quad>&)> change; // of the frames before and now
        PixelRect changed;                                                  // none when nothing shows
        long mostArea;
    };
    const Case cases[] = {
        {"the same frame", [](auto&, auto&) {}, {}, 0},
        {"one inserted in the middle", [&](auto&, auto& now) { now.insert(now.begin() + 17, glass); },
         Around(glass.rect), 24 * 24},
        {"one gone from the middle", [&](auto& before, auto&) { before.insert(before.begin() + 17, glass); },
         Around(glass.rect), 24 * 24},
        {"one in the middle that changed its colour",
         [&](auto& before, auto& now) {
             before.insert(before.begin() + 17, glass);
             now.insert(now.begin() + 17, Quad{glass.rect, 128, 10});
         },
         Around(glass.rect), 24 * 24},
        {"one of two alike drawn over each other",
         [&](auto& before, auto& now) {
             before.insert(before.begin() + 5, {glass, glass});
             now.insert(now.begin() + 5, glass);
         },
         Around(glass.rect), 24 * 24},
        {"two overlapping that swapped places",
         [&](auto& before, auto& now) {
             const Quad other{{60, 60, 20, 20}, 128, 10};
             before.insert(before.begin() + 3, {glass, other});
             now.insert(now.begin() + 3, {other, glass});
         },
         {61, 61, 8, 8},
         34 * 34},
        {"a change that a later opaque quad hides",
         // The square at 140, 200 is drawn in the middle of the grid.
         [](auto& before, auto& now) {
             before.insert(before.begin(), Quad{{142, 202, 16, 16}, 128});
             now.insert(now.begin(), Quad{{142, 202, 16, 16}, 128, 10});
         },
         {},
         0},
        {"a change that later opaque quads cut into pieces",
         [](auto& before, auto& now) {
             before.insert(before.begin(), Quad{{0, 25, kSide, 10}, 128});
             now.insert(now.begin(), Quad{{0, 25, kSide, 10}, 128, 10});
         },
         // The first row's six squares cut the bar, a pixel taller on each side, into seven pieces too far apart to
         // be drawn as one.
         {0, 24, 20, 12},
         (kSide - 6 * 20) * 12},
        {"a change that two opaque quads meeting between pixels hide",
         // Each pixel's centre lies within one of them, as in a panel drawn in parts.
         [](auto& before, auto& now) {
             before.insert(before.begin(), Quad{{0, 25, kSide, 10}, 128});
             now.insert(now.begin(), Quad{{0, 25, kSide, 10}, 128, 10});
             for (auto* frame : {&before, &now})
                 frame->insert(frame->end(), {Quad{{0, 20, 170, 20}, 255, 200, 0, .4F},
                                              Quad{{170, 20, kSide - 170, 20}, 255, 200, .4F, 0}});
         },
         {},
         0},
        {"two boxes that came overlapping at a corner",
         // Their bounds would take in the two corners between them; drawn in bands of rows, far less of those.
         [](auto&, auto& now) {
             now.insert(now.end(), {Quad{{100, 100, 40, 40}, 128}, Quad{{130, 130, 100, 20}, 128}});
         },
         Around({100, 100, 40, 40}), 4200},
        {"a box and a thin line that came beside it",
         // Drawn as one, they would take in all that lies along the line.
         [](auto&, auto& now) {
             now.insert(now.end(), {Quad{{102, 102, 36, 36}, 128}, Quad{{144, 0, 1, 300}, 128}});
         },
         Around({102, 102, 36, 36}), 38 * 38 + 3 * 302},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<Quad> before = Grid(), now = Grid();
        test.change(before, now);
        ChangeTracker tracker;
        EXPECT_TRUE(tracker.Compare(PassOf(before)).whole);
        ExpectRegions(tracker.Compare(PassOf(now)), test.changed, test.mostArea);
        ExpectMeasuredAsNew(tracker, PassOf(now));
        // Compared again, the frame is the same as the last.
        EXPECT_TRUE(tracker.Compare(PassOf(now)).regions.empty());
    }
}

class Picture : public DeviceTexture {
public:
    void Upload(const Bitmap&) override { Touch(); }
};

// A quad of a whole picture, or of plain colour; quads of one picture in a row make a batch.
struct Piece {
    Picture* picture;
    PixelRect rect;
    std::uint8_t alpha = 255;
    std::uint8_t red = 200;
};

DrawPass PassOf(const std::vector<Piece>& pieces) {
    DrawPass pass;
    pass.width = pass.height = kSide;
    for (const Piece& piece : pieces) {
        if (pass.batches.empty() || pass.batches.back().texture != piece.picture)
            pass.batches.push_back({piece.picture, {0, 0, kSide, kSide}, true, pass.corners.size(), 0});
        const auto corner = [&](int x, int y, float u, float v) {
            return DrawPass::Corner{static_cast<float>(x), static_cast<float>(y), piece.red, 0, 0, piece.alpha, u, v};
        };
        const PixelRect& r = piece.rect;
        const DrawPass::Corner a = corner(r.x, r.y, 0, 0), b = corner(r.x + r.width, r.y, 1, 0),
                               c = corner(r.x + r.width, r.y + r.height, 1, 1), d = corner(r.x, r.y + r.height, 0, 1);
        pass.corners.insert(pass.corners.end(), {a, b, c, a, c, d});
        pass.batches.back().count += 6;
    }
    return pass;
}

// Each case changes a frame into one drawn in the same batches, as frames at rest mostly are, where something bounces,
// breathes or fades, and names where the picture must be drawn again; the regions found hold that and little more.
TEST(ChangeTracker, FindsWhatChangedInTheSameBatches) {
    constexpr DeviceTexture::Solid kWhole{0, 0, 1, 1};
    const PixelRect hidden{30, 30, 20, 20}, badge{250, 250, 20, 20}, picture{100, 300, 80, 80}, panel{0, 0, 200, 200};
    struct Case {
        const char* name;
        std::function<void(std::vector<Piece>& before, std::vector<Piece>& now)> change;
        // Between the two frames.
        std::function<void(Picture& middle, Picture& solid)> drawn;
        PixelRect changed; // none when nothing shows
        long mostArea;
        bool solidFirst = true; // whether the panel's picture is said solid from the first frame
    };
    const auto none = [](auto&, auto&) {};
    const Case cases[] = {
        {"the same frame", none, none, {}, 0},
        {"a quad that changed its colour", [](auto&, auto& now) { now[2].red = 10; }, none, Around(badge), 22 * 22},
        {"a quad that moved by a pixel", [](auto&, auto& now) { ++now[2].rect.x; }, none,
         Around({badge.x, badge.y, badge.width + 1, badge.height}), 23 * 22},
        {"a quad that moved under an opaque picture drawn later",
         [](auto&, auto& now) {
             now[1].rect = {60, 60, 20, 20};
         },
         none,
         {},
         0},
        {"a quad that moved out from under an opaque picture",
         [](auto&, auto& now) {
             now[1].rect = {250, 100, 20, 20};
         },
         none, Around({250, 100, 20, 20}), 22 * 22},
        {"a picture drawn again", none, [](auto& middle, auto&) { middle.Touch(); }, Around(picture), 82 * 82},
        {"a picture drawn again in a corner",
         none,
         [](auto& middle, auto&) {
             const std::uint64_t before = middle.Stamp();
             middle.Touch();
             middle.SetChangedParts(before, {{0, 0, .25F, .25F}});
         },
         {100, 300, 20, 20},
         24 * 24},
        {"an opaque picture drawn again, not yet said solid",
         none,
         [](auto&, auto& solid) { solid.Touch(); },
         {0, 0, 200, 200},
         202 * 202},
        {"a picture said solid without being drawn again, over a quad that changed",
         // Shown where the quad was, as nothing was known to hide it there.
         [](auto&, auto& now) { now[1].red = 10; }, [&](auto&, auto& solid) { solid.SetSolidPart(kWhole); },
         Around(hidden), 22 * 22, false},
        {"a quad that took the picture drawn after it, which joins their batches",
         [](auto&, auto& now) { now[2].picture = now[3].picture; }, none, Around(badge), 22 * 22},
        {"a quad that left the batch of the picture drawn after it",
         [](auto& before, auto&) { before[2].picture = before[3].picture; }, none, Around(badge), 22 * 22},
        {"a quad under the opaque picture that took another picture, which splits its batch",
         [](auto&, auto& now) { now[1].picture = now[3].picture; },
         none,
         {},
         0},
        {"quads that changed their order",
         // Most of the batch changed in place, but all the quad that went to the end shows.
         [](auto&, auto& now) { std::rotate(now.begin(), now.begin() + 1, now.begin() + 3); }, none,
         Around({300, 20, 20, 20}), 22 * 22},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Picture middle, solid;
        if (test.solidFirst)
            solid.SetSolidPart(kWhole);
        std::vector<Piece> before = {{nullptr, {300, 20, 20, 20}},
                                     {nullptr, hidden, 128},
                                     {nullptr, badge, 128},
                                     {&middle, picture},
                                     {&solid, panel}};
        std::vector<Piece> now = before;
        test.change(before, now);
        ChangeTracker tracker;
        EXPECT_TRUE(tracker.Compare(PassOf(before)).whole);
        test.drawn(middle, solid);
        ExpectRegions(tracker.Compare(PassOf(now)), test.changed, test.mostArea);
        ExpectMeasuredAsNew(tracker, PassOf(now));
        EXPECT_TRUE(tracker.Compare(PassOf(now)).regions.empty());
    }
}

} // namespace
} // namespace Tumbo::Testing
