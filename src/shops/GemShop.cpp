/*
 * Runs the shop panels that sell boosters and power-ups for gems. An item panel remembers its type
 * in _type, looks up the amounts and prices of the packs in GameData and fills its rows with them.
 * A click on a pack comes back as a pack index to ButtonBuyAmount, which looks the offer up again,
 * compares the price with the balance and then either opens the alert about missing gems or hands
 * a filled setup to UI_ConfirmDialog. No gems are spent here; that happens after the player's yes
 * in the dialog.
 */
#include "framekeep/panels/CanvasController.h"
#include "shared/alerts/UI_ConfirmDialog.h"
#include "shared/alerts/UI_GenericAlert.h"
#include "shops/UI_PowerupShopItem.h"
#include "shops/UI_Shop.h"
#include "state/GameData.h"

namespace Tumbo {
namespace {

using PurchaseType = UI_ConfirmDialog::PurchaseType;

/// The three packs in which one booster or power-up is sold.
struct Offer {
    // Parallel lists: the same index gives the amount and the price of one pack.
    GameData::Packs amounts, prices;
};

template <class Type>
std::optional<Offer> OfferIn(const std::map<Type, GameData::Packs>& amounts,
                             const std::map<Type, GameData::Packs>& prices, Type type) {
    // Both maps must know the type, since an amount without a price can't be sold. Callers take
    // the empty result as nothing on offer.
    if (!amounts.contains(type) || !prices.contains(type))
        return std::nullopt;
    return Offer{amounts.at(type), prices.at(type)};
}

std::optional<Offer> OfferOf(BoosterType type) {
    return OfferIn(*GameData::BoosterBuyAmount, *GameData::BoosterPrice, type);
}

std::optional<Offer> OfferOf(PowerupType type) {
    return OfferIn(*GameData::PowerupBuyAmount, *GameData::PowerupPrice, type);
}

std::string Times(int amount) {
    return std::to_string(amount) + "x";
}

// Shows the list as well, undoing the hiding in UI_BoosterShopItem::SetupPanel.
void Fill(const BoosterBuyList& list, const Offer& offer) {
    list.GetObject().SetActive(true);
    const std::array amounts{list.AmountText1, list.AmountText2, list.AmountText3};
    const std::array costs{list.CostText1, list.CostText2, list.CostText3};
    for (std::size_t pack = 0; pack < amounts.size(); ++pack) {
        amounts[pack]->SetText(Times(offer.amounts[pack]));
        costs[pack]->SetText(std::to_string(offer.prices[pack]));
    }
}

bool TopBarIsOpen() {
    return CanvasController::Instance()->IsOpen(Panels::Menu::TopBar);
}

} // namespace

void UI_Shop::SetupPanel(const SetupPtr& setup) {
    if (std::dynamic_pointer_cast<ShopPanelSetup>(setup))
        ButtonBoostersClick();
}

void UI_Shop::Open() {
    OpenGemShop();
}

void UI_Shop::ButtonCloseClick() {
    CanvasController::ReturnToPreviousPanel();
}

// Only opens the panel with the booster's packs; the purchase itself starts from ButtonBuyAmount
// there.
void UI_Shop::BuyBooster(BoosterType boosterType) {
    CanvasController::OpenPanel(Panels::Menu::BoosterShopItem,
                                std::make_shared<UI_BoosterShopItem::BoosterShopItemPanelSetup>(boosterType), {}, true);
}

void UI_BoosterShopItem::SetupPanel(const SetupPtr& setup) {
    const auto own = std::dynamic_pointer_cast<BoosterShopItemPanelSetup>(setup);
    if (!own)
        return;
    _type = own->Booster;
    const std::optional<Offer> offer = OfferOf(_type);
    const std::array lists{List1, List2, List3};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        // Every list is hidden first and only the one for this booster is filled and shown again,
        // so nothing stays over from the booster shown before. `lists` has to follow the order of
        // kBoosterTypes. Without an offer all three remain hidden.
        lists[i]->GetObject().SetActive(false);
        if (offer && kBoosterTypes[i] == _type)
            Fill(*lists[i], *offer);
    }
}

// `amountID` is the pack's index, counted from 0. An index outside the offer makes `at` throw.
void UI_BoosterShopItem::ButtonBuyAmount(int amountID) {
    const std::optional<Offer> offer = OfferOf(_type);
    if (!offer)
        return;
    UI_ConfirmDialog::PanelSetup purchase(PurchaseType::Booster, offer->amounts.at(amountID),
                                          offer->prices.at(amountID));
    // Ask leaves the balance to its caller, so it is tested here. A balance equal to the price is
    // enough. On a yes the alert also closes this panel and so leads back to the one before it.
    if (GameData::Gems->Value() < purchase.PurchaseCost)
        return UI_GenericAlert::OpenAlert(UI_GenericAlert::AlertType::NotEnoughGems, false,
                                          [] { CanvasController::ReturnToPreviousPanel(); });
    purchase.BoosterType = _type;
    // The pictures stand in the order guard, corgi, cab, as BuildTemplate loads them.
    purchase.Graphic = graphics[_type == BoosterType::corgi ? 1 : _type == BoosterType::black_cab ? 2 : 0];
    UI_ConfirmDialog::Ask(std::move(purchase));
}

