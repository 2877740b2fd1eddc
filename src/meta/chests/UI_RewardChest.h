#pragma once

#include "framekeep/panels/UI_PanelBase.h"
#include "framekeep/text/TextLocalizer.h"
#include "meta/chests/ChestButton.h"
#include "state/content/ContentFwd.h"

namespace Tumbo {

/// Offers a treasure chest for gems: how many goodies it holds, and its price on the buy button. Buying goes through
/// the gem-spending confirmation. The canvas owns it.
class UI_RewardChest : public UI_PanelBase {
public:
    struct PanelSetup : PanelSetupBase {
        ChestPtr Chest;
    };

    void SetupPanel(const SetupPtr& setup) override;
    void CloseClick();
    /// The buy button.
    void ClaimClick();

    /// The chest's picture in each look.
    std::vector<ChestButton::ChestGraphicTemplate> Chests;
    Ref<Label> GoodieCount;
    /// Takes the price as its parameter.
    Ref<TextLocalizer> ButtonText;

private:
    std::shared_ptr<PanelSetup> _ps;
};

void BuildRewardChest(Object& root);

} // namespace Tumbo
