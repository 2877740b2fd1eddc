/*
 * Routes an event by name to the code that changes the document. Game events go through a table
 * gathered from the three rule lists and run against a RuleContext built for that one call. Grants
 * of the game backend skip the table and the context: they are few, change the player directly and
 * check no price or limit window.
 */
#include "backend/rules/Rules.h"

#include "backend/EventNames.h"
#include "backend/rules/RuleContext.h"

#include <unordered_map>

namespace Tumbo::Backend::Rules {
namespace {

using RuleTable = std::unordered_map<std::string_view, void (*)(RuleContext&)>;

RuleTable BuildRuleTable() {
    RuleTable table;
    for (const auto rules : {PurchaseRules(), LevelRules(), BookkeepingRules()})
        for (const NamedRule& rule : rules)
            table.emplace(rule.name, rule.apply);
    return table;
}

/// The game backend may grant a kind that this player has never held.
void GrantStock(Json& stock, const std::string& type, int number) {
    // Needed first, because adding works only on a member that exists.
    MemberOrCreate(stock, type, 0);
    AddDownToZero(stock, type, number);
}

} // namespace

bool ApplyGameEvent(Json& document, const Json& event) {
    // Built on the first call and shared by all later ones.
    static const RuleTable rules = BuildRuleTable();
    RuleContext context(document, event);
    const auto rule = rules.find(TextAt(event, "evt"));
    if (rule == rules.end())
        return false;
    rule->second(context);
    return true;
}

bool ApplyServerEvent(Json& document, const Json& event) {
    const Json& settings = Member(document, "gameSettings");
    Json& player = Member(document, "player");
    const std::string name = TextAt(event, "evt");
    if (name == Evt::kAddVP) {
        // Not held to the voucher limit, yet the higher balance leaves less room for later grants
        // in the same window. A negative amount stops at zero.
        AddDownToZero(player, "vp", IntAt(event, "vp"));
    } else if (name == Evt::kAddDiamonds) {
        AddDownToZero(player, "diamonds", IntAt(event, "diamonds"));
    } else if (name == Evt::kAddLives) {
        AddDownToZero(player, "lives", IntAt(event, "lives"));
        CapLives(player, settings);
    } else if (name == Evt::kAddBooster) {
        GrantStock(Member(player, "boosters"), TextAt(event, "boosterType"), IntAt(event, "number"));
    } else if (name == Evt::kAddPowerUp) {
        GrantStock(Member(player, "powerups"), TextAt(event, "powerupType"), IntAt(event, "number"));
    } else {
        // These two are known but change nothing in the document, so they must still return true
        // to differ from an unknown name.
        return name == Evt::kShowMessage || name == Evt::kLifeGiven;
    }
    return true;
}

} // namespace Tumbo::Backend::Rules
