#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "framekeep/panels/UI_PanelBase.h"
#include "framekeep/text/TextLocalizer.h"
#include "state/GameData.h"

namespace Tumbo {

/// A row of the lives shop.
class UI_LifeShopItem : public Component {
public:
    /// `desc` is a text identifier. The action replaces whatever the button did before.
    void Setup(const std::string& priceText, bool diamond, const std::string& desc, Sprite spr, bool addFade,
               Action onClickAction);

    Ref<Button> button;
    Ref<Label> textWithDiamond;
    Ref<Label> textNoDiamond;
    Ref<TextLocalizer> description;
    Ref<Image> icon;
    Ref<Image> fade;
};

/// Sells lives for gems, and leads to asking friends for some. It spends nothing itself: it tests the network, the
/// lives and the gems, and hands the purchase to the confirmation dialog. It takes no setup.
class UI_LifeShop : public UI_PanelBase {
public:
    struct ShopItemData {
        /// A text identifier. The row that has one asks friends, and shows it in place of a price.
        std::string buttonText;
        BuyLifeType itemType{};
        Sprite icon;
        std::string description;
        bool addDiamond = false;
    };

    static void BuildTemplate(Object& root);

    void OnShowStarted() override;
    void SetupButtons();
    static std::string GetPrice(BuyLifeType bt);
    Action GetOnClickAction(BuyLifeType bt, bool askForLives);

    void ButtonBuyLifeClick() { Buy(BuyLifeType::OneLife); }
    void ButtonRefillAllLivesClick() { Buy(BuyLifeType::Refill); }
    void ButtonUnlimitedOneDayClick() { Buy(BuyLifeType::UnlimitedOne); }
    void ButtonUnlimitedSevenDaysClick() { Buy(BuyLifeType::UnlimitedSeven); }
    void ButtonRequestLifeClick();
    void ButtonCloseClick();

    std::vector<ShopItemData> shopItems;
    Ref<Object> interactionBlocker;
    /// These add a row, and what stands between two rows, to `rows`.
    std::function<UI_LifeShopItem&(Object& rows, const ShopItemData& item)> itemTemplate;
    Template spacerTemplate;
    Ref<Object> rows;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Buy(BuyLifeType type);
    static void OpenLifeIsMax();
    static void OpenNotEnoughGems();

    std::vector<Ref<UI_LifeShopItem>> shopItemObjects;
};

} // namespace Tumbo
