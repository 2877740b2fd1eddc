/*
 * Builds the rows on the first showing and fills them again on later showings and whenever the
 * lives change. Each row's click is bound by its type, or to asking friends if it has a button
 * text. The buying clicks meet in Buy, whose tests run in order: network, lives, gems. The first
 * that fails opens its own alert and ends the attempt; otherwise the confirmation dialog gets the
 * purchase.
 */
#include "shops/UI_LifeShop.h"

#include "engine/io/Http.h"
#include "framekeep/panels/CanvasController.h"
#include "shared/alerts/Notices.h"
#include "shared/alerts/UI_ConfirmDialog.h"
#include "shared/alerts/UI_GenericAlert.h"
#include "shops/UI_Shop.h"

namespace Tumbo {
namespace {

bool LivesAreFull() {
    return GameData::Lives->Value() >= *GameData::maxLives;
}

// The middle value is a number of lives or of days, depending on the purchase type: UnlimitedSeven
// gives InfiniteLife with 7, OneLife gives Lives with 1.
UI_ConfirmDialog::PanelSetup PurchaseOf(BuyLifeType type) {
    using enum UI_ConfirmDialog::PurchaseType;
    const int price = GameData::LifePrice->at(type);
    if (type == BuyLifeType::OneLife)
        return {Lives, 1, price};
    if (type == BuyLifeType::Refill)
        return {FillLives, GameData::Lives->maxCount, price};
    return {InfiniteLife, type == BuyLifeType::UnlimitedOne ? 1 : 7, price};
}

} // namespace

void UI_LifeShopItem::Setup(const std::string& priceText, bool diamond, const std::string& desc, Sprite spr,
                            bool addFade, Action onClickAction) {
    textWithDiamond->SetText(priceText);
    // Both labels hold the text, but only one is active, so a row can switch style without
    // rebuilding.
    textWithDiamond->GetObject().SetActive(diamond);
    textNoDiamond->SetText(priceText);
    textNoDiamond->GetObject().SetActive(!diamond);
    description->SetText(desc, TextType::Table, {});
    icon->sprite = std::move(spr);
    fade->GetObject().SetActive(addFade);
    // Rows are set up repeatedly; without this, one click would run every action added so far.
    button->onClick.Clear();
    button->onClick.Add(std::move(onClickAction));
}

void UI_LifeShop::OnEnable() {
    // Registered under this, which is the key OnDisable removes it by. A change before the rows
    // exist does nothing, since SetupButtons then loops over an empty list.
    GameData::Lives->OnModified.Add(this, [this](int /*value*/, int /*difference*/) { SetupButtons(); });
}

void UI_LifeShop::OnDisable() {
    GameData::Lives->OnModified.RemoveAll(this);
}

void UI_LifeShop::OnShowStarted() {
    if (shopItemObjects.empty())
        for (const ShopItemData& item : shopItems) {
            // A spacer goes before each row but the first, so four items get three spacers.
            if (!shopItemObjects.empty())
                rows->AddChild("Spacer", spacerTemplate);
            shopItemObjects.emplace_back(itemTemplate(*rows, item));
        }
    SetupButtons();
    interactionBlocker->SetActive(false);
}

void UI_LifeShop::SetupButtons() {
    for (std::size_t i = 0; i < shopItemObjects.size(); ++i) {
        // Rows and items are paired by index, so shopItems must keep its order and length once the
        // rows are built.
        const ShopItemData& item = shopItems.at(i);
        const bool asks = !item.buttonText.empty();
        shopItemObjects[i]->Setup(asks ? Localizer::GetString(item.buttonText) : GetPrice(item.itemType),
                                  item.addDiamond, item.description, item.icon, false,
                                  GetOnClickAction(item.itemType, asks));
    }
}

std::string UI_LifeShop::GetPrice(BuyLifeType bt) {
    return GameData::LifePrice->contains(bt) ? std::to_string(GameData::LifePrice->at(bt)) : "-";
}

Action UI_LifeShop::GetOnClickAction(BuyLifeType bt, bool askForLives) {
    if (askForLives)
        return [this] { ButtonRequestLifeClick(); };
    switch (bt) {
    case BuyLifeType::OneLife: return [this] { ButtonBuyLifeClick(); };
    case BuyLifeType::Refill: return [this] { ButtonRefillAllLivesClick(); };
    case BuyLifeType::UnlimitedOne: return [this] { ButtonUnlimitedOneDayClick(); };
    case BuyLifeType::UnlimitedSeven: return [this] { ButtonUnlimitedSevenDaysClick(); };
    }
    return {};
}

void UI_LifeShop::Buy(BuyLifeType type) {
    if (!Network::IsReachable()) {
        CanvasController::OpenPanel(Panels::Alert::OffLine, Action(), true);
        return;
    }
    // Reading the count first also brings the unlimited time up to date.
    const bool full = LivesAreFull();
    const bool addsLives = type == BuyLifeType::OneLife || type == BuyLifeType::Refill;
    // Unlimited time blocks every purchase, but full lives block only those that add lives:
    // UnlimitedOne can still be bought at the maximum.
    if (GameData::Lives->Infinite() || (addsLives && full))
        return OpenLifeIsMax();
    UI_ConfirmDialog::PanelSetup purchase = PurchaseOf(type);
    // Having exactly the price is enough: 10 gems pass for a cost of 10.
    if (GameData::Gems->Value() < purchase.PurchaseCost)
        return OpenNotEnoughGems();
    UI_ConfirmDialog::Ask(std::move(purchase));
}

void UI_LifeShop::ButtonRequestLifeClick() {
    // No gems are spent here, so there is no price to compare.
    if (LivesAreFull())
        OpenLifeIsMax();
    else
        CanvasController::OpenPanel(Panels::Menu::AskFriends, Action(), true);
}

void UI_LifeShop::ButtonCloseClick() {
    CanvasController::ReturnToPreviousPanel();
}

void UI_LifeShop::OpenLifeIsMax() {
    CanvasController::OpenPanel(Panels::Alert::FullLife, std::make_shared<UI_FullLife::PanelSetup>("FullLifeBody"), {},
                                true);
}

void UI_LifeShop::OpenNotEnoughGems() {
    UI_GenericAlert::OpenAlert(UI_GenericAlert::AlertType::NotEnoughGems, true, UI_Shop::Open);
}

} // namespace Tumbo
