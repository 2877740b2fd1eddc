#include "engine/graphics/ChangeTracker.h"

#include <gtest/gtest.h>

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

bool Holds(const PixelRect& outer, const PixelRect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.width >= inner.x + inner.width &&
           outer.y + outer.height >= inner.y + inner.height;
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
        const ChangeTracker::Changes changes = tracker.Compare(PassOf(now));
        EXPECT_FALSE(changes.whole);
        if (test.changed.width == 0) {
            EXPECT_TRUE(changes.regions.empty());
            continue;
        }
        ASSERT_FALSE(changes.regions.empty());
        bool held = false;
        for (const PixelRect& region : changes.regions)
            held = held || Holds(region, test.changed);
        EXPECT_TRUE(held);
        EXPECT_LE(AreaOf(changes.regions), test.mostArea);
        // Regions are drawn one after another, each over what was cleared: one drawn over another would blend twice.
        for (std::size_t a = 0; a < changes.regions.size(); ++a)
            for (std::size_t b = a + 1; b < changes.regions.size(); ++b)
                EXPECT_FALSE(Overlap(changes.regions[a], changes.regions[b]));
        // Compared again, the frame is the same as the last.
        EXPECT_TRUE(tracker.Compare(PassOf(now)).regions.empty());
    }
}

} // namespace
} // namespace Tumbo::Testing
