/*
 * Checks the small helpers: routines with a result, walks over enumerations, list operations, text
 * made from collections, rectangles, layer masks and the table of panel layers. Most tests call a
 * helper directly and compare what it returns; the routine test has to let frames pass first, and
 * the panel test spoils the manager's table and has it repaired.
 */
#include "framekeep/panels/PanelManager.h"
#include "framekeep/utilities/DebugText.h"
#include "framekeep/utilities/EngineExtensions.h"
#include "framekeep/utilities/EnumExtension.h"
#include "framekeep/utilities/ListExtension.h"
#include "framekeep/utilities/RoutineWithData.h"
#include "support/EngineFixture.h"

namespace Tumbo {
namespace {

using testing::ElementsAre;

enum class Snack { None = -1, Scone, Bun };
constexpr auto EnumMembers(Snack) {
    // None stands first here although its value is negative, so the order that the walk is
    // expected to give does not come from this list.
    return NamedMembers<Snack::None, Snack::Scone, Snack::Bun>();
}

struct Parcel {
    int number = 0;
    bool IsDone() const { return true; }
};

// The first yield is no Parcel and must not be taken for the result. With parcels at 0 the loop
// does not run, so the routine ends without one.
Routine Deliver(int parcels) {
    co_yield NextFrame{};
    for (Parcel parcel{1}; parcel.number <= parcels; ++parcel.number)
        co_yield parcel;
}

using UtilitiesTest = Testing::EngineFixture;

TEST_F(UtilitiesTest, TheFirstValueOfItsTypeThatARoutineYieldsIsItsResult) {
    auto& owner = Spawn<Component>();
    const auto some = ComponentRoutineExt::StartRoutine<Parcel>(owner, Deliver(2));
    const auto none = ComponentRoutineExt::StartRoutine<Parcel>(owner, Deliver(0));
    ASSERT_TRUE(RunUntil([&] { return some.IsDone(); }));
    EXPECT_TRUE(some.Result().Success);
    EXPECT_EQ(some.Result().Value.number, 1);
    EXPECT_FALSE(none.Result().Success);
}

TEST_F(UtilitiesTest, EnumerationsAreWalkedWithNegativeMembersLast) {
    EXPECT_THAT(HelperMethods::GetEnumValues<Snack>(), ElementsAre(Snack::Scone, Snack::Bun, Snack::None));
    int calls = 0;
    // The callback returns true at its first call, which ends the walk, so one of the three
    // members is visited.
    EnumExtension::Foreach<Snack>([&](Snack) { return ++calls > 0; });
    EXPECT_EQ(calls, 1);

    Snack parsed = Snack::Bun;
    // Bun has the value 1, yet a number as text is refused, and the failure overwrites parsed with
    // the zero value, Scone.
    EXPECT_FALSE(EnumExtensions::TryParse("1", parsed));
    EXPECT_EQ(parsed, Snack::Scone);
}

TEST_F(UtilitiesTest, ListOperations) {
    std::vector<int> values{3, 7, 5};
    EXPECT_EQ(ListExtension::ClosestToUpwards(values, 4), 5);
    EXPECT_EQ(ListExtension::ClosestToUpwards(values, 7), 7);

    const RandomGenerator before = Random::global;
    // Shuffling must leave the shared generator untouched: whoever draws from it next gets the
    // same number as without the shuffle.
    ListExtension::Shuffle(values);
    EXPECT_EQ(Random::global, before);

    std::vector<int> drawn;
    while (!values.empty())
        drawn.push_back(ListExtension::RemoveRandom(values));
    EXPECT_THAT(drawn, testing::UnorderedElementsAre(3, 5, 7));
    EXPECT_THROW(ListExtension::RandomItem(values), std::out_of_range);
}

TEST_F(UtilitiesTest, CollectionsAsText) {
    const std::vector<int> list{1, 2};
    const std::map<int, int> map{{1, 2}, {3, 4}};
    const std::array snacks{Snack::Bun, Snack::None};
    EXPECT_EQ(ListExt::ToStr(&list, "|"), "int[2]: {1|2}");
    EXPECT_EQ(ListExt::ToStr<std::vector<int>>(nullptr, "|"), "NULL");
    EXPECT_EQ(DictionaryExt::ToStr(&map), "Dictionary (int:int)[2]: {1:2, 3:4}");
    EXPECT_EQ(ArrayExt::ToStr(&snacks), "Snack[2]: {Bun, None}");
    EXPECT_EQ(Dbg::Array(std::vector{list, list}), "1, 2, \n1, 2, \n");

    // A row of the text is one x: three columns of two zeros each.
    struct Size {
        int x, y;
    };
    EXPECT_EQ(Dbg::Array(Create::JaggedArray<int>(Size{3, 2})), "0, 0, \n0, 0, \n0, 0, \n");
}

TEST_F(UtilitiesTest, RectanglesSplitByWeightAndMasksByName) {
    // Each inner list is a row and holds the weights of its cells. Two rows share the height, 30
    // each; 1, 2, 1 divide the width of 100 into 25, 50 and 25.
    EXPECT_THAT(RectExtensions::Split({0, 0, 100, 60}, {{1, 1}, {1, 2, 1}}),
                ElementsAre(ElementsAre(Rect{0, 0, 50, 30}, Rect{50, 0, 50, 30}),
                            ElementsAre(Rect{0, 30, 25, 30}, Rect{25, 30, 50, 30}, Rect{75, 30, 25, 30})));

    using namespace LayerMaskExtensionsFK;
    Layers::Define("Board");
    const LayerMask mask = NamesToMask({"Default", "Board", "Unheard of"});
    // Default is bit 0 and Board bit 1. The unknown name sets bit 31, which MaskToString then
    // leaves out.
    EXPECT_EQ(mask, 0x8000'0003U);
    EXPECT_EQ(MaskToString(mask), "Default, Board");
    EXPECT_EQ(MaskToString(RemoveFromMask(mask, {"Default"})), "Board");
}

TEST_F(UtilitiesTest, TheLayerTableNormalisesToOneEntryForEachLayer) {
    EXPECT_THAT(PanelManager::UiPanelTypesList(), ElementsAre(PanelType::BackgroundUI, PanelType::ForegroundUI));
    const auto manager = PanelManager::Instance();
    // Overwriting the last entry leaves Overlay without one, so looking it up gives null until the
    // check below puts it back.
    manager->panelLayers.back() = {.panelType = PanelType::Window};
    EXPECT_EQ(PanelManager::GetLayerData(PanelType::Overlay), nullptr);

    manager->CheckPanelLayersList();
    ASSERT_EQ(manager->panelLayers.size(), 5U);
    EXPECT_TRUE(manager->panelLayers[1].hasBGFade);
    EXPECT_EQ(manager->panelLayers[4].panelType, PanelType::Overlay);
}

} // namespace
} // namespace Tumbo
