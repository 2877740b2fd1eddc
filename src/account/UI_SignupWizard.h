#pragma once

#include "account/SignupSteps.h"
#include "framekeep/panels/UI_PanelBase.h"

#include <memory>

namespace Tumbo {

/// Leads the player through signing up or in, a step at a time: it shows the step of the controller's state, and
/// passes the controller's errors to it. The canvas owns it.
class UI_SignupWizard : public UI_PanelBase {
public:
    struct UI_SignupWizardSetup : PanelSetupBase {
        Action onCloseCallback;
        bool LoginWithFacebook = true;
    };

    static void BuildTemplate(Object& root);

    void SetupPanel(const SetupPtr& setup) override;
    void OnShowStarted() override;

    void ResetInit();
    void OnFlowStateUpdated(SignupFlowState state);
    void OpenPanel(UI_SignupWizardStep* step);
    void OnError(SignupController::ErrorCode code) const;
    void ExitFlow();

    SignupController& Controller() const { return *controller; }
    UI_SignupWizardStep* CurrentStep() const { return currentOpenPanel; }

    Ref<UI_SignupWizard_Email> emailPanel;
    Ref<UI_SignupWizard_AuthenticodePanel> authenticodePanel;
    Ref<UI_SignupWizard_Password> createPasswordPanel;
    Ref<UI_SignupWizard_Profile> profilePanel;
    Ref<UI_SignupWizard_Done> donePanel;
    Ref<UI_SignupWizard_Password> enterPasswordPanel;
    Ref<UI_SignupWizard_ForgotPassword> forgotPasswordPanel;
    Ref<UI_SignupWizard_Facebook> facebookPanel;
    /// The real service, or in a development build with "identity.fake.use" set, the fake.
    Backend::IIdentity* identityBackend = nullptr;
    /// The title above the steps, which names the one shown.
    Ref<TextLocalizer> title;

protected:
    void OnCreate() override;

private:
    std::unique_ptr<SignupController> controller;
    UI_SignupWizardStep* currentOpenPanel = nullptr;
    Action onCloseCallback;
    bool topBarWasActiveOnOpen = false;
    bool loginWithFB = false;
};

} // namespace Tumbo
