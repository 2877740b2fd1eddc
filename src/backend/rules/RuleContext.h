#pragma once

#include "backend/JsonTree.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace Tumbo::Backend::Rules {

/// What a rule works on while one event is applied, and the checks and formulas that several rules share. Lives on the
/// stack of ApplyGameEvent.
///
/// Adding a member to a JSON object moves its other members, so a rule holds no reference into an object across a
/// statement that may add to it.
class RuleContext {
public:
    RuleContext(Json& document, const Json& event);

    const Json& event;
    Json& player;
    Json& level; ///< The state of the level being played.
    const Json& settings;
    const Json& gameData;
    const Json& levelData;
    const Json& teaTableShopItems;

    std::int64_t Time() const { return IntAt(event, "time"); }

    void ChargeDiamonds(std::int64_t cost);
    void ChargeVoucherPoints(std::int64_t cost);

    /// Adds the lives that have grown back since "firstLifeLost". The stamp stays where it is: the game backend counts
    /// from it again too.
    void RegenerateLives();
    void CapLives();
    void StopRegenerationWhenFull();

    /// Credits the level with the voucher points for the time since its last action.
    void AccrueVoucherPoints();
    /// Opens a new limit window when there is none or the last has run out.
    void RollVoucherWindow();
    /// Pays all of the grant, or none of it when it would pass the window's limit.
    void GrantVoucherPoints(std::int64_t grant);

    /// The tea table's shop entry of an item, created with everything above it when absent.
    Json& TeaTableEntry(const std::string& itemId);

private:
    void Charge(std::string_view currency, std::int64_t cost, const char* rejection);
};

struct NamedRule {
    std::string_view name;
    void (*apply)(RuleContext&);
};

std::span<const NamedRule> PurchaseRules();
std::span<const NamedRule> LevelRules();
std::span<const NamedRule> BookkeepingRules();

/// Rounds toward minus infinity, and stops at the ends of the records' 32-bit range.
std::int64_t Floor(double value);

/// Adds to an integer member, which must exist.
void Add(Json& object, std::string_view name, std::int64_t amount);
/// The same for a count that cannot be negative.
void AddDownToZero(Json& object, std::string_view name, std::int64_t amount);
void CapLives(Json& player, const Json& settings);

/// The member, which starts as `initial` when absent.
Json& MemberOrCreate(Json& object, const std::string& name, Json initial);

/// Makes a shop entry available. An item that the player has bought stays theirs.
void UnlockTeaTableEntry(Json& entry);

} // namespace Tumbo::Backend::Rules
