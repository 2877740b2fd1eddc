#pragma once

#include "framekeep/panels/UI_PanelBase.h"
#include "state/content/ContentFwd.h"

namespace Tumbo {

/// Offers a treasure chest for gems. The canvas owns it.
class UI_RewardChest : public UI_PanelBase {
public:
    struct PanelSetup : PanelSetupBase {
        ChestPtr Chest;
    };
};

} // namespace Tumbo
