/*
 * Ties the identifiers of the sign-up panels to the functions that build their templates, so that
 * CanvasController can open them by identifier.
 */
#include "account/Account.h"

#include "account/UI_SignUpWelcome.h"
#include "account/UI_SignupWizard.h"
#include "framekeep/panels/RegisterPanel.h"

namespace Tumbo {

void RegisterAccount() {
    RegisterPanelForAllScenes(Panels::Menu::SignUpWelcome, UI_SignUpWelcome::BuildTemplate);
    RegisterPanelForAllScenes(Panels::Alert::AreYou18, UI_AreYou18::BuildTemplate);
    RegisterPanelForAllScenes(Panels::Menu::SignUpFlow, UI_SignupWizard::BuildTemplate);
}

} // namespace Tumbo
