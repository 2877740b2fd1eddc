/*
 * Applies the events of one level's life to the backend document, from opening it to winning,
 * losing, quitting or skipping it. StartLevel sets the player's "level" name, which most later
 * rules demand through RequireLevel, and fills the level state that moves and power-ups then
 * change. Voucher points gather in that state and are paid to the player on a win or a loss. Win,
 * Lose and QuitLevel end in LeaveLevel, which settles the lives and blanks the name.
 */
#include "backend/EventNames.h"
#include "backend/VTException.h"
#include "backend/rules/RuleContext.h"

namespace Tumbo::Backend::Rules {
namespace {

// The values of a level's "levelGoalType".
constexpr int kLimitedByMoves = 0;
constexpr int kLimitedByTime = 1;

/// The level being played; rejects the event outside a level.
std::string RequireLevel(const RuleContext& c) {
    // StartLevel writes this name, and LeaveLevel and SkipLevel blank it, so an empty one means
    // that no level is open.
    std::string name = TextAt(c.player, "level");
    if (name.empty())
        throw VTException(TextAt(c.event, "evt") + " outside level. Perhaps EvtStartLevel is missed.");
    return name;
}

int GoalType(const RuleContext& c, const std::string& name) {
    return IntAt(Member(c.levelData, name), "levelGoalType");
}

bool IsGolden(const RuleContext& c, const std::string& name) {
    return BoolAt(Member(Member(c.gameData, "allLevelInfo"), name), "isGolden");
}

// With nothing in stock the count stays as it is and the event still goes through.
void UseFromStock(Json& stock, const std::string& type) {
    if (IntAt(stock, type) > 0)
        Add(stock, type, -1);
}

// The window must roll first, because the grant is measured against the count that the window
// started with.
void PayLevelVoucherPoints(RuleContext& c) {
    c.RollVoucherWindow();
    c.GrantVoucherPoints(IntAt(c.level, "vp"));
}

// The order matters: regrown lives may pass the maximum, the cap brings them back, and only then
// can the test for a full count, which is one for equality, clear the stamp. With a maximum of 5,
// 4 lives and 2 regrown give 6, then 5, then a stamp of 0.
void LeaveLevel(RuleContext& c) {
    c.RegenerateLives();
    c.CapLives();
    c.StopRegenerationWhenFull();
    c.player["level"] = "";
}

/// Does not test that the player has a life: the level start panel does.
void StartLevel(RuleContext& c) {
    const std::string name = TextAt(c.event, "levelName");
    // Both lookups come before the first write, so an unknown level leaves the document as it was.
    if (!Member(c.gameData, "allLevelInfo").contains(name))
        throw VTException("Level \"" + name + "\" not exists in gameData.json");
    if (!c.levelData.contains(name))
        throw VTException("Level \"" + name + "\" not exists in levels.json");

    c.player["level"] = name;
    Member(c.level, "vp") = 0;
    c.level["lastActive"] = c.Time();
    c.level["isGolden"] = IsGolden(c, name);
    // Tested before the life is taken: a full player starts the regrowth clock now, while one
    // already short keeps the older stamp. After a fresh stamp RegenerateLives adds nothing below,
    // since no time has passed.
    if (IntAt(c.player, "lives") >= IntAt(c.settings, "maxLives"))
        c.player["firstLifeLost"] = c.Time();

    const int goalType = GoalType(c, name);
    if (goalType == kLimitedByMoves || goalType == kLimitedByTime) {
        const int limit = AsInt(Member(Member(c.levelData, name), "goalActs").at(0));
        c.level[goalType == kLimitedByMoves ? "remainingMoves" : "remainingTime"] = limit;
    }

    c.RegenerateLives();
    c.CapLives();
    // The unlimited period still counts in its last second. Outside it one life goes, but a player
    // with none stays at 0.
    const bool livesAreUnlimited = IntAt(c.player, "livesUnlimTill") >= c.Time();
    AddDownToZero(c.player, "lives", livesAreUnlimited ? 0 : -1);
}

void MakeMove(RuleContext& c) {
    const std::string name = RequireLevel(c);
    c.AccrueVoucherPoints();
    if (GoalType(c, name) == kLimitedByMoves)
        Add(c.level, "remainingMoves", -1);
}

void UsePowerUp(RuleContext& c) {
    const std::string name = RequireLevel(c);
    const std::string type = TextAt(c.event, "powerupType");
    c.AccrueVoucherPoints();
    UseFromStock(Member(c.player, "powerups"), type);
    if (type != "doubleDecker")
        return;
    const int goalType = GoalType(c, name);
    if (goalType == kLimitedByMoves)
        Add(c.level, "remainingMoves", IntAt(c.settings, "doubleDeckerMoves"));
    else if (goalType == kLimitedByTime)
        Add(c.level, "remainingTime", IntAt(c.settings, "doubleDeckerTime"));
}

void UseBooster(RuleContext& c) {
    c.AccrueVoucherPoints();
    UseFromStock(Member(c.player, "boosters"), TextAt(c.event, "boosterType"));
}

/// Score and stars are two separate bests.
void RecordWin(RuleContext& c, const std::string& name) {
    const int score = IntAt(c.event, "score");
    const int stars = IntAt(c.event, "stars");
    Json& entry = MemberOrCreate(Member(c.player, "progression"), name,
                                 Json{{"id", ""}, {"score", 0}, {"stars", -1}, {"isGolden", 0}, {"hub", ""}});
    // The old bests are read before the entry is written. A new entry has -1 stars, so even a
    // first win with 0 points and 0 stars counts as better and sets the id.
    const int bestScore = IntAt(entry, "score");
    const int bestStars = IntAt(entry, "stars");
    if (bestScore < score || bestStars < stars)
        entry["id"] = name;
    entry["score"] = std::max(score, bestScore);
    entry["stars"] = std::max(stars, bestStars);
    entry["isGolden"] = Member(c.level, "isGolden");
    entry["hub"] = Member(c.player, "hub");
}

void Win(RuleContext& c) {
    const std::string name = RequireLevel(c);
    PayLevelVoucherPoints(c);
    RecordWin(c, name);
    const std::string teaItemId = TextAt(Member(Member(c.levelData, name), "reward"), "teaItemID");
    if (!teaItemId.empty()) {
        Json& shopData = Member(Member(c.player, "teaTable"), "shopData");
        UnlockTeaTableEntry(MemberOrCreate(shopData, teaItemId, Json::object()));
    }
    Add(c.player, "lives", 1); // The life taken at the start comes back.
    // Runs after the life is returned, so that the cap and the test for a full count include it.
    LeaveLevel(c);
}

void Lose(RuleContext& c) {
    RequireLevel(c);
    PayLevelVoucherPoints(c);
    LeaveLevel(c);
}

void QuitLevel(RuleContext& c) {
    RequireLevel(c);
    LeaveLevel(c);
}

void SkipLevel(RuleContext& c) {
    const std::string name = TextAt(c.event, "levelName");
    // Charged before anything is recorded, so a player short of diamonds is rejected with the
    // document unchanged.
    c.ChargeDiamonds(IntAt(c.settings, "priceLevelSkip"));
    Json& progression = Member(c.player, "progression");
    // A level that has a record keeps its score and stars.
    if (!progression.contains(name)) {
        const bool isGolden = IsGolden(c, name);
        const Json& hub = Member(c.player, "hub");
        progression[name] = Json{{"id", name}, {"score", 0}, {"stars", 0}, {"isGolden", isGolden}, {"hub", hub}};
    }
    c.player["level"] = "";
}

constexpr NamedRule kRules[] = {
    {Evt::kStartLevel, StartLevel},
    {Evt::kMakeMove, MakeMove},
    {Evt::kUsePowerUp, UsePowerUp},
    {Evt::kUseBooster, UseBooster},
    {Evt::kWin, Win},
    {Evt::kLose, Lose},
    {Evt::kQuitLevel, QuitLevel},
    {Evt::kSkipLevel, SkipLevel},
};

} // namespace

// The span views an array with static storage, so it stays valid after the call.
std::span<const NamedRule> LevelRules() {
    return kRules;
}

} // namespace Tumbo::Backend::Rules
