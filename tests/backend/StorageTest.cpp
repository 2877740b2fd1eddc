/*
 * Checks what the backend stores and how it reads texts that may be damaged or foreign. Values go
 * in through VTStorage, or through VTSettings on top of it, and are read back typed, as raw text
 * or as files; a Restart in between shows what was stored rather than remembered. The later tests
 * craft JWTs to probe the token check, and call the Base64, log and time-span helpers directly.
 */
#include "backend/BackendFixture.h"
#include "backend/TimeStampUtils.h"
#include "backend/VTLog.h"
#include "backend/VTToken.h"
#include "engine/io/Keyring.h"
#include "support/standin/Credentials.h"

namespace Tumbo::Testing {
namespace {

using namespace std::chrono_literals;
using std::filesystem::perms;

using Storage = BackendFixture;

TEST_F(Storage, ValuesAreTextsAndWhatDoesNotParseIsAbsent) {
    VTStorage::SetBool("flag", true);
    VTStorage::SetFloat("float", -.1f);
    EXPECT_EQ(VTStorage::GetString("flag"), "True");
    EXPECT_EQ(VTStorage::GetFloat("float"), -.1f);

    VTStorage::SetString("flag", " FALSE ");
    EXPECT_FALSE(VTStorage::GetBool("flag", true));
    VTStorage::SetString("flag", "1");
    // "1" is not a boolean here, so the default comes back; asking with both defaults proves that
    // neither answer was parsed from the text.
    EXPECT_FALSE(VTStorage::GetBool("flag", false));
    EXPECT_TRUE(VTStorage::GetBool("flag", true));

    // A long is written as an int, but reads back all that a 64-bit number holds.
    VTStorage::SetLong("long", -7);
    EXPECT_EQ(VTStorage::GetString("long"), "-7");
    EXPECT_EQ(VTStorage::GetLong("long", 1), -7);
    // Above 2,147,483,647, the largest 32-bit int, so a read through int would fail.
    VTStorage::SetString("long", "4000000000");
    EXPECT_EQ(VTStorage::GetLong("long"), 4'000'000'000);
    // A number followed by other text is rejected whole, not read as 12.
    VTStorage::SetString("long", "12 apples");
    EXPECT_EQ(VTStorage::GetLong("long", 5), 5);
    EXPECT_EQ(VTStorage::GetLong("absent", 6), 6);

    // The interval is an int: 4000000000 overflows it and gives the default 600, like text that is
    // no number, while -30 parses and is returned unclamped.
    for (const auto& [text, seconds] : {std::pair{"abc", 600}, {"", 600}, {"4000000000", 600}, {"-30", -30}}) {
        VTStorage::SetString("VTPlugin.settings.vtEventsTrySendInterval", text);
        EXPECT_EQ(VTSettings::vtEventsTrySendInterval(), seconds) << text;
    }
}

TEST_F(Storage, NothingOutsideTheGamesOwnFolderIsTouched) {
    Files::Write(folder.Path() / "outside", "kept");
    EXPECT_THROW(VTStorage::SetString("../outside", ""), std::invalid_argument);
    // The file exists and holds "kept", yet a read outside the folder acts as if the key were
    // absent, whereas a write throws.
    EXPECT_EQ(VTStorage::GetString("../outside", "default"), "default");

    VTStorage::SetInt("Game.TeaTable", 1);
    EXPECT_THAT(VTStorage::Keys(), testing::ElementsAre("Game.TeaTable"));
    VTStorage::DeleteAll();
    EXPECT_THAT(VTStorage::Keys(), testing::IsEmpty());

    // Now the data folder itself holds a file that is no stored value, and DeleteAll must leave
    // it.
    config.dataFolder = folder.Path();
    Restart();
    VTStorage::SetInt("Game.TeaTable", 1);
    VTStorage::DeleteAll();
    EXPECT_EQ(Files::Read(folder.Path() / "outside"), "kept");
}

// An empty token counts as logged out but still reads back as present, unlike nullopt. Listeners
// hear of every assignment, even the second nullopt that changes nothing, hence three false
// entries.
TEST_F(Storage, WithoutAKeyringTheTokenIsInAPrivateFileAndEmptyIsNotAbsent) {
    std::vector<bool> loggedIn;
    VTSettings::AUTHChanged().Add([&](const Json& change) { loggedIn.push_back(change.at("logged_in")); });

    VTSettings::vtAuthToken("secret");
    EXPECT_EQ(status(VTStorage::PathOf("VTPlugin.AuthToken")).permissions(), perms::owner_read | perms::owner_write);
    EXPECT_EQ(status(config.dataFolder).permissions(), perms::owner_all);
    VTSettings::vtAuthToken("");
    EXPECT_EQ(VTSettings::vtAuthToken(), "");
    VTSettings::vtAuthToken(std::nullopt);
    VTSettings::vtAuthToken(std::nullopt);
    EXPECT_EQ(VTSettings::vtAuthToken(), std::nullopt);
    EXPECT_THAT(loggedIn, testing::ElementsAre(true, false, false, false));
}

// One slot in memory, whatever names are asked for. With answers off, Find yields nothing, Store
// reports failure and Erase does nothing without saying so, so an older secret outlives all three
// calls.
struct FakeKeyring : Keyring {
    std::optional<std::string> Find(const std::string&) override { return answers ? kept : std::nullopt; }
    bool Store(const std::string&, const std::string&, const std::string& secret) override {
        kept = answers ? secret : kept;
        return answers;
    }
    void Erase(const std::string&) override { kept = answers ? std::nullopt : kept; }

    bool answers = true;
    std::optional<std::string> kept;
};

TEST_F(Storage, TheTokenGoesToAKeyringThatAnswersAndALogoutHoldsWhenItDoesNot) {
    const auto keyring = std::make_shared<FakeKeyring>();
    config.devices.Set<Keyring>(keyring);
    Restart();
    VTSettings::vtAuthToken("first");
    // Without this restart the token could come from memory and not from the keyring.
    Restart();
    EXPECT_EQ(VTSettings::vtAuthToken(), "first");
    EXPECT_FALSE(VTStorage::HasKey("VTPlugin.AuthToken"));

    // The silent keyring still holds "first". "second" must win over it, and the logout can't
    // erase it, so after the restart with the keyring answering again "first" must not log the
    // player back in.
    keyring->answers = false;
    VTSettings::vtAuthToken("second");
    EXPECT_EQ(VTSettings::vtAuthToken(), "second");
    VTSettings::vtAuthToken(std::nullopt);
    keyring->answers = true;
    Restart();
    EXPECT_EQ(VTSettings::vtAuthToken(), std::nullopt);

    VTSettings::vtAuthToken("third");
    VTSettings::vtAuthToken(std::nullopt);
    EXPECT_EQ(keyring->kept, std::nullopt);
}

using Token = BackendFixture;

TEST_F(Token, IsGoodForTheFirstHalfOfItsLife) {
    const int now = VTSettings::getTime();
    const struct {
        int issued, expires;
        bool good;
    } cases[] = {{-1800, 1800, true}, {-1801, 1799, false}, {0, 1, true},    {-1, 0, false},
                 {0, 0, true},        {50, 40, false},      {500, 900, true}};
    // With a life of 3600 s, an age of 1800 is still good and 1801 is not. A zero life passes at
    // age 0, an issue time in the future is accepted, and an expiry before the issue time is
    // refused.
    for (const auto& c : cases) {
        const Json payload = {{"id", "7"}, {"role", "player"}, {"iat", now + c.issued}, {"exp", now + c.expires}};
        EXPECT_EQ(VTToken::isGoodToken(MakeJwt(payload, "key")), c.good) << payload;
    }
}

TEST_F(Token, ABrokenOneIsNotGoodAndIsLoggedWithoutItsContent) {
    for (const std::string& token : {std::string("private"), std::string("a.priv@te.c"), std::string("a.cHJpdmF0ZQ.c"),
                                     MakeJwt(Object("'id':'private','role':'player'"), "key")}) {
        // Cleared for each token, so that the count of one line belongs to that token alone.
        ClearLog();
        EXPECT_FALSE(VTToken::isGoodToken(token)) << token;
        EXPECT_EQ(logLines.size(), 1u);
        EXPECT_FALSE(Logged("priv"));
    }
    EXPECT_FALSE(VTToken::isGoodToken(MakeJwt(Object("'id':'','role':'','iat':2e9,'exp':2e9"), "key")));
}

TEST_F(Token, DecodesBothAlphabetsWithOrWithoutPadding) {
    for (const char* text : {"Pz8/Pj4+Pw==", "Pz8_Pj4-Pw", "\nPz8/Pj4 Pw= "})
        EXPECT_EQ(VTToken::trueBase64Decode(text), "???"
                                                   ">>>?")
            << text;
}

using BackendLog = BackendFixture;

TEST_F(BackendLog, WritesColouredLinesUpToItsLevel) {
    using enum VTLog::VTLogLevel;
    for (const auto level : {Suppress, Error, Log}) {
        VTLog::LogLevel = level;
        VTLog::Log("tea");
        VTLog::LogError("spilt");
    }
    // "tea" passes at level Log alone, "spilt" at Error and Log, and Suppress lets neither
    // through.
    EXPECT_EQ(CountLogged("<color=#B2FFB2>tea</color>"), 1);
    EXPECT_EQ(CountLogged("<color=#FF0000>spilt</color>"), 2);
}

TEST(Countdown, Texts) {
    // Only the largest unit is shown, rounded down: 29h is "1 d". Under an hour it becomes minutes
    // and seconds; 168h is still "7 d", but 192h is "-".
    const std::pair<std::chrono::seconds, const char*> cases[] = {
        {192h, "-"}, {168h, "7 d"}, {29h, "1 d"}, {3h + 59min, "3 h"}, {4min + 5s, "4:05"}, {45s, "0:45"}};
    for (const auto& [span, text] : cases)
        EXPECT_EQ(TimeStampUtils::GetTimeSpanStringSimple(span), text);
    // The day part appears from 24h on, and the hours then start again from zero: 47:59:57 becomes
    // 1 d 23:59:57.
    const std::pair<std::chrono::seconds, const char*> clocks[] = {
        {7h + 3min + 9s, "07:03:09"},        {23h + 59min + 59s, "23:59:59"},   {24h, "1 d 00:00:00"},
        {47h + 59min + 57s, "1 d 23:59:57"}, {26h + 3min + 4s, "1 d 02:03:04"}, {0s, "00:00:00"}};
    for (const auto& [span, text] : clocks)
        EXPECT_EQ(TimeStampUtils::GetTimeSpanStringHoursMinutesSeconds(span), text);
}

} // namespace
} // namespace Tumbo::Testing
