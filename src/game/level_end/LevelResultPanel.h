#pragma once

#include "framekeep/panels/UI_PanelBase.h"
#include "shared/PanelSetups.h"
#include "state/GameEventManager.h"

namespace Tumbo {

class Label;

/// What the two windows that close a level have in common, the player's and the guest's: each reports the level's end
/// when it shows for that end, and follows the voucher points that this earns. The canvas owns them.
class LevelResultPanel : public UI_PanelBase {
public:
    using ResultSetup = LevelResultSetup;

    void OnShowStarted() override;
    void ShowNextLevelWindow();
    void BannerClicked() {}

    Ref<Label> VoucherPointText;

protected:
    void OnDisable() override;

    virtual void SetVoucherPoints(int current, int diff);
    /// Reads the player's points again, so that a change is heard.
    void CheckVouchers();

    /// Null after a setup of another kind.
    std::shared_ptr<ResultSetup> ps;
    bool wonLevel = false;
    /// The last change of the voucher points, and their number after it.
    int vouchersEarned = 0, totalVouchers = 0;

private:
    void ReportLevelEnd();

    /// The setup whose end has been reported. The window shows again, with the same setup, whenever a panel opened
    /// over it (a shop, the sign-in) goes back to it, and the level has ended only once.
    std::shared_ptr<ResultSetup> reported;
};

} // namespace Tumbo
