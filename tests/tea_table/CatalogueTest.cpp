/*
 * Feeds the catalogue reader three items, the middle one damaged in one member, and checks what
 * comes out. A table of damages drives the test: a round swaps one bad value into a copy of the
 * good teapot, reads the catalogue afresh and compares the result with a default-built
 * ShopItemData. The fixture's log is shared by the rounds.
 */
#include "engine/io/Json.h"
#include "support/EngineFixture.h"
#include "tea_table/catalogue/ShopItemData.h"

namespace Tumbo::Testing {
namespace {

using TeaTable::ShopItemData;

class Catalogue : public EngineFixture {};

const Json kTeapot = Json::parse(R"({"version": 4, "name": "Teapot", "category": "tea", "price": 120,
    "priceDiamond": 3, "hidden": true, "colliderPoints": [{"x": -1.5, "y": 0}, {"x": 1.5, "y": 2}]})");

// A damaged member costs only itself: its item keeps every other member, and the items round it are read in full.
TEST_F(Catalogue, AMemberOfTheWrongKindKeepsItsDefaultAndTheRestIsRead) {
    // The text "4" is no number, while 1e20 and -1e12 are numbers too large for a 32-bit integer;
    // both sorts of damage must end in the default.
    const std::pair<const char*, Json> damages[]{
        {"version", "4"},        {"price", 1e20},         {"price", "120"},
        {"hidden", 1},           {"name", Json::array()}, {"colliderPoints", "round"},
        {"priceDiamond", -1e12},
    };
    for (const auto& [member, value] : damages) {
        SCOPED_TRACE(fmt::format("{}: {}", member, ToText(value)));
        Json damaged = kTeapot;
        damaged[member] = value;
        const auto items = ShopItemData::ReadCatalogue({{"cup", kTeapot}, {"pot", damaged}, {"urn", kTeapot}});

        ASSERT_EQ(items.size(), 3u);
        for (const auto& item : {items[0], items[2]}) {
            EXPECT_EQ(item->version, 4);
            EXPECT_EQ(item->price, 120);
            EXPECT_EQ(item->colliderPoints.size(), 2u);
        }
        const ShopItemData& pot = *items[1];
        const ShopItemData defaults;
        // A std::string makes the comparisons below compare characters; two const char pointers
        // would compare addresses.
        const std::string memberName = member;
        EXPECT_EQ(pot.itemId, "pot");
        EXPECT_EQ(pot.version, memberName == "version" ? defaults.version : 4);
        EXPECT_EQ(pot.price, memberName == "price" ? defaults.price : 120);
        EXPECT_EQ(pot.priceDiamond, memberName == "priceDiamond" ? defaults.priceDiamond : 3);
        EXPECT_EQ(pot.hidden, memberName != "hidden");
        EXPECT_EQ(pot.name, memberName == "name" ? defaults.name : "Teapot");
        EXPECT_EQ(pot.colliderPoints.size(), memberName == "colliderPoints" ? 0u : 2u);
        EXPECT_EQ(pot.category, "tea");
        EXPECT_EQ(CountLogged("the item \"pot\" has"), 1);
        // Without this the second round would count the first round's line too and find 2 instead
        // of 1.
        logLines.clear();
    }
}

} // namespace
} // namespace Tumbo::Testing
