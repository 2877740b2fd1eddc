/*
 * Runs the moving parts of the map's scenery on their own and checks where they are after a given
 * time: birds, clouds, a plane, fish, a tiled background and a wheel's pin. Most tests build a
 * small object, set its fields before any frame runs, and then step the clock. Those about a whole
 * area first make that area current, since the loader takes its scenery from there.
 */
#include "meta/scenery/Scenery.h"

#include "engine/animation/Animator.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "meta/backgrounds/MapBackgrounds.h"
#include "meta/scenery/SceneryLayout.h"
#include "meta/wheel/Pin.h"
#include "state/StateFixture.h"
#include "state/content/Area.h"

namespace Tumbo::Testing {
namespace {

class SceneryTest : public StateFixture {
protected:
    // Three birds need two delays, one between each pair; a test passes fewer to get a faulty
    // flock. The reference turns false once the flock is destroyed.
    static Ref<Object> Flock(std::vector<float> delays) {
        auto& flock = Spawn<BirdSpawner>();
        flock.spawnObject = [](Object&) {};
        flock.spawnPositions = {{0, 0}, {-10, 5}, {-20, -5}};
        flock.spawnDelays = std::move(delays);
        return flock.GetObject();
    }

    Object& SceneryOf(std::string_view area) {
        LevelManager::SetCurrentArea(LevelManager::GetAreaFromIdentifier(area));
        RegisterAreaScenery();
        return Object::Build("Scenery",
                             [](Object& root) { root.Add<AreaBackgroundTemplateLoader>().Suffix = kScenerySuffix; });
    }
};

TEST_F(SceneryTest, BirdsLeaveOneByOneAndAFlockWithTooFewDelaysRemovesItself) {
    const Ref<Object> flock = Flock({1, 2}), faulty = Flock({1});
    RunFor(0.5F);
    EXPECT_FALSE(faulty);
    EXPECT_EQ(flock->ChildCount(), 1);
    // Delays add up: the first bird leaves at once, the second after 1 s and the third after 1 + 2
    // = 3 s. At 2.5 s there must be two, where delays counted from the start would already give
    // three.
    RunFor(2);
    EXPECT_EQ(flock->ChildCount(), 2);
    RunFor(1);
    EXPECT_EQ(flock->Child(2).position, Vec2(-20, -5));
}

TEST_F(SceneryTest, CloudsComeAndGoWithoutPilingUp) {
    Start();
    const Object& scenery = SceneryOf("westminster");
    // Looks the clouds up again at each call, as they come and go.
    const auto clouds = [&] { return scenery.FindDescendant("Clouds")->GetAllInChildren<Image>(); };
    RunFor(0.2F);
    ASSERT_EQ(clouds().size(), 3U);
    EXPECT_NE(clouds()[0]->GetObject().position.x, clouds()[1]->GetObject().position.x);
    const Ref<Image> first = clouds()[0];
    RunFor(150);
    // The first cloud must be gone by now, while others have taken its place without growing
    // beyond seven.
    EXPECT_FALSE(first);
    EXPECT_THAT(clouds().size(), testing::AllOf(testing::Ge(1U), testing::Le(7U)));
}

TEST_F(SceneryTest, AnAreasSceneryIsReplacedWhenItsLoaderIsEnabledAgain) {
    Start();
    Object& scenery = SceneryOf("greenwich");
    RunFor(0.2F);
    EXPECT_EQ(scenery.FindDescendant("Plane")->Get<Animator>()->CurrentState(), "TakeOff");

    scenery.SetActive(false);
    LevelManager::SetCurrentArea(LevelManager::GetAreaFromIdentifier("westminster"));
    scenery.SetActive(true);
    Step();
    // One child means that the old scenery was taken away rather than joined by the new one.
    EXPECT_EQ(scenery.ChildCount(), 1);
    EXPECT_EQ(scenery.FindDescendant("Plane"), nullptr);
}

TEST_F(SceneryTest, AFishJumpsAgainAndAgainAtPausesBetweenItsBoundsEvenGivenTheWrongWayRound) {
    for (const bool bridge : {false, true}) {
        Object& pool = Object::Create("Pool");
        auto& animator = pool.Add<Animator>();
        animator.AddState("Under");
        for (const char* jump : {"Jump", "JumpBridge"})
            animator.AddTriggered(jump, Clip(0.5F)).Then("Under");
        auto& fish = pool.Add<FishController>();
        // The bounds are swapped on purpose: pauses must still lie between 2 and 10 s.
        fish.minDelay = 10;
        fish.maxDelay = 2;
        fish.startDelay = 3;
        fish.jumpBridge = bridge;

        std::vector<float> jumps;
        for (float since = 0, previous = Time::Now(); since < 60; since += kFrameSeconds) {
            // Read before the step, so that a jump is counted once, in the frame in which it
            // begins.
            const bool wasUnder = animator.CurrentState() == "Under";
            Step();
            if (wasUnder && animator.CurrentState() != "Under") {
                EXPECT_EQ(animator.CurrentState(), bridge ? "JumpBridge" : "Jump");
                jumps.push_back(Time::Now() - previous);
                previous = Time::Now();
            }
        }
        // Even the longest waits leave room for five jumps in 60 s: at about 13, 23, 33, 43 and 53
        // s.
        ASSERT_GE(jumps.size(), 5U) << bridge;
        // The start delay of 3 s adds to the first pause, which gives 3 + 2 = 5 s at least and 3 +
        // 10 = 13 s at most.
        EXPECT_GE(jumps.front(), 5 - kFrameSeconds) << "the first jump waits for the start delay as well";
        EXPECT_LE(jumps.front(), 13 + 2 * kFrameSeconds);
        for (const float pause : std::span(jumps).subspan(1))
            EXPECT_THAT(pause, testing::AllOf(testing::Ge(2 - kFrameSeconds), testing::Le(10 + 2 * kFrameSeconds)));
        pool.Destroy();
    }
}

TEST_F(SceneryTest, ATiledBackgroundFollowsAtItsShareAndWrapsRound) {
    Object& leader = Object::Create("Leader").At(500, 0);
    const Object& tiles = Object::Build("Tiles", [&](Object& root) {
        for (int i = 0; i < 3; ++i)
            root.AddChild("Tile").Add<Image>(Sprite::Solid(Color::White(), {200, 50}));
        auto& movement = root.Add<BackgroundMovement>();
        movement.toFollow = leader;
        movement.ownRecttransform = root;
        movement.paralaxStrength = 0.5F;
    });
    Step();
    // Half of the leader's 500 is 250, and taking off one tile's width of 200 leaves 50. The tiles
    // themselves stand side by side at 0, 200 and -200.
    EXPECT_FLOAT_EQ(tiles.position.x, 50);
    EXPECT_FLOAT_EQ(tiles.Child(1).position.x, 200);
    EXPECT_FLOAT_EQ(tiles.Child(2).position.x, -200);
}

TEST_F(SceneryTest, AHitTurnsThePinWhichSettlesAndNeverMoves) {
    auto& pin = Spawn<Pin>();
    pin.Hit(600);
    pin.GetObject().At(5, 5);
    RunFor(0.05F);
    EXPECT_GT(pin.GetObject().rotation, 5);
    // The pin was moved to (5, 5) after the hit, and has been put back while it turns.
    EXPECT_EQ(pin.GetObject().position, Vec2(0, 0));
    RunFor(2);
    EXPECT_NEAR(pin.GetObject().rotation, 0, 0.1F);
}

} // namespace
} // namespace Tumbo::Testing
