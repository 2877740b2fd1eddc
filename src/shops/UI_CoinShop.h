#pragma once

#include "engine/ui/Label.h"
#include "framekeep/panels/UI_PanelBase.h"

namespace Tumbo {

/// Counts up the player's voucher points, and leads to where they matter: the voucher shop and the account page on
/// the web site, and the tea table. It takes no setup.
class UI_CoinShop : public UI_PanelBase {
public:
    static void BuildTemplate(Object& root);

    void OnShowStarted() override;

    void ButtonCloseClick();
    void ButtonVoucherShopClicked();
    void ButtonMyAccountClicked();
    void ButtonTeaTableClicked();

    Ref<Label> VoucherPoints;
};

} // namespace Tumbo
