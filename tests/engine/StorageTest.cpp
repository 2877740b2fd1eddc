/*
 * Checks what survives on disk by writing files or preferences, restarting the engine and reading
 * the values back. Changes to the configuration and to the files come before the restart, because
 * that is when they are taken up. Damaged input, failing writes and paths outside the resource
 * root go through the same steps, with the log and the fault list as further evidence. The last
 * test calls the JSON functions directly and needs no engine.
 */
#include "engine/core/BuildInfo.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "support/EngineFixture.h"

namespace Tumbo::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using StorageTest = EngineFixture;

TEST_F(StorageTest, PreferencesKeepTheirTypesOverARestart) {
    // The key looks like a path with a parent step in it, yet has to come back as plain text.
    Preferences::SetInt("a/../b:c", -3);
    Preferences::SetFloat("whole", 2.f);
    Preferences::SetString("", "blåbær\n");
    Restart();
    EXPECT_EQ(Preferences::GetInt("a/../b:c"), -3);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2.f);
    // A whole float must not turn into an integer on its way through the file: asking for an int
    // gives the fallback 9, not 2.
    EXPECT_EQ(Preferences::GetInt("whole", 9), 9);
    EXPECT_EQ(Preferences::GetString(""), "blåbær\n");
}

// A number that the store cannot hold would read as another number, or as an infinity that saves as null.
TEST_F(StorageTest, PreferencesLeaveOutANumberThatTheirTypesCannotHold) {
    // The largest float is about 3.4e38, so 1e39 does not fit, and the next two lie outside a
    // 32-bit int. The last positive int, 2147483647, still has to be read.
    Files::Write(config.dataFolder / "preferences.json",
                 R"({"huge": 1e39, "big": 3000000000, "low": -2147483649, "most": 2147483647, "tiny": 1e-60})");
    Restart();
    for (const char* key : {"huge", "big", "low"}) {
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
    }
    EXPECT_EQ(Preferences::GetInt("most"), 2147483647);
    // Too small for a float, this one is kept as zero instead of being left out; the fallback of 1
    // tells the two outcomes apart.
    EXPECT_EQ(Preferences::GetFloat("tiny", 1.f), 0.f);
}

TEST_F(StorageTest, CorruptPreferencesAndSettingsAreReportedAndKept) {
    Files::Write(config.dataFolder / "preferences.json", "{rubbish");
    Files::Write(config.settingsFile, "[1");
    Restart();
    // Saving after the damaged read is the risky moment, as it could overwrite the old content.
    // The second restart proves that the new file is readable as well.
    Preferences::SetInt("new", 1);
    Restart();

    EXPECT_EQ(Preferences::GetInt("new"), 1);
    // The damaged preferences move aside under another name to make room for new ones, while the
    // settings file stays as it was under its own name.
    EXPECT_EQ(Files::Read(config.dataFolder / "preferences.json.unreadable"), "{rubbish");
    EXPECT_EQ(Files::Read(config.settingsFile), "[1");
    EXPECT_TRUE(Logged("Using the defaults"));
    EXPECT_NE(Settings::Text("encryptedStore.key"), "");
}

TEST_F(StorageTest, AnUnwritableDataFolderIsReportedAndTheGameGoesOn) {
    // A plain file stands where a parent folder is needed, so the data folder cannot be created.
    Files::Write(folder.Path() / "file", "");
    config.dataFolder = folder.Path() / "file/data";
    Restart();
    Preferences::SetInt("key", 1);
    RunFor(2);
    EXPECT_TRUE(Logged("Progress will not be saved"));
    EXPECT_EQ(Preferences::GetInt("key"), 1);
    // Two seconds of frames leave time for repeated attempts; the bound keeps the failure from
    // filling the log.
    EXPECT_LE(CountLogged("Could not create"), 2);
}

TEST_F(StorageTest, AFailedWriteLeavesTheOldFileWhole) {
    const auto file = folder.Path() / "only/file";
    Files::Write(file, "old");
    for (const auto failing : {Files::Operation::Write, Files::Operation::Rename}) {
        // Returning true makes that operation fail. Failing the rename covers the case where the
        // new content was written but never took the old file's place.
        Files::InjectFaults([failing](Files::Operation operation, const Files::Path&) { return operation == failing; });
        EXPECT_FALSE(Files::Write(file, "new"));
    }
    Files::InjectFaults({});
    EXPECT_EQ(Files::Read(file), "old");
    // The old file is alone in its folder, so neither failure left a temporary file behind.
    EXPECT_THAT(Files::List(file.parent_path()), ElementsAre(file));
}

TEST_F(StorageTest, ResourcesStayInsideTheirRootAndUserSettingsOverrideByMember) {
    const auto root = folder.Path() / "root";
    Files::Write(root / "settings.json", R"({"site": {"url": "a", "port": 1}})");
    Files::Write(root / "broken.json", "{");
    // The user's site object has no port, so the port of 1 survives only if the two objects are
    // merged member by member. The text given for secure is not converted: the flag reads as false
    // and the log names it.
    Files::Write(config.settingsFile, R"({"site": {"url": "b", "secure": "yes"}})");
    config.resourceRoots = {root};
    Restart();

    EXPECT_EQ(Settings::Text("site.url"), "b");
    EXPECT_EQ(Settings::Number("site.port"), 1);
    EXPECT_FALSE(Settings::Flag("site.secure"));
    EXPECT_TRUE(Logged("The setting site.secure is not true or false"));
    EXPECT_FALSE(Resources::Find("../settings.json"));
    // This file was written above, so a missing file does not explain why it is not found.
    EXPECT_FALSE(Resources::Find(config.settingsFile.string()));
    EXPECT_TRUE(Resources::ReadJson("broken.json").empty());
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Malformed resource: broken.json")));
}

// Only a development build reads them, and the game's own settings hold none, so no release carries them.
TEST_F(StorageTest, DevelopmentSettingsStayOutOfTheShippedOnes) {
    // Read before the resource roots are replaced below, while the game's own settings are still
    // the ones found.
    const Json shipped = *ParseJson(Resources::Read("settings.json"));
    EXPECT_FALSE(shipped.at("identity").contains("fake"));
    if (kDevelopmentBuild) {
        EXPECT_EQ(Settings::Text("identity.fake.password"), "teatime");
    }

    const auto root = folder.Path() / "root";
    Files::Write(root / "settings.json", R"({"site": {"url": "a", "port": 1}})");
    Files::Write(root / std::string(Settings::kDevelopmentFile), R"({"site": {"port": 2}})");
    config.resourceRoots = {root};
    Restart();
    EXPECT_EQ(Settings::Text("site.url"), "a");
    EXPECT_EQ(Settings::Number("site.port"), kDevelopmentBuild ? 2 : 1);
}

TEST(Json, KeepsMemberOrderAndRefusesBottomlessNesting) {
    // Member z must stay ahead of a, which rules out sorting by key, and the brackets and escaped
    // quote inside the text must not count as nesting.
    EXPECT_EQ(ToText(*ParseJson(R"({"z":"[[\"","a":1.5})")), R"({"z":"[[\"","a":1.5})");
    // The brackets balance, so depth alone is the reason to refuse; a parser that recursed this
    // far could run out of stack.
    EXPECT_FALSE(ParseJson(std::string(100'000, '[') + std::string(100'000, ']')));
    EXPECT_THROW(Member(Json::object(), "absent"), std::out_of_range);
}

} // namespace
} // namespace Tumbo::Testing
