/*
 * Applies purchases, unlocks, lucky spins and ad rewards to the player's part of the backend
 * document. The event says what and how many, while the prices come from the settings or the tea
 * table catalogue. Rules that charge do so before they hand anything out, because a charge throws
 * when the balance is too small and the document must then be unchanged. The spin rules work
 * together through "lastSpin", which a spin stamps and a bought or ad-paid spin sets back to 0.
 */
#include "backend/EventNames.h"
#include "backend/rules/RuleContext.h"

namespace Tumbo::Backend::Rules {
namespace {

constexpr int kJackpotDiamonds = 5;
constexpr double kSecondsPerMinute = 60;

// Rounds the total down, not the price of one: 3 pieces at 2.5 come to 7.5 and cost 7, where
// rounding each first would give 6.
void ChargeForNumber(RuleContext& c, double priceOfOne) {
    c.ChargeDiamonds(Floor(priceOfOne * DoubleAt(c.event, "number")));
}

void BuyLife(RuleContext& c) {
    ChargeForNumber(c, DoubleAt(c.settings, "priceOfLife"));
    Add(c.player, "lives", IntAt(c.event, "number"));
    // Cuts whatever passes the maximum: 4 lives and 3 bought end at 5 when "maxLives" is 5.
    c.CapLives();
}

// The price is flat, however many lives are lacking.
void BuyMaxLife(RuleContext& c) {
    c.ChargeDiamonds(IntAt(c.settings, "priceOfMaxLife"));
    c.player["lives"] = IntAt(c.settings, "maxLives");
}

/// The board adds the moves itself.
void BuyExtraMoves(RuleContext& c) {
    ChargeForNumber(c, DoubleAt(c.settings, "priceExtraMove"));
}

/// Takes no gems here: the price is the game backend's to charge.
void BuyUnlimitedLives(RuleContext& c) {
    // A period that has run out is first moved up to now, so that the new minutes count from now;
    // one still running is extended from its end. At time 1000, 30 minutes turn an end of 400 into
    // 2800 and an end of 1600 into 3400.
    if (IntAt(c.player, "livesUnlimTill") < c.Time())
        c.player["livesUnlimTill"] = c.Time();
    Add(c.player, "livesUnlimTill", Floor(DoubleAt(c.event, "minutes") * kSecondsPerMinute));
}

void UnlockBooster(RuleContext& c) {
    Member(c.player, "unlockedBoosters")[TextAt(c.event, "boosterType")] = 1;
}

void UnlockPowerup(RuleContext& c) {
    Member(c.player, "unlockedPowerups")[TextAt(c.event, "powerupType")] = 1;
}

// The three names choose the event member with the kind, the price table in the settings and the
// player's stock. Since Add needs an existing member, the stock must already list the kind.
void BuyStock(RuleContext& c, const char* typeField, const char* priceTable, const char* stock) {
    const std::string type = TextAt(c.event, typeField);
    ChargeForNumber(c, DoubleAt(Member(c.settings, priceTable), type));
    Add(Member(c.player, stock), type, IntAt(c.event, "number"));
}

void BuyBooster(RuleContext& c) {
    BuyStock(c, "boosterType", "priceBooster", "boosters");
}

void BuyPowerUp(RuleContext& c) {
    BuyStock(c, "powerupType", "pricePowerup", "powerups");
}

void BuyLuckySpin(RuleContext& c) {
    c.ChargeDiamonds(IntAt(c.settings, "priceLuckySpin"));
    c.player["lastSpin"] = 0;
}

void LuckySpin(RuleContext& c) {
    c.player["lastSpin"] = c.Time();
    // The jackpot is tested first, so it wins over "isBooster", and its prizes are fixed here
    // instead of being read from the event.
    if (BoolAt(c.event, "jackpot")) {
        for (const char* booster : {"black_cab", "corgi", "guard"})
            Add(Member(c.player, "boosters"), booster, 1);
        Add(c.player, "diamonds", kJackpotDiamonds);
    } else if (BoolAt(c.event, "isBooster")) {
        Add(Member(c.player, "boosters"), TextAt(c.event, "boosterType"), IntAt(c.event, "number"));
    } else {
        Add(Member(c.player, "powerups"), TextAt(c.event, "powerupType"), IntAt(c.event, "number"));
    }
}

void LastSpinAdWatched(RuleContext& c) {
    c.player["lastSpinAdWatched"] = c.Time();
    c.player["lastSpin"] = 0;
}

// Also the second half of the diamond purchase below. It makes the item available without making
// it owned, and an item already owned stays so.
void UnlockTeaTableItemWithGameplay(RuleContext& c) {
    UnlockTeaTableEntry(c.TeaTableEntry(TextAt(c.event, "teaItemID")));
}

void UnlockTeaTableItemWithDiamonds(RuleContext& c) {
    c.ChargeDiamonds(IntAt(Member(c.teaTableShopItems, TextAt(c.event, "teaItemID")), "priceDiamonds"));
    UnlockTeaTableItemWithGameplay(c);
}

/// The catalogue's price counts, not the one that the event carries.
void BuyTeaTableItemWithVP(RuleContext& c) {
    // The entry is fetched only after the charge, because TeaTableEntry creates it when absent and
    // a rejected purchase must leave no trace.
    const std::string itemId = TextAt(c.event, "teaItemID");
    c.ChargeVoucherPoints(IntAt(Member(c.teaTableShopItems, itemId), "price"));
    Json& entry = c.TeaTableEntry(itemId);
    entry["locked"] = false;
    entry["owned"] = true;
}

void TeaTableUpdate(RuleContext& c) {
    // Both members are replaced whole, not merged, so the event must carry the complete table.
    Json& teaTable = Member(c.player, "teaTable");
    teaTable["tableClothId"] = Member(c.event, "tableClothId");
    teaTable["tableItems"] = Member(c.event, "tableItems");
}

/// The chest's rewards arrive later, as grants of the game backend.
void ChestOpen(RuleContext& c) {
    const std::string chestId = TextAt(c.event, "chestID");
    c.ChargeDiamonds(IntAt(c.settings, "priceChestOpen"));
    MemberOrCreate(c.player, "chests", Json::object())[chestId] = Json{{"id", chestId}, {"open", true}};
}

void WatchAd(RuleContext& c) {
    c.RollVoucherWindow();
    // The level's points are still there after a win or a loss, as they go back to 0 only when the
    // next level starts. A level worth 15 with a multiplier of 1.5 gives 22.5, paid as 22 on top
    // of what the level itself paid.
    const float reward = FloatAt(c.level, "vp") * FloatAt(c.settings, "watchAdMultiplier");
    c.GrantVoucherPoints(Floor(reward));
}

constexpr NamedRule kRules[] = {
    {Evt::kBuyLife, BuyLife},
    {Evt::kBuyMaxLife, BuyMaxLife},
    {Evt::kBuyExtraMoves, BuyExtraMoves},
    {Evt::kBuyUnlimitedLives, BuyUnlimitedLives},
    {Evt::kUnlockBooster, UnlockBooster},
    {Evt::kUnlockPowerup, UnlockPowerup},
    {Evt::kBuyBooster, BuyBooster},
    {Evt::kBuyPowerUp, BuyPowerUp},
    {Evt::kBuyLuckySpin, BuyLuckySpin},
    {Evt::kLuckySpin, LuckySpin},
    {Evt::kLastSpinAdWatched, LastSpinAdWatched},
    {Evt::kUnlockTeaTableItemWithDiamonds, UnlockTeaTableItemWithDiamonds},
    {Evt::kUnlockTeaTableItemWithGameplay, UnlockTeaTableItemWithGameplay},
    {Evt::kBuyTeaTableItemWithVP, BuyTeaTableItemWithVP},
    {Evt::kTeaTableUpdate, TeaTableUpdate},
    {Evt::kChestOpen, ChestOpen},
    {Evt::kWatchAd, WatchAd},
};

} // namespace

std::span<const NamedRule> PurchaseRules() {
    return kRules;
}

} // namespace Tumbo::Backend::Rules
