/*
 * Takes a treasure chest through three panels. The offer checks the gems and the game backend
 * before it opens the confirmation. The opening plays the animation of the chest's look, then
 * closes and hands its own setup to the reward list. The list makes one row per reward and relies
 * on RewardRows to go back once they are collected.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "framekeep/audio/SoundManager.h"
#include "framekeep/panels/CanvasController.h"
#include "meta/chests/UI_RewardChest.h"
#include "meta/chests/UI_RewardChestAnimation.h"
#include "meta/chests/UI_RewardChestRewardList.h"
#include "shared/PanelSetups.h"
#include "shared/alerts/UI_ConfirmDialog.h"
#include "shared/alerts/UI_GenericAlert.h"
#include "state/BackendAdapter.h"
#include "state/GameData.h"
#include "state/content/Chest.h"

namespace Tumbo {
namespace {

constexpr float kOpenDelaySeconds = 0.25F;

// Tells only whether there is a chest at all; one with no rewards passes too.
bool HasContent(const ChestPtr& chest) {
    return chest != nullptr;
}

} // namespace

// The offer.

void UI_RewardChest::SetupPanel(const SetupPtr& setup) {
    _ps = std::dynamic_pointer_cast<PanelSetup>(setup);
    if (!_ps || !HasContent(_ps->Chest))
        return CanvasController::ReturnToPreviousPanel();
    const Chest& chest = *_ps->Chest;
    ButtonText->SetTextParams({chest.Price});
    GoodieCount->SetText(std::to_string(chest.Content.Rewards.size()));
    for (const ChestButton::ChestGraphicTemplate& look : Chests)
        look.ChestObject->SetActive(look.Type == chest.Graphic);
}

void UI_RewardChest::CloseClick() {
    CanvasController::ReturnToPreviousPanel();
}

void UI_RewardChest::ClaimClick() {
    if (!_ps || !HasContent(_ps->Chest))
        return CanvasController::ReturnToPreviousPanel();
    const ChestPtr chest = _ps->Chest;
    // A balance equal to the price is enough: 50 gems will do for a chest that costs 50.
    if (GameData::Gems->Value() < chest->Price) {
        // Its no button goes back by itself.
        return UI_GenericAlert::OpenAlert(UI_GenericAlert::AlertType::NotEnoughGems, false, OpenGemShop);
    }
    // Only the game backend's reply puts a chest's rewards in the record: without it the gems would buy nothing.
    if (!BackendAdapter::RequireService(BackendAdapter::Service::Game))
        return;
    auto confirm =
        std::make_shared<UI_ConfirmDialog::PanelSetup>(UI_ConfirmDialog::PurchaseType::Chest, 1, chest->Price);
    confirm->Chest = chest;
    CanvasController::OpenPanel(Panels::Alert::ConfirmDialog, confirm,
                                [] { CanvasController::ClosePanel(Panels::Reward::Chest); });
}

// The opening.

void UI_RewardChestAnimation::SetupPanel(const SetupPtr& setup) {
    _ps = std::dynamic_pointer_cast<UI_RewardChestRewardList::PanelSetup>(setup);
    if (!_ps || !_ps->Chest)
        return CanvasController::ReturnToPreviousPanel();
    // Cleared for each new chest, or ShowContent would refuse to run a second time on this panel.
    _movedOn = false;
    const auto look = std::ranges::find_if(
        Chests, [&](const ChestButton::ChestGraphicTemplate& entry) { return entry.Type == _ps->Chest->Graphic; });
    // No chest is chosen in this case, and Opening then goes straight to the rewards.
    if (look == Chests.end())
        return;
    if (_selectedChest)
        _selectedChest->GetObject().Destroy();
    _selectedChest = GetObject().AddChild("Chest", look->Obj).Get<Animator>();
    _selectedChest->GetObject().SetActive(true);
}

void UI_RewardChestAnimation::OnShowComplete() {
    SoundManager::PlaySingleFire("Gift");
    StartRoutine(Opening());
}

Routine UI_RewardChestAnimation::Opening() {
    co_yield Seconds{kOpenDelaySeconds};
    BackendAdapter::Instance()->GetChests();
    // Without a look to open, there is nothing to watch.
    if (!_selectedChest) {
        ShowContent();
        co_return;
    }
    // From here the animator drives the flow: when it leaves the opening state, ChestMoveOn calls
    // ShowContent.
    _selectedChest->SetTrigger("Open");
}

void UI_RewardChestAnimation::ShowContent() {
    // The first call with a setup wins, and later ones return here, so the reward list is opened
    // once per setup. Without a setup, _movedOn stays untouched.
    if (!_ps || std::exchange(_movedOn, true))
        return;
    // The callback holds its own share of the setup, so it does not depend on this panel's _ps
    // when it runs.
    const auto setup = _ps;
    CanvasController::ReturnToPreviousPanel(
        [setup] { CanvasController::OpenPanel(Panels::Reward::ChestReward, setup, {}, true); });
}

void UI_RewardChestAnimation::OnDisable() {
    if (_selectedChest)
        _selectedChest->GetObject().Destroy();
    // Emptied along with the destruction, so that the checks in SetupPanel and Opening see that
    // there is no chest.
    _selectedChest = {};
}

// Static and without a panel of its own, so it looks the opening up; if there is none, nothing
// happens.
void ChestMoveOn::OnStateExit() {
    if (const auto opening = CanvasController::GetPanel<UI_RewardChestAnimation>())
        opening->ShowContent();
}

// The rewards.

void UI_RewardChestRewardList::SetupPanel(const SetupPtr& setup) {
    _ps = std::dynamic_pointer_cast<PanelSetup>(setup);
    if (!_ps || !_ps->Chest)
        return;
    // Must come before the rows are added, since it clears the list. It also lets ReturnOnce work
    // again.
    StartRewards();
    for (const ChestReward& reward : _ps->Chest->Content.Rewards) {
        const auto entry = entryParent->AddChild("Reward", RewardEntryTemplate).Get<ChestRewardEntry>();
        entry->Initialize(reward, *this);
        _rewards.push_back(entry);
    }
    SoundManager::PlaySingleFire("Reward");
}

void UI_RewardChestRewardList::CloseClick() {
    ClaimAll();
    // Claiming the last row has already gone back, which makes this a no-op. It matters for a
    // chest without rewards, where ClaimAll has no row to claim.
    ReturnOnce();
}

void UI_RewardChestRewardList::OnHideComplete() {
    // Destroys rows that were never collected, when the panel was hidden in some other way than by
    // its buttons.
    ClearRewards();
}

} // namespace Tumbo
