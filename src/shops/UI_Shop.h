#pragma once

#include "framekeep/panels/UI_PanelBase.h"

namespace Tumbo {

/// The shop in which gems buy boosters and power-ups. The canvas owns it.
class UI_Shop : public UI_PanelBase {
public:
    struct ShopPanelSetup : PanelSetupBase {
        explicit ShopPanelSetup(bool startShowBoosters) : StartShowBoosters(startShowBoosters) {}

        bool StartShowBoosters;
    };
};

} // namespace Tumbo
