#pragma once

#include "engine/core/Object.h"
#include "state/content/Chest.h"

namespace Tumbo {

class ChestRewardEntry;
class Image;
class Label;

/// The rows of rewards that a panel lists, for the player to collect one by one or all at once. The panel returns to
/// the previous one, once, when its last row has gone.
class RewardRows {
public:
    /// Collecting a row that is not listed does nothing.
    void RemoveReward(const ChestRewardEntry& entry);
    void ClaimAll();
    std::size_t RewardCount() const { return _rewards.size(); }

protected:
    ~RewardRows() = default;
    void StartRewards();
    void ClearRewards();
    /// Back to the previous panel, unless this list has gone back already.
    void ReturnOnce();

    std::vector<Ref<ChestRewardEntry>> _rewards;

private:
    bool _returned = false;
};

/// One reward of a chest or a challenge, with its picture and a button to collect it. Its object owns it.
class ChestRewardEntry : public Component {
public:
    struct RewardGraphic {
        RewardType Type{};
        std::string Sprite;
    };

    void Initialize(ChestReward reward, RewardRows& list);
    /// The row's collect button.
    void Claim();

    std::vector<RewardGraphic> Graphics;
    Ref<Label> Description;
    /// How many, under the picture; empty for a reward that is not counted.
    Ref<Label> Quantity;
    Ref<Image> Graphic;

private:
    ChestReward _reward;
    RewardRows* _rewardList = nullptr;
};

/// A row of the reward lists.
void BuildChestRewardEntry(Object& root);

} // namespace Tumbo
