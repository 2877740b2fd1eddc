#pragma once

#include <array>

#include "board/model/BoardEnums.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framekeep/panels/UI_PanelBase.h"
#include "shared/PanelSetups.h"

// The gem shop. None of its panels spends gems: each hands its purchase to the confirmation dialog.

namespace Tumbo {

/// Lists the boosters, each of which leads to its own purchase panel.
class UI_Shop : public UI_PanelBase {
public:
    using ShopPanelSetup = Tumbo::ShopPanelSetup;

    static void BuildTemplate(Object& root);
    /// Stacks the current panel.
    static void Open();

    void SetupPanel(const SetupPtr& setup) override;
    void OnShowStarted() override { interactionBlocker->SetActive(false); }

    void ButtonBoostersClick() { BoosterList->SetActive(true); }
    void ButtonCloseClick();
    void BuyBooster(BoosterType boosterType);

    Ref<Object> interactionBlocker;
    Ref<Object> BoosterList;
};

/// The labels of one booster's three packs.
class BoosterBuyList : public Component {
public:
    Ref<Label> AmountText1, AmountText2, AmountText3;
    Ref<Label> CostText1, CostText2, CostText3;
};

/// Offers the three packs of one booster.
class UI_BoosterShopItem : public UI_PanelBase {
public:
    struct BoosterShopItemPanelSetup : PanelSetupBase {
        explicit BoosterShopItemPanelSetup(BoosterType booster = {}) : Booster(booster) {}

        BoosterType Booster;
    };

    static void BuildTemplate(Object& root);

    void SetupPanel(const SetupPtr& setup) override;
    void ButtonBuyAmount(int amountID);
    void ButtonCloseClick();

    /// Of the guard, the corgi and the black cab.
    Ref<BoosterBuyList> List1, List2, List3;
    /// For the confirmation dialog, in the same order.
    std::array<Sprite, 3> graphics;

private:
    BoosterType _type{};
};

} // namespace Tumbo
