#pragma once

#include "framekeep/panels/UI_PanelBase.h"

namespace Tumbo {

/// Leads the player through signing up or in, a step at a time. The canvas owns it.
class UI_SignupWizard : public UI_PanelBase {
public:
    struct UI_SignupWizardSetup : PanelSetupBase {
        Action onCloseCallback;
        bool LoginWithFacebook = true;
    };
};

} // namespace Tumbo
