/*
 * Checks the encrypted preferences: what survives a restart, when the file is written, and what
 * happens to a file that cannot be read. Values are set through BPreferences or a BPersistentData
 * handle, then time is run or the engine restarted, and the file on disk is examined. The last
 * test checks the cipher by itself against fixed texts.
 */
#include "framekeep/data/BPreferences.h"
#include "framekeep/data/SimplerAES.h"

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
    // The same name serves a string, an int and a vector at once, and none may overwrite another.
    BPreferences::SetInt("key", 2);
    BPreferences::SetVector2("key", {1, 2, 3});
    EXPECT_EQ(BPreferences::GetFloat("absent", .5f), .5f);
    cell.SetValue({3, -4});
    list.SetValue({7, 8});
    Restart();

    EXPECT_EQ(BPreferences::GetString("key", ""), "a secret text");
    // The 2 stored as an int reads as false, not as the default true.
    EXPECT_FALSE(BPreferences::GetBool("key", true));
    // Only x and y were stored, so z comes from the default given here.
    EXPECT_EQ(BPreferences::GetVector3("key", {0, 0, 9}), Vec3(1, 2, 9));
    // The earlier read of the absent key stored its default, so .5 comes back and not 0.
    EXPECT_EQ(BPreferences::GetFloat("absent", 0.f), .5f);
    EXPECT_EQ(cell.Value().y, -4);
    EXPECT_EQ(list.Value(), (std::vector{7, 8}));
    EXPECT_EQ(Files::Read(BPreferences::Path())->find("secret"), std::string::npos);
}

TEST_F(BPreferencesTest, ABurstOfChangesIsWrittenFiveSecondsAfterTheLast) {
    BPreferences::SetInt("a", 1);
    RunFor(3);
    BPreferences::SetInt("a", 2);
    // The second change starts the five seconds anew: 4.9 after it there is no file, 5.1 after it
    // there is.
    RunFor(4.9f);
    EXPECT_FALSE(Files::Exists(BPreferences::Path()));
    RunFor(.2f);
    EXPECT_TRUE(Files::Exists(BPreferences::Path()));
}

// The desktop may end a minimised or hidden game without another frame, so neither waits for the quiet spell.
TEST_F(BPreferencesTest, LosingTheFocusOrPausingWritesAtOnce) {
    for (const bool pause : {false, true}) {
        BPreferences::SetInt("a", pause ? 2 : 1);
        Step();
        // With any earlier file gone, one found after the next step was written by the pause or
        // the lost focus.
        Files::Remove(BPreferences::Path());
        if (pause)
            App().SetPaused(true);
        else
            App().SetFocused(false);
        Step();
        EXPECT_TRUE(Files::Exists(BPreferences::Path())) << pause;
        App().SetPaused(false);
        App().SetFocused(true);
    }
    Restart();
    EXPECT_EQ(BPreferences::GetInt("a", 0), 2);
}

TEST_F(BPreferencesTest, AnUnreadableFileIsSetAsideAndTheAccountNameCannotLeaveTheFolder) {
    // The account name is part of the file's path, so it is set before the path is asked for.
    setenv("USER", "x/../../y", 1);
    const auto file = BPreferences::Path();
    EXPECT_EQ(file.parent_path(), config.dataFolder);
    // The first text cannot be decrypted; the second can, but holds no record.
    for (const std::string& rubbish : {std::string("not a cipher text"), BPreferences::Cipher().Encrypt("no record")}) {
        // The engine is stopped first, so that it cannot write over the planted file.
        Shutdown();
        Files::Write(file, rubbish);
        Files::Remove(file.string() + ".unreadable");
        Restart();
        EXPECT_EQ(BPreferences::GetInt("a", 7), 7);
        BPreferences::Save();
        EXPECT_EQ(Files::Read(file.string() + ".unreadable"), rubbish);
    }
}

// The cipher texts were made with another AES-256-CBC with PKCS#7 padding, so files written by either read in both.
TEST(SimplerAESTest, TextFormsAreStandardCipherTextsInBase64) {
    std::string key(32, '\0'), vector(16, '\0');
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<char>(i);
    for (std::size_t i = 0; i < vector.size(); ++i)
        vector[i] = static_cast<char>(16 + i);
    const SimplerAES cipher(key, vector);

    EXPECT_EQ(cipher.EncryptText("Tumbo på tur"), "FtDb6RTaAiY971+der60kw==");
    EXPECT_EQ(cipher.EncryptText(""), "Wm4EVwj7cZbwLlU9AsOmkg==");
    EXPECT_EQ(cipher.DecryptText("FtDb6RTaAiY971+der60kw=="), "Tumbo på tur");
    // 40 bytes fill two blocks of 16 and part of a third, so the round trip covers chaining and
    // padding.
    const std::string longer(40, 'x');
    EXPECT_EQ(cipher.DecryptText(cipher.EncryptText(longer)), longer);

    // Another key reads only rubbish, and says so rather than handing it back.
    key[0] = 'k';
    EXPECT_THROW(SimplerAES(key, vector).DecryptText("FtDb6RTaAiY971+der60kw=="), std::runtime_error);
    // The constructor refuses a key of the wrong length before any text is involved.
    EXPECT_THROW(SimplerAES("short", vector), std::invalid_argument);
}

} // namespace
} // namespace Tumbo::Testing
