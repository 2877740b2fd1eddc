#pragma once

#include "board/model/BoardEnums.h"
#include "framekeep/panels/UI_PanelBase.h"

namespace Tumbo {

/// The offers for one power-up. The canvas owns it.
class UI_PowerupShopItem : public UI_PanelBase {
public:
    struct PowerupShopItemPanelSetup : PanelSetupBase {
        explicit PowerupShopItemPanelSetup(PowerupType powerup) : Powerup(powerup) {}

        PowerupType Powerup;
    };
};

} // namespace Tumbo
