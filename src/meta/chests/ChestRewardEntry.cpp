/*
 * Keeps a list of reward rows and sends the panel back once the list is empty. A row's button,
 * like ClaimAll, goes through Claim to RemoveReward, which destroys the row and, after the last
 * one, calls ReturnOnce. A panel calls StartRewards before it adds rows, to drop old ones and to
 * allow one more return.
 */
#include "meta/chests/ChestRewardEntry.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framekeep/panels/CanvasController.h"
#include "theme/Theme.h"

namespace Tumbo {

void RewardRows::StartRewards() {
    ClearRewards();
    _returned = false;
}

// Unlike RemoveReward, this never leads back to the previous panel, so a panel can call it while
// it hides.
void RewardRows::ClearRewards() {
    for (const Ref<ChestRewardEntry>& entry : _rewards)
        if (entry)
            entry->GetObject().Destroy();
    _rewards.clear();
}

void RewardRows::RemoveReward(const ChestRewardEntry& entry) {
    // Rows are matched by address, so two rows with equal rewards stay distinct.
    const auto found = std::ranges::find_if(_rewards, [&](const Ref<ChestRewardEntry>& row) { return row == &entry; });
    if (found == _rewards.end())
        return;
    (*found)->GetObject().Destroy();
    // Comes after the destruction, because erasing invalidates the iterator that leads to the row.
    _rewards.erase(found);
    if (_rewards.empty())
        ReturnOnce();
}

void RewardRows::ReturnOnce() {
    // Collecting the last row and closing the panel both lead here.
    if (!std::exchange(_returned, true))
        CanvasController::ReturnToPreviousPanel();
}

void RewardRows::ClaimAll() {
    // Each claim takes its row out of the list, so walk a copy.
    for (const Ref<ChestRewardEntry>& entry : std::vector(_rewards))
        if (entry)
            entry->Claim();
}

void ChestRewardEntry::Initialize(ChestReward reward, RewardRows& list) {
    _reward = std::move(reward);
    // The row keeps a plain pointer, so the list must outlive it or at least the last call to
    // Claim.
    _rewardList = &list;
    GetObject().SetActive(true);
    Description->SetText(_reward.RewardName);
    // A quantity of 3 reads "×3"; zero or less leaves the label blank.
    if (Quantity)
        Quantity->SetText(_reward.RewardQuantity > 0 ? "×" + std::to_string(_reward.RewardQuantity) : "");
    const auto picture = std::ranges::find_if(
        Graphics, [&](const RewardGraphic& graphic) { return graphic.Type == _reward.RewardType; });
    // A type missing from Graphics keeps the gift picture that the template starts with.
    if (picture != Graphics.end())
        Graphic->sprite = Sprite::Load(picture->Sprite);
}

// Takes the row off its list and grants nothing itself. Before Initialize there is no list, and
// the call does nothing.
void ChestRewardEntry::Claim() {
    if (_rewardList)
        _rewardList->RemoveReward(*this);
}

void BuildChestRewardEntry(Object& root) {
    using namespace Theme;
    constexpr float kRowWidth = 470;
    root.Sized(kRowWidth, 112);
    auto& entry = root.Add<ChestRewardEntry>();
    AddImage(root, "Row", "ui/row").Stretched();
    entry.Graphic = AddIcon(root, "Picture", "icons/gift", 84).At(-180, 6);
    entry.Quantity = AddValue(root, "Quantity", "", kCaption).At(-180, -36).Sized(100, 34);
    entry.Description = AddValue(root, "Name", "", kHeading.Colored(kInk)).At(-34, 0).Sized(190, 80);
    AddTextButton(root, "Collect", "Chest_Collect", [&entry] { entry.Claim(); }, {Hue::Green, {150, 72}}).At(146, 0);
    using enum RewardType;
    entry.Graphics = {{Diamond, "icons/gems"},
                      {BoosterGuard, "icons/guard"},
                      {BoosterCorgi, "icons/corgi"},
                      {BoosterBlackCab, "icons/black_cab"},
                      {PowerupBeefeater, "icons/beefeater"},
                      {PowerupRaven, "icons/raven"},
                      {PowerupDoubledecker, "icons/double_decker"},
                      {Lives, "icons/heart"},
                      {Voucher, "icons/voucher"},
                      {TeaTable, "icons/tea_table"}};
}

} // namespace Tumbo
