/*
 * Holds the arithmetic and balance checks that the event rules are built from. The context's
 * members are references into the document, so a rule's writes land there at once, and nothing is
 * rolled back when a later step throws. Lives and voucher points each work from a stored time
 * stamp compared with the event's own time, never with the device clock. Each is split into small
 * steps whose order the calling rule must keep.
 */
#include "backend/rules/RuleContext.h"

#include "backend/VTException.h"

#include <algorithm>
#include <cmath>

namespace Tumbo::Backend::Rules {

// Differs from plain truncation below zero: -0.5 becomes -1, not 0.
std::int64_t Floor(double value) {
    return TruncateToInt(std::floor(value));
}

// The sum is formed in 64 bits and then brought into the records' range, so a count near the limit
// stops there instead of wrapping.
void Add(Json& object, std::string_view name, std::int64_t amount) {
    Json& member = Member(object, name);
    member = TruncateToInt(static_cast<double>(AsInt(member) + amount));
}

// Takes away no more than is there: 2 with an amount of -5 adds max(-5, -2) and ends at 0.
// Widening before the negation keeps the lowest int from overflowing.
void AddDownToZero(Json& object, std::string_view name, std::int64_t amount) {
    Add(object, name, std::max(amount, -std::int64_t{IntAt(object, name)}));
}

void CapLives(Json& player, const Json& settings) {
    const int maxLives = IntAt(settings, "maxLives");
    if (IntAt(player, "lives") > maxLives)
        player["lives"] = maxLives;
}

Json& MemberOrCreate(Json& object, const std::string& name, Json initial) {
    if (!object.contains(name))
        object[name] = std::move(initial);
    return object[name];
}

void UnlockTeaTableEntry(Json& entry) {
    // Read before the write below, and a missing member counts as not owned.
    const bool owned = entry.contains("owned") && BoolAt(entry, "owned");
    entry["locked"] = false;
    entry["owned"] = owned;
}

RuleContext::RuleContext(Json& document, const Json& event)
    : event(event), player(Member(document, "player")), level(Member(document, "level")),
      settings(Member(document, "gameSettings")), gameData(Member(document, "gameData")),
      levelData(Member(Member(document, "levels"), "levelData")),
      teaTableShopItems(Member(document, "teaTableShopItems")) {}

// A balance equal to the cost is enough. The exception leaves the balance untouched.
void RuleContext::Charge(std::string_view currency, std::int64_t cost, const char* rejection) {
    if (IntAt(player, currency) < cost)
        throw VTException(rejection);
    Add(player, currency, -cost);
}

void RuleContext::ChargeDiamonds(std::int64_t cost) {
    Charge("diamonds", cost, "notEnoughDiamonds");
}

void RuleContext::ChargeVoucherPoints(std::int64_t cost) {
    Charge("vp", cost, "notEnoughVP");
}

void RuleContext::RegenerateLives() {
    const int firstLifeLost = IntAt(player, "firstLifeLost");
    const std::int64_t elapsed = Time() - firstLifeLost;
    // A stamp of 0 means that nothing is growing back. Without the second test, an event older
    // than the stamp would round down to a negative number and take lives away.
    if (firstLifeLost == 0 || elapsed <= 0)
        return;
    // Single precision, as on the game backend: in double, 1800 seconds at 1/1800 can come to just under one life.
    const float grown = static_cast<float>(elapsed) * FloatAt(settings, "lifePerSecond");
    Add(player, "lives", Floor(grown));
}

void RuleContext::CapLives() {
    Rules::CapLives(player, settings);
}

void RuleContext::StopRegenerationWhenFull() {
    if (IntAt(player, "lives") == IntAt(settings, "maxLives"))
        player["firstLifeLost"] = 0;
}

void RuleContext::AccrueVoucherPoints() {
    // Long pauses pay only up to "maxWait": with 30 there and 0.5 points a second, a pause of 45
    // seconds earns 15. The stamp moves even when nothing is paid, so a fraction that is rounded
    // off is not carried over.
    const std::int64_t pause = Time() - IntAt(level, "lastActive");
    if (pause > 0) {
        const std::int64_t paidSeconds = std::min<std::int64_t>(pause, IntAt(settings, "maxWait"));
        Add(level, "vp", Floor(static_cast<double>(paidSeconds) * DoubleAt(settings, "vpSec")));
    }
    level["lastActive"] = Time();
}

void RuleContext::RollVoucherWindow() {
    const int points = IntAt(player, "vp");
    // Kept as a number, not a reference, because the next line may add a member to the player and
    // move this one.
    const int start = AsInt(MemberOrCreate(player, "vpLimitStartTime", Time()));
    MemberOrCreate(player, "vpLimitStartCount", points);
    if (Time() - start >= IntAt(settings, "vpLimitPeriod")) {
        player["vpLimitStartTime"] = Time();
        player["vpLimitStartCount"] = points;
    }
}

void RuleContext::GrantVoucherPoints(std::int64_t grant) {
    // Reaching the limit exactly still pays: with a limit of 100, a start count of 40 and 120
    // points now, a grant of 20 is paid and one of 21 is not.
    if (IntAt(player, "vp") + grant - IntAt(player, "vpLimitStartCount") <= IntAt(settings, "vpLimit"))
        Add(player, "vp", grant);
}

Json& RuleContext::TeaTableEntry(const std::string& itemId) {
    Json& teaTable = Member(player, "teaTable");
    // Must come before the reference into "shopData" is taken, since adding a member to the tea
    // table later would move it.
    MemberOrCreate(teaTable, "tableItems", Json::array());
    return MemberOrCreate(MemberOrCreate(teaTable, "shopData", Json::object()), itemId, Json::object());
}

} // namespace Tumbo::Backend::Rules
