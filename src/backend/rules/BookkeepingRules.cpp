/*
 * Applies the events that mostly set marks in the player's record: friends' lives and keys,
 * places, stories and tutorials. BookkeepingRules hands out a table that pairs event names with
 * functions; these read the event and change the player through the RuleContext. A rule refuses an
 * event by throwing a VTException.
 */
#include "backend/EventNames.h"
#include "backend/VTException.h"
#include "backend/rules/RuleContext.h"

namespace Tumbo::Backend::Rules {
namespace {

/// The entry of the friend that the event names; rejects the event when there is none.
Json& RequireFriend(RuleContext& c) {
    // A missing list, a missing "friendId" and an unknown friend all end in the same rejection.
    if (c.player.contains("friends") && c.event.contains("friendId")) {
        Json& friends = Member(c.player, "friends");
        if (const auto entry = friends.find(TextAt(c.event, "friendId")); entry != friends.end())
            return *entry;
    }
    throw VTException("friendNotFound");
}

void RequireFlag(const Json& entry, const char* flag, const char* rejection) {
    // An absent flag counts as false.
    if (!entry.contains(flag) || !BoolAt(entry, flag))
        throw VTException(rejection);
}

void RequestLife(RuleContext& c) {
    RequireFriend(c)["lifeRequested"] = true;
}

void SupplyLife(RuleContext& c) {
    // Looked up first, so an unknown friend costs the player no life.
    Json& entry = RequireFriend(c);
    AddDownToZero(c.player, "lives", -1);
    entry["lifeGotRequest"] = true;
}

void RecieveLife(RuleContext& c) {
    Json& entry = RequireFriend(c);
    RequireFlag(entry, "lifeRequested", "lifeWasNotRequested");
    Add(c.player, "lives", 1);
    c.CapLives();
    // Uses up the request: the same event a second time is rejected with "lifeWasNotRequested"
    // before the lives change.
    entry["lifeRequested"] = false;
}

void RequestKey(RuleContext& c) {
    RequireFriend(c)["keyRequested"] = true;
}

void SupplyKey(RuleContext& c) {
    Json& entry = RequireFriend(c);
    RequireFlag(entry, "keyRequested", "keyWasNotRequested");
    entry["keyGotRequest"] = true;
}

void InviteFriend(RuleContext& c) {
    // Unlike the life and key rules, this one accepts an unknown friend and creates the entry.
    MemberOrCreate(Member(c.player, "friends"), TextAt(c.event, "friendId"), Json::object())["invite"] = true;
}

void EnterArea(RuleContext& c) {
    c.player["area"] = Member(c.event, "area");
}

void LeaveArea(RuleContext& c) {
    c.player["area"] = "";
}

void EnterHub(RuleContext& c) {
    c.player["hub"] = Member(c.event, "hub");
}

void LeaveHub(RuleContext& c) {
    c.player["hub"] = "";
}

void Challenge(RuleContext& c) {
    c.player["challenge"] = Member(c.event, "challenge");
}

void ReadStory(RuleContext& c) {
    MemberOrCreate(Member(c.player, "hubStories"), TextAt(c.event, "hubStory"), Json::object())["read"] = true;
}

void SaveTutorial(RuleContext& c) {
    // Entries are keyed by "tutID", so saving a tutorial again updates its entry. The defaults
    // only fill a new one until the two lines below replace them.
    Json& entry = MemberOrCreate(Member(c.player, "tutorials"), TextAt(c.event, "tutID"),
                                 Json{{"title", "noTitle"}, {"tutID", "0"}});
    entry["title"] = Member(c.event, "title");
    entry["tutID"] = Member(c.event, "tutID");
}

// Lets an event have a rule without changing the player.
void ReportOnly(RuleContext&) {}

constexpr NamedRule kRules[] = {
    {Evt::kRequestLife, RequestLife},   {Evt::kSupplyLife, SupplyLife}, {Evt::kRecieveLife, RecieveLife},
    {Evt::kRequestKey, RequestKey},     {Evt::kSupplyKey, SupplyKey},   {Evt::kInviteFriend, InviteFriend},
    {Evt::kEnterArea, EnterArea},       {Evt::kLeaveArea, LeaveArea},   {Evt::kEnterHub, EnterHub},
    {Evt::kLeaveHub, LeaveHub},         {Evt::kChallenge, Challenge},   {Evt::kReadStory, ReadStory},
    {Evt::kSaveTutorial, SaveTutorial}, {Evt::kUI, ReportOnly},         {Evt::kShowInfoPoint, ReportOnly},
    {Evt::kClickAd, ReportOnly},
};

} // namespace

// The span stays valid, as the table has static storage.
std::span<const NamedRule> BookkeepingRules() {
    return kRules;
}

} // namespace Tumbo::Backend::Rules
