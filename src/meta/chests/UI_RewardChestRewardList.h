#pragma once

#include "framekeep/panels/UI_PanelBase.h"
#include "state/content/ContentFwd.h"

namespace Tumbo {

/// The list of what an opened chest held. The canvas owns it.
class UI_RewardChestRewardList : public UI_PanelBase {
public:
    /// Also the setup of the overlay in which the chest opens.
    struct PanelSetup : PanelSetupBase {
        ChestPtr Chest;
    };
};

} // namespace Tumbo
