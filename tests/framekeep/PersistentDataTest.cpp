/*
 * Checks how PersistentData turns typed values into entries in Preferences and back. A handle is a
 * key with a default; tests write through one, then restart the engine or look at the raw entries
 * under the same key. They also plant raw entries of their own, to see how a handle reads what it
 * did not write.
 */
#include "framekeep/data/PersistentData.h"

#include "engine/io/Files.h"
#include "framekeep/panels/Panels.h"
#include "support/EngineFixture.h"

namespace Tumbo {
namespace {

using Names = std::vector<std::string>;
using PanelMap = std::map<std::string, Panels::PanelData>;

struct Cell {
    int x, y;
    bool operator==(const Cell&) const = default;
};

using PersistentDataTest = Testing::EngineFixture;

TEST_F(PersistentDataTest, ValuesSurviveARestart) {
    const PersistentData<int> count("count", -1);
    const PersistentData<Names> names("names", {"default"});
    const PersistentData<PanelMap> panels("panels", {});
    const PanelMap stored{{"1", Panels::Menu::Shop}, {"æ", Panels::Alert::LowMemory}};
    EXPECT_EQ(count.Value(), -1);
    count.SetValue(5);
    names.SetValue({});
    panels.SetValue(stored);

    Restart();

    EXPECT_EQ(count.Value(), 5);
    EXPECT_EQ(names.Value(), Names{}) << "an empty list is a value, not an absent key";
    EXPECT_EQ(panels.Value(), stored);
    // Resetting writes the default as a real entry, which the raw read then finds.
    count.Reset();
    EXPECT_EQ(Preferences::GetInt("count"), -1);
}

TEST_F(PersistentDataTest, ACorruptFileGivesTheDefaultsAndSavingGoesOn) {
    const PersistentData<int> count("count", -1);
    count.SetValue(5);
    Shutdown();
    // The closing brace is missing. The file is written after the shutdown, so that the engine
    // does not replace it, and the 5 in it must not be picked up.
    Files::Write(config.dataFolder / "preferences.json", "{\"count\": 5");
    Restart();
    EXPECT_EQ(count.Value(), -1);

    count.SetValue(6);
    Restart();
    EXPECT_EQ(count.Value(), 6);
}

TEST_F(PersistentDataTest, BoolsAndCompositesAreLaidOutAsPlainEntries) {
    const PersistentData<bool> flag("flag", true);
    flag.Reset();
    EXPECT_EQ(Preferences::GetInt("flag"), 1);
    Preferences::SetInt("flag", 7);
    // True is stored as 1, and a 7 reads as false even though the default is true.
    EXPECT_FALSE(flag.Value());

    PersistentData<Cell>("cell", {}).SetValue({3, -4});
    // Each field has an entry of its own, named after the key, and the key itself has none.
    EXPECT_EQ(Preferences::GetInt("cell.y"), -4);
    EXPECT_FALSE(Preferences::HasKey("cell"));

    Preferences::SetFloat("point.z", 9);
    // Missing parts are filled one by one from the default: only z was stored.
    EXPECT_EQ(PersistentData<Vec3>("point", {1, 2, 3}).Value(), Vec3(1, 2, 9));

    const PersistentData<std::optional<Names>> maybe("maybe", std::nullopt);
    maybe.SetValue(Names{"kept"});
    // Setting no value leaves the stored one in place.
    maybe.SetValue(std::nullopt);
    EXPECT_EQ(maybe.Value(), Names{"kept"});
}

TEST_F(PersistentDataTest, StoredBytesAreOnlyEverReadAsTheExpectedType) {
    const std::string good = Serialize(Names{"tea", "cake"});
    std::string endless = good;
    endless.replace(2, 4, "\xFF\xFF\xFF\xFF");

    const PersistentData<Names> names("names", {});
    // In turn: no Base64 at all, a byte cut off, a byte too many, overwritten bytes, and a sound
    // list of another type. Each must throw, not fall back to the default.
    for (const std::string& text :
         {std::string("not base64!"), Base64::Encode(good.substr(0, good.size() - 1)), Base64::Encode(good + "x"),
          Base64::Encode(endless), Base64::Encode(Serialize(std::vector<int>{0}))}) {
        Preferences::SetString("names", text);
        EXPECT_THROW(names.Value(), SerializationError) << text;
    }
    EXPECT_EQ(Base64::Encode("teas"), "dGVhcw==");
    EXPECT_EQ(Base64::Decode("dGVhcw=="), "teas");
}

} // namespace
} // namespace Tumbo
