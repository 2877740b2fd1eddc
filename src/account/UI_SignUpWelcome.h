#pragma once

#include "framekeep/panels/UI_PanelBase.h"

namespace Tumbo {

/// Invites the player to sign up or sign in. The canvas owns it.
class UI_SignUpWelcome : public UI_PanelBase {
public:
    struct SignUpPopupSetup : PanelSetupBase {
        Action onCloseCallback;
    };
};

} // namespace Tumbo
