/*
 * Checks the rules by which the singleton bases find, make, load, keep and drop their one
 * instance. Small types each derive from one base, and the tests reach them through Instance().
 * The kinds built from a template need it registered before the first call. A scene change or a
 * restart then shows what survives and what may be made again.
 */
#include "framekeep/singletons/Singletons.h"

#include "engine/core/Scenes.h"
#include "support/EngineFixture.h"

namespace Tumbo {

struct Made : SingletonCreate<Made> {};
struct Loaded : SingletonLoad<Loaded> {};
struct Placed : SingletonScene<Placed> {};
struct Casual : Singleton<Casual> {};
struct Lasting : SingletonPersistent<Lasting> {
    // Keeps what CheckSingleton answers, so that a test can see that the first instance gets
    // false.
    void OnEnable() override { refused = CheckSingleton(); }
    bool refused = false;
};
struct Unshipped : SingletonAsset<Unshipped> {
    static std::unique_ptr<Unshipped> LoadAsset() { return nullptr; }
};

namespace {

using testing::ElementsAre;

class SingletonsTest : public Testing::EngineFixture {
protected:
    void ChangeScene() {
        Scenes::Register(0, "Empty", [](Object&) {});
        Scenes::Load(0);
        Step();
    }
};

TEST_F(SingletonsTest, EachKindIsMadeByItsOwnRuleAndOnlySomeOutliveTheScene) {
    Loaded::RegisterTemplate();
    Lasting::RegisterTemplate();
    const auto made = Made::Instance();
    const auto loaded = Loaded::Instance();
    const auto lasting = Lasting::Instance();
    const auto casual = Casual::Instance();
    EXPECT_FALSE(Placed::Instance());
    EXPECT_TRUE(Logged("Could not find singleton of type: Placed"));
    const Ref<Placed> placed = Spawn<Placed>();
    EXPECT_EQ(Placed::Instance(), placed);
    EXPECT_EQ(made->GetObject().name, "Made");
    EXPECT_EQ(loaded->GetObject().name, "Loaded");
    EXPECT_EQ(casual->GetObject().name, "(singleton) Casual");
    EXPECT_FALSE(lasting->refused);

    ChangeScene();

    EXPECT_TRUE(made && loaded && lasting);
    EXPECT_EQ(Made::Instance(), made);
    // HasInstance is asked here and not Instance, which would make a new Casual, as the next line
    // does.
    EXPECT_FALSE(placed || casual || Casual::HasInstance());
    EXPECT_TRUE(Casual::Instance());
}

TEST_F(SingletonsTest, ANewcomerIsDestroyedAndTheFirstStays) {
    const auto first = Made::Instance();
    const Ref<Made> second = Spawn<Made>();
    const Ref<Lasting> lasting = Spawn<Lasting>();
    // The second Lasting is gone as soon as Spawn returns, while the second Made is looked at
    // after a step.
    EXPECT_FALSE(Spawn<Lasting>().IsAlive());
    Step();

    EXPECT_FALSE(second);
    EXPECT_EQ(Made::Instance(), first);
    EXPECT_EQ(Lasting::Instance(), lasting);
    EXPECT_EQ(CountLogged("More than 1 singleton exists: Made"), 1);
}

TEST_F(SingletonsTest, APersistentOneIsNotMadeAgainUntilTheNextRun) {
    Lasting::RegisterTemplate();
    Lasting::Instance()->GetObject().DestroyNow();
    EXPECT_FALSE(Lasting::Instance());
    EXPECT_TRUE(Logged("Instance 'Lasting' already destroyed on application quit"));

    Restart();
    Lasting::RegisterTemplate();
    EXPECT_TRUE(Lasting::Instance());
}

TEST_F(SingletonsTest, AMissingTemplateOrAssetIsReportedAndGivesNone) {
    // Loaded has no registered template in this test, and Unshipped's LoadAsset gives null.
    EXPECT_FALSE(Loaded::Instance());
    EXPECT_FALSE(Unshipped::Instance());
    EXPECT_THAT(TakeFaults(), ElementsAre(testing::HasSubstr("Singletons/Loaded"),
                                          testing::HasSubstr("Could not find singleton asset Unshipped")));
}

} // namespace
} // namespace Tumbo