void UI_BoosterShopItem::ButtonCloseClick() {
    CanvasController::ReturnToPreviousPanel();
}

void ShopListEntry::Setup(int packCount, int packPrice, Sprite sprite, const Action& onClickAction) {
    count->SetText(Times(packCount));
    price->SetText(std::to_string(packPrice));
    image->sprite = std::move(sprite);
    // Setup runs again whenever another power-up is shown, so the old action has to go, or one
    // click would buy for both.
    for (const Ref<Button>& button : buttons) {
        button->onClick.Clear();
        button->onClick.Add(onClickAction);
    }
}

// Collects the containers of one type in their order in `sprites`, which makes that order the pack
// order. Any number other than kPackCount counts as incomplete and gives null, as does an index
// out of range.
const PowerupList::SpriteContainer* PowerupList::GetSprites(PowerupType type, int index) const {
    std::vector<const SpriteContainer*> ofType;
    for (const SpriteContainer& container : sprites)
        if (container.pt == type)
            ofType.push_back(&container);
    return ofType.size() == kPackCount && index >= 0 && index < kPackCount ? ofType[index] : nullptr;
}

void PowerupList::Setup(PowerupType type, const std::function<void(int)>& onClicked) {
    const std::optional<Offer> offer = OfferOf(type);
    // One test of pack 0 covers all packs, because GetSprites finds either the full set or
    // nothing. The loop below can therefore use its result without a check.
    if (!offer || !GetSprites(type, 0))
        return Log::Error("The shop has nothing to show of the power-up {}", EnumName(type));
    topIcon->sprite = GetSprites(type, 0)->iconSprite;
    // The identifier contains the enumerator's own spelling: raven gives "PowerupShopraven" and
    // "PowerupShopravenBody". Renaming an enumerator would lose its texts.
    title->SetText("PowerupShop" + EnumName(type), TextType::Table, {});
    description->SetText("PowerupShop" + EnumName(type) + "Body", TextType::Table, {});

    for (int pack = 0; pack < kPackCount; ++pack) {
        // Rows are made only when missing. The first setup finds sizes 0, 1 and 2 and adds a row
        // each time; later ones find 3 and just refill the rows, so no second set appears.
        if (std::ssize(entries) == pack) {
            entries.emplace_back(templateEntry(*rows, pack));
            rows->AddChild("Separator", templateSeperator);
        }
        entries[pack]->Setup(offer->amounts[pack], offer->prices[pack], GetSprites(type, pack)->entrySprite,
                             [onClicked, pack] { onClicked(pack); });
    }
}

void UI_PowerupShopItem::SetupPanel(const SetupPtr& setup) {
    const auto own = std::dynamic_pointer_cast<PowerupShopItemPanelSetup>(setup);
    if (!own)
        return;
    _type = own->Powerup;
    // Without an offer the top bar stays as it is and the list isn't touched.
    if (!OfferOf(_type))
        return;
    powerupList->Setup(_type, [this](int amountID) { ButtonBuyAmount(amountID); });
    if (!TopBarIsOpen())
        CanvasController::OpenPanel(Panels::Menu::TopBar, Action(), true);
}

// The counterpart of SetupPanel, which opens the bar if needed. The bar closes here whoever opened
// it.
void UI_PowerupShopItem::OnHideComplete() {
    if (TopBarIsOpen())
        CanvasController::ClosePanel(Panels::Menu::TopBar);
}

void UI_PowerupShopItem::ButtonBuyAmount(int amountID) {
    const std::optional<Offer> offer = OfferOf(_type);
    if (!offer)
        return;
    UI_ConfirmDialog::PanelSetup purchase(PurchaseType::Powerup, offer->amounts.at(amountID),
                                          offer->prices.at(amountID));
    // Unlike the booster panel, this one is stacked beneath the alert, and a yes goes on to the
    // gem shop.
    if (GameData::Gems->Value() < purchase.PurchaseCost)
        return UI_GenericAlert::OpenAlert(UI_GenericAlert::AlertType::NotEnoughGems, true, UI_Shop::Open);
    purchase.PowerupType = _type;
    // The order here is beefeater, double decker, raven, which differs from that of kPowerupTypes.
    // It has to match the list in BuildTemplate.
    purchase.Graphic = graphics[_type == PowerupType::doubleDecker ? 1 : _type == PowerupType::raven ? 2 : 0];
    UI_ConfirmDialog::Ask(std::move(purchase));
}

void UI_PowerupShopItem::ButtonCloseClick() {
    CanvasController::ReturnToPreviousPanel();
}

} // namespace Tumbo
