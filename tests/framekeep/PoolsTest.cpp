/*
 * Drives two kinds of pool with a component built disabled: one tracks what was taken and
 * returned, under a limit or by taking over its oldest, while the other hands out what is
 * disabled, so that enabling an object is what marks it as taken.
 */
#include "framekeep/pools/ObjectPool.h"
#include "framekeep/pools/ObjectPoolBase.h"
#include "support/EngineFixture.h"

namespace Tumbo {
namespace {

struct Spark : Component {};
using SparkPool = Management::ObjectPool<Spark>;

void BuildSpark(Object& object) {
    object.Add<Spark>().SetEnabled(false);
}

using PoolsTest = Testing::EngineFixture;

TEST_F(PoolsTest, ALimitedPoolGrowsToItsLimitAndThenWaitsForAReturn) {
    SparkPool pool(BuildSpark, Object::Create("Parked"), 1, 2);
    const auto first = pool.GetObject();
    EXPECT_TRUE(pool.GetObject());
    EXPECT_FALSE(pool.GetObject());

    pool.ReturnObject(*first);
    EXPECT_EQ(pool.GetObject(), first);

    first->GetObject().DestroyNow();
    EXPECT_TRUE(pool.GetObject()) << "a destroyed object gives up its place";
}

TEST_F(PoolsTest, AForcingPoolTakesOverTheOldestButMakesOneWhenEmpty) {
    SparkPool pool(BuildSpark, Object::Create("Parked"), 3, 0, true);
    const std::array taken{pool.GetObject(), pool.GetObject(), pool.GetObject()};
    Step();
    pool.ReturnObject(*taken[0]);
    // Sends taken[0] out again as the newest, so that taken[1] is now the oldest and the next to
    // be taken over.
    pool.GetObject();
    EXPECT_EQ(pool.GetObject(), taken[1]);

    pool.DeleteAllObjects();
    Step();
    EXPECT_FALSE(taken[0]);
    EXPECT_TRUE(pool.GetObject());
    EXPECT_EQ(pool.Count(), 1);
}

TEST_F(PoolsTest, TheEffectPoolHandsOutWhatIsDisabledAndGrowsWhenNoneIs) {
    Object& parent = Object::Create("Effects");
    ObjectPool<Spark> pool(BuildSpark, 2, parent);
    const auto first = pool.GetObject();
    EXPECT_EQ(pool.GetObject(), first);
    // Two rounds use up the pair built at the start, so the third has to build another: 2 + 1 = 3
    // children.
    for (int i = 0; i < 3; ++i)
        pool.GetObject()->SetEnabled(true);
    EXPECT_EQ(parent.ChildCount(), 3);
}

} // namespace
} // namespace Tumbo
