/*
 * Holds treasure chests and their rewards, and converts them from the content records. A Chest
 * built from an AreaListJSONTreasure passes the record's content to ChestContent, which turns each
 * listed reward into a ChestReward. A JsonReward goes straight to ChestContent instead and gives
 * at most four rewards.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Names.h"
#include "state/content/ContentFwd.h"
#include "state/content/GPS.h"

namespace Tumbo {

enum class ChestGraphic { RedChest, PurpleChest, BlueChest };

enum class RewardType {
    None,
    Diamond,
    BoosterGuard,
    BoosterCorgi,
    BoosterBlackCab,
    PowerupBeefeater,
    PowerupRaven,
    PowerupDoubledecker,
    Lives,
    Voucher,
    TeaTable,
};

// The argument only selects the overload. Chest's constructor draws from this list, so a look left
// out here would never appear.
constexpr auto EnumMembers(ChestGraphic) {
    using enum ChestGraphic;
    return NamedMembers<RedChest, PurpleChest, BlueChest>();
}

constexpr auto EnumMembers(RewardType) {
    using enum RewardType;
    return NamedMembers<None, Diamond, BoosterGuard, BoosterCorgi, BoosterBlackCab, PowerupBeefeater, PowerupRaven,
                        PowerupDoubledecker, Lives, Voucher, TeaTable>();
}

struct ChestReward {
    ChestReward() = default;
    ChestReward(std::string name, int quantity, Tumbo::RewardType type)
        : RewardName(std::move(name)), RewardQuantity(quantity), RewardType(type) {}
    explicit ChestReward(const AreaListJSONReward& json)
        : ChestReward(json.RewardName, json.Quantity, TranslateRewardType(json.Type)) {}

    /// The codes "0" to "6" stand for Diamond to PowerupDoubledecker.
    static Tumbo::RewardType TranslateRewardType(std::string_view type);

    bool operator==(const ChestReward&) const = default;

    std::string RewardName;
    int RewardQuantity = 0;
    // Qualified because inside the struct the plain name is this member.
    Tumbo::RewardType RewardType = Tumbo::RewardType::None;
};

struct ChestContent {
    ChestContent() = default;
    // Each entry becomes a ChestReward in the same order; one with an unknown type stays, as None.
    explicit ChestContent(const AreaListJSONTreasureContent& json) : Rewards(json.Reward.begin(), json.Reward.end()) {}
    explicit ChestContent(const JsonReward& reward);

    std::vector<ChestReward> Rewards;
};

/// A treasure chest on an area's map. Its look is drawn at random when it is built.
struct Chest {
    Chest();
    explicit Chest(const AreaListJSONTreasure& json);

    // Only the Id counts, so two chests with different looks or contents can be equal.
    bool operator==(const Chest& other) const { return Id == other.Id; }

    GPS Position;
    float Radius = 0;
    int Price = 0; ///< In gems.
    ChestContent Content;
    SponsorPtr ChestSponsor;
    std::string Id;
    std::string Name;
    ChestGraphic Graphic;
};

} // namespace Tumbo
