#pragma once

#include "framekeep/panels/UI_PanelBase.h"

namespace Tumbo {

/// Leads to the game's pages on the social networks. The world map decides when it shows, and the canvas owns it.
class UI_FollowUsPopup : public UI_PanelBase {
public:
    struct FollowUsPopupSetup : PanelSetupBase {
        Action OnCloseFinishedAction;
    };
};

} // namespace Tumbo
