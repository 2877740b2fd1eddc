/*
 * Asks before gems are spent and carries out the purchase on a yes. Ask wraps the caller's setup
 * and opens the panel, SetupPanel keeps it in _ps and shows the price, and ButtonAcceptClicked
 * looks its type up in kPurchases and runs the function found there. That function goes through
 * the backend adapter, or through the event bus for a level skip, and closes the dialog itself
 * once the purchase went through. What follows travels as a callback of ReturnToPreviousPanel, so
 * that the next panel doesn't open on top of the dialog. A refusal ends in the alert that offers
 * gems.
 */
#include "shared/alerts/UI_ConfirmDialog.h"

#include "board/TileMap.h"
#include "framekeep/audio/SoundManager.h"
#include "framekeep/panels/CanvasController.h"
#include "shared/PanelSetups.h"
#include "shared/alerts/Notices.h"
#include "shared/alerts/UI_GenericAlert.h"
#include "shared/flow/LevelFlow.h"
#include "state/BackendAdapter.h"
#include "state/GameData.h"
#include "state/LevelManager.h"
#include "state/content/Chest.h"

namespace Tumbo {
namespace {

using Purchase = UI_ConfirmDialog::PanelSetup;
using PurchaseType = UI_ConfirmDialog::PurchaseType;
using AlertType = UI_GenericAlert::AlertType;

/// The highest price of each picture but the last.
constexpr std::array kPriceSteps{20, 55, 125, 255};
constexpr int kDaysInLongOffer = 7;

BackendAdapter& Adapter() {
    return *BackendAdapter::Instance();
}

void CloseDialog(Action then = {}) {
    CanvasController::ReturnToPreviousPanel(std::move(then));
}

// The text is looked up before the dialog closes and moves into the callback as a finished string,
// so the callback needs nothing from the purchase. The alert sets it into its big body as the only
// parameter.
void AnnounceLives(const char* textId, const TextParams& params = {}) {
    CloseDialog([bought = Localizer::GetString(textId, TextType::Table, params)] {
        UI_GenericAlert::OpenAlert(AlertType::PurchaseSuccess, false, {}, {}, {}, {}, {bought});
    });
}

// Copies what the summary needs out of the purchase first, so that the callback doesn't lean on
// the setup of a dialog that is closing.
void SumUp(std::string itemName, const Purchase& purchase) {
    const auto summary = std::make_shared<UI_PurchaseConfirmation::PanelSetup>(
        std::move(itemName), purchase.PurchaseAmount, purchase.Graphic);
    CloseDialog([summary] { CanvasController::OpenPanel(Panels::Alert::PurchaseConfirmation, summary, {}, true); });
}

// Each of these makes its purchase, closes the dialog and sees to what follows. When the rules refuse the purchase it
// does no more, and answers false.

bool BuyLives(const Purchase& purchase) {
    if (!Adapter().BuyLives(purchase.PurchaseAmount))
        return false;
    AnnounceLives("Alert_PurchaseSuccess_Life", {purchase.PurchaseAmount});
    return true;
}

bool BuyInfiniteLife(const Purchase& purchase) {
    if (!Adapter().BuyInfiniteLife(purchase.PurchaseAmount))
        return false;
    // Seven days or more take the long text and anything less the one-day text: an amount of 7
    // gives the first, 1 the second.
    AnnounceLives(purchase.PurchaseAmount >= kDaysInLongOffer ? "Alert_PurchaseSuccess_UnlimitedLives7Days"
                                                              : "Alert_PurchaseSuccess_UnlimitedLives1Day");
    return true;
}

bool FillLives(const Purchase& /*purchase*/) {
    if (!Adapter().BuyFullLife())
        return false;
    AnnounceLives("Alert_PurchaseSuccess_FullLife");
    return true;
}

bool BuyBooster(const Purchase& purchase) {
    if (!Adapter().BuyBooster(purchase.PurchaseAmount, purchase.BoosterType))
        return false;
    SumUp(UI_ConfirmDialog::GetLocalizedBooster2(purchase.BoosterType), purchase);
    Adapter().GetBooster(purchase.BoosterType);
    Adapter().GetGems();
    return true;
}

bool BuyPowerup(const Purchase& purchase) {
    if (!Adapter().BuyPowerup(purchase.PurchaseAmount, purchase.PowerupType))
        return false;
    SumUp(UI_ConfirmDialog::GetLocalizedPowerup(purchase.PowerupType), purchase);
    Adapter().GetPowerup(purchase.PowerupType);
    Adapter().GetGems();
    return true;
}

bool OpenChest(const Purchase& purchase) {
    // The null test comes first because the id is read through the chest. A purchase without a
    // chest counts as refused.
    if (!purchase.Chest || !Adapter().OpenChest(purchase.Chest->Id))
        return false;
    const auto opening = std::make_shared<ChestRewardListSetup>();
    opening->Chest = purchase.Chest;
    CloseDialog([opening] {
        CanvasController::OpenPanel(
            Panels::Reward::ChestAnimation, opening, [] { Adapter().GetGems(); }, true);
    });
    return true;
}

bool SkipLevel(const Purchase& purchase) {
    // The bus carries no answer back, and the level may have been complete before: the payment tells.
    const int gemsBefore = GameData::Gems->Value();
    GameEventManager::Instance()->LevelSkipped(purchase.Level.Get());
    // With 100 gems and a price of 30, a balance of 70 lets the skip through and one still at 100
    // refuses it. This needs the bus's listeners to take the payment before LevelSkipped returns.
    // A free skip can't be judged by the balance, so it passes.
    if (purchase.PurchaseCost > 0 && GameData::Gems->Value() >= gemsBefore)
        return false;
    CloseDialog();
    LevelFlow::ReturnToHub(LevelFlow::ShowNextLevelWindow);
    return true;
}

bool BuyExtraMoves(const Purchase& /*purchase*/) {
    if (!Adapter().BuyExtraMoves(UI_ConfirmDialog::kExtraMoves))
        return false;
    const bool timed = TileMap::GetLevelGoalType() == LevelGoalType::Time;
    // The same purchase adds 30 on a timed level and 5 on a move level. The adapter is told 5
    // either way.
    TileMap::Instance()->AddTurns(timed ? UI_ConfirmDialog::kExtraSeconds : UI_ConfirmDialog::kExtraMoves);
    // Goes back twice, first from the dialog and then from the panel beneath it, and only then
    // resumes the level.
    CloseDialog([] { CanvasController::ReturnToPreviousPanel(LevelFlow::ResumeLevel); });
    return true;
}

// Each type must stand here just once: the accept loop runs on after a match, so a second entry
// would buy again. A type without an entry would make the accept button do nothing.
constexpr std::pair<PurchaseType, bool (*)(const Purchase&)> kPurchases[]{
    {PurchaseType::Lives, BuyLives},           {PurchaseType::InfiniteLife, BuyInfiniteLife},
    {PurchaseType::Booster, BuyBooster},       {PurchaseType::Powerup, BuyPowerup},
    {PurchaseType::Chest, OpenChest},          {PurchaseType::SkipLevel, SkipLevel},
    {PurchaseType::ExtraMoves, BuyExtraMoves}, {PurchaseType::FillLives, FillLives},
};

void OfferGems() {
    UI_GenericAlert::OpenAlert(AlertType::NotEnoughGems, false, OpenGemShop);
}

// Tries the pairs in order. An item without a pair gives an empty string.
template <class Item>
std::string NameOf(Item item, std::initializer_list<std::pair<Item, const char*>> textIds) {
    for (const auto& [candidate, textId] : textIds)
        if (candidate == item)
            return Localizer::GetString(textId);
    return {};
}

} // namespace

void UI_ConfirmDialog::Ask(PanelSetup setup) {
    CanvasController::OpenPanel(Panels::Alert::ConfirmDialog, std::make_shared<PanelSetup>(std::move(setup)), {}, true);
}

std::string UI_ConfirmDialog::GetLocalizedBooster2(BoosterType type) {
    return NameOf(type, {{BoosterType::guard, "BoosterShopGuard"},
                         {BoosterType::corgi, "BoosterShopCorgi"},
                         {BoosterType::black_cab, "BoosterShopCab"}});
}

std::string UI_ConfirmDialog::GetLocalizedPowerup(PowerupType type) {
    return NameOf(type, {{PowerupType::beefeater, "PowerupShopbeefeater"},
                         {PowerupType::raven, "PowerupShopraven"},
                         {PowerupType::doubleDecker, "PowerupShopdoubleDecker"}});
}

int UI_ConfirmDialog::GraphicIndexFor(int cost) {
    // Finds the first step that isn't below the cost, so a price equal to a step still belongs to
    // it: 20 gives 0, 21 gives 1 and 255 gives 3. From 256 on the search ends past the last step
    // and gives 4, which is why there is one more picture than there are steps.
    return static_cast<int>(std::ranges::lower_bound(kPriceSteps, cost) - kPriceSteps.begin());
}

void UI_ConfirmDialog::SetupPanel(const SetupPtr& setup) {
    // The cast gives null for a missing setup as well as for one of another kind, and then nothing
    // is stored or shown.
    const auto purchase = std::dynamic_pointer_cast<PanelSetup>(setup);
    if (!purchase)
        return;
    _ps = purchase;
    ValueText->SetText(Localizer::GetString("ConfirmDialog_Price", TextType::Table, {_ps->PurchaseCost}));
    SoundManager::PlaySingleFire("Ding");
    graphic->sprite = graphicOptions.at(static_cast<std::size_t>(GraphicIndexFor(_ps->PurchaseCost)));
}

void UI_ConfirmDialog::ButtonCancelClicked() {
    CloseDialog();
}

void UI_ConfirmDialog::ButtonAcceptClicked() {
    // A yes before any purchase was set up does nothing, as _ps is null. The call of `buy` comes
    // last in the condition, so only the function of the matching type runs.
    for (const auto& [type, buy] : kPurchases)
        if (_ps && type == _ps->Type && !buy(*_ps))
            CloseDialog(OfferGems);
}

} // namespace Tumbo
