#pragma once

#include "game/level_end/LevelResultPanel.h"

namespace Tumbo {

/// Closes a level for a guest: shows the voucher points earned, and offers to sign in.
class UI_NotLoggedIn : public LevelResultPanel {
public:
    using NotLoggedInPanelSetup = Tumbo::NotLoggedInPanelSetup;

    void SetupPanel(const SetupPtr& setup) override;
    void OnShowComplete() override { CheckVouchers(); }

    void ButtonCloseClicked();
    void ButtonSkipClicked();
    void ButtonLoginClicked();
    void ShopClicked();

private:
    void SetVoucherPoints(int current, int diff) override;

    static void LoginDone();
};

void BuildNotLoggedIn(Object& root);

} // namespace Tumbo
