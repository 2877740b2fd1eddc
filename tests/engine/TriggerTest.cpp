/*
 * Checks contact between trigger areas in two ways: by asking directly after a move, and by
 * listening to enter and exit events while frames pass. Areas are recognised by the tag of their
 * object, which is also what the handlers receive.
 */
#include "engine/physics/Trigger.h"

#include "support/EngineFixture.h"

namespace Tumbo::Testing {
namespace {

using testing::ElementsAre;

class TriggerTest : public EngineFixture {
protected:
    static Trigger& Area(std::string tag, std::vector<Vec2> outline = {}) {
        auto& trigger = Spawn<Trigger>(std::move(outline));
        trigger.GetObject().Sized(20, 20).tag = std::move(tag);
        return trigger;
    }
};

TEST_F(TriggerTest, FollowsTheOutlineAndNotItsBounds) {
    // A cup open at the top, with walls and base 20 thick round a hollow from -30 to 30. A box in
    // the hollow lies within the bounds but touches nothing. The 500 by 4 bar has no corner in the
    // cup, so crossing edges must count, and the 500 by 500 box crosses no edge, so enclosure must
    // count too.
    Area("Cup", {{-50, 50}, {-50, -50}, {50, -50}, {50, 50}, {30, 50}, {30, -30}, {-30, -30}, {-30, 50}});
    Trigger& item = Area("Item");
    const struct {
        const char* what;
        Vec2 position, size;
        bool touches;
    } cases[]{
        {"in the hollow", {0, 0}, {20, 20}, false},         {"inside the wall", {40, 0}, {5, 5}, true},
        {"round the whole", {0, 0}, {500, 500}, true},      {"across, no corner inside", {0, 0}, {500, 4}, true},
        {"level with its base", {55, -40}, {20, 20}, true}, {"beside it", {70, 0}, {20, 20}, false},
    };
    for (const auto& [what, position, size, touches] : cases) {
        // No frame passes before the question, so the answer has to follow the current position
        // and size.
        item.GetObject().At(position).Sized(size);
        EXPECT_EQ(item.IsTouching("Cup"), touches) << what;
    }
}

TEST_F(TriggerTest, EveryEnterHasOneExit) {
    Object& shop = Area("Shop").GetObject();
    Object& bin = Area("Bin").GetObject().At(100, 0);
    Trigger& item = Area("Item");
    std::vector<std::string> heard;
    item.onEnter.Add([&](const std::string& tag) { heard.push_back("+" + tag); });
    item.onExit.Add([&](const std::string& tag) { heard.push_back("-" + tag); });

    Step(2);
    // Leaving the shop while inactive is not reported yet; the exit is heard after reactivation,
    // ahead of the bin's enter.
    item.GetObject().SetActive(false).At(bin.position);
    Step(2);
    EXPECT_THAT(heard, ElementsAre("+Shop"));

    item.GetObject().SetActive(true);
    Step();
    bin.Destroy();
    // The item has already left the shop, so this adds no second exit.
    shop.Destroy();
    Step(2);
    EXPECT_THAT(heard, ElementsAre("+Shop", "-Shop", "+Bin", "-Bin"));
}

} // namespace
} // namespace Tumbo::Testing
