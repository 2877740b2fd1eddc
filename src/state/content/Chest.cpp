/*
 * Builds chests and their rewards from JSON records, and draws a random look for each chest built.
 */
#include "state/content/Chest.h"

#include "engine/core/Random.h"
#include "state/content/Sponsor.h"

namespace Tumbo {

RewardType ChestReward::TranslateRewardType(std::string_view type) {
    const bool isCode = type.size() == 1 && type[0] >= '0' && type[0] <= '6';
    // The 1 steps over None, so "3" gives 4, BoosterBlackCab; the enum's order is therefore part
    // of the format.
    return isCode ? static_cast<Tumbo::RewardType>(type[0] - '0' + 1) : Tumbo::RewardType::None;
}

ChestContent::ChestContent(const JsonReward& reward) {
    if (reward.diamonds > 0)
        Rewards.emplace_back("Crown Jewels", reward.diamonds, RewardType::Diamond);
    if (reward.lifeReward > 0)
        Rewards.emplace_back("Extra Life", reward.lifeReward, RewardType::Lives);
    // Only the text's presence counts here: it isn't kept, and the quantity stays 0.
    if (!reward.teaTableReward.empty())
        Rewards.emplace_back("Tea Table Item", 0, RewardType::TeaTable);
    if (!reward.voucherReward.empty())
        Rewards.emplace_back("Voucher", 0, RewardType::Voucher);
}

Chest::Chest() {
    constexpr auto kLooks = EnumMembers(ChestGraphic{});
    Graphic = Random::cosmetic.Pick(kLooks).value;
}

// Delegating draws Graphic, which has no default.
Chest::Chest(const AreaListJSONTreasure& json) : Chest() {
    Content = ChestContent(json.Content);
    ChestSponsor = std::make_shared<Sponsor>(json.sponsor);
    Position = GPS(json.GPS);
    Price = json.unlockPrice;
    Id = json.id;
    Name = json.title;
}

} // namespace Tumbo
