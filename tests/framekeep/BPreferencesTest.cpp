#include "framekeep/data/BPreferences.h"

#include "engine/io/Files.h"
#include "support/EngineFixture.h"

namespace Tumbo::Testing {
namespace {

using BPreferencesTest = EngineFixture;

struct Cell {
    int x = 0, y = 0;
};

TEST_F(BPreferencesTest, EveryKindSurvivesARestartAndNothingIsInTheClear) {
    const BPersistentData<Cell> cell{"cell", {}};
    const BPersistentData<std::vector<int>> list{"list", {}};
    BPreferences::SetString("key", "a secret text");
    BPreferences::SetInt("key", 2);
    BPreferences::SetVector2("key", {1, 2, 3});
    EXPECT_EQ(BPreferences::GetFloat("absent", .5f), .5f);
    cell.SetValue({3, -4});
    list.SetValue({7, 8});
    Restart();

    EXPECT_EQ(BPreferences::GetString("key", ""), "a secret text");
    EXPECT_FALSE(BPreferences::GetBool("key", true));
    EXPECT_EQ(BPreferences::GetVector3("key", {0, 0, 9}), Vec3(1, 2, 9));
    EXPECT_EQ(BPreferences::GetFloat("absent", 0.f), .5f);
    EXPECT_EQ(cell.Value().y, -4);
    EXPECT_EQ(list.Value(), (std::vector{7, 8}));
    EXPECT_EQ(Files::Read(BPreferences::Path())->find("secret"), std::string::npos);
}

TEST_F(BPreferencesTest, ABurstOfChangesIsWrittenFiveSecondsAfterTheLast) {
    BPreferences::SetInt("a", 1);
    RunFor(3);
    BPreferences::SetInt("a", 2);
    RunFor(4.9f);
    EXPECT_FALSE(Files::Exists(BPreferences::Path()));
    RunFor(.2f);
    EXPECT_TRUE(Files::Exists(BPreferences::Path()));
}

TEST_F(BPreferencesTest, AnUnreadableFileIsSetAsideAndTheAccountNameCannotLeaveTheFolder) {
    setenv("USER", "x/../../y", 1);
    const auto file = BPreferences::Path();
    EXPECT_EQ(file.parent_path(), config.dataFolder);
    for (const std::string& rubbish : {std::string("not a cipher text"), BPreferences::Cipher().Encrypt("no record")}) {
        Shutdown();
        Files::Write(file, rubbish);
        Files::Remove(file.string() + ".unreadable");
        Restart();
        EXPECT_EQ(BPreferences::GetInt("a", 7), 7);
        BPreferences::Save();
        EXPECT_EQ(Files::Read(file.string() + ".unreadable"), rubbish);
    }
}

} // namespace
} // namespace Tumbo::Testing
