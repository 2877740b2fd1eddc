/*
 * Runs the sign-up wizard: it makes the identity backend and the controller once, restarts the
 * flow whenever the panel is shown, and turns each state the controller reports into an open step
 * and a title. SetupPanel has to come before OnShowStarted, because the flow begins with the login
 * choice stored there. The Close state ends the flow through ExitFlow, which brings the top bar
 * back and hands on the close callback.
 */
#include "account/UI_SignupWizard.h"

#include "backend/identity/IdentityTestFacade.h"
#include "backend/identity/VTIdentityBackend.h"
#include "engine/core/BuildInfo.h"
#include "engine/io/Settings.h"
#include "framekeep/panels/CanvasController.h"
#include "framekeep/text/TextLocalizer.h"
#include "meta/bars/UI_TopBar.h"

namespace Tumbo {
namespace {

using enum SignupFlowState;

// Null both when there is no top bar and when there is one that is not showing.
Ref<UI_TopBar> ActiveTopBar() {
    const auto bar = CanvasController::GetPanel<UI_TopBar>();
    return bar && bar->IsActiveAndEnabled() ? bar : nullptr;
}

const char* TitleOf(SignupFlowState state) {
    switch (state) {
    case Email:
    case Facebook: return "Signup_Title";
    case EnterAuthenticationCode: return "Signup_CodeTitle";
    case CreatePassword: return "Signup_NewPasswordTitle";
    case EnterPassword:
    case ForgotPassword:
    case ForgotPasswordSubmitted: return "Signup_PasswordTitle";
    case Profile: return "Signup_ProfileTitle";
    case SignupDone:
    case Close: return "Signup_DoneTitle";
    }
    return "Signup_Title";
}

} // namespace

void UI_SignupWizard::OnCreate() {
    // The setting is not even read outside a development build, as the first condition already
    // fails.
    if (kDevelopmentBuild && Settings::Flag("identity.fake.use"))
        identityBackend = &GetObject().Add<Backend::IdentityTestFacade>();
    else
        identityBackend = &GetObject().Add<Backend::VTIdentityBackend>();
    // The backend must exist by now, since the controller takes it by reference.
    controller = std::make_unique<SignupController>([this](SignupFlowState state) { OnFlowStateUpdated(state); },
                                                    [this](SignupController::ErrorCode code) { OnError(code); },
                                                    *identityBackend);
}

void UI_SignupWizard::SetupPanel(const SetupPtr& setup) {
    // A setup of another type, or none, fails the cast and leaves both fields as they were.
    if (const auto own = std::dynamic_pointer_cast<UI_SignupWizardSetup>(setup)) {
        onCloseCallback = own->onCloseCallback;
        loginWithFB = own->LoginWithFacebook;
    }
}

void UI_SignupWizard::OnShowStarted() {
    ResetInit();
    const auto bar = ActiveTopBar();
    // Noted before the bar is hidden, so that ExitFlow brings back only a bar that was showing.
    topBarWasActiveOnOpen = bool(bar);
    if (bar)
        bar->SetTopbarActive(false);
}

void UI_SignupWizard::ResetInit() {
    const Ref<UI_SignupWizardStep> steps[] = {emailPanel,   authenticodePanel, createPasswordPanel, enterPasswordPanel,
                                              profilePanel, donePanel,         forgotPasswordPanel, facebookPanel};
    // Each step gets the controller before Begin, because a state reported from then on may open
    // any of them.
    for (const Ref<UI_SignupWizardStep>& step : steps)
        step->Initialize(*controller);
    currentOpenPanel = nullptr;
    controller->Begin(loginWithFB);
}

void UI_SignupWizard::OnFlowStateUpdated(SignupFlowState state) {
    switch (state) {
    case Email: OpenPanel(emailPanel.Get()); break;
    case Facebook: OpenPanel(facebookPanel.Get()); break;
    case EnterAuthenticationCode: OpenPanel(authenticodePanel.Get()); break;
    case CreatePassword: OpenPanel(createPasswordPanel.Get()); break;
    case Profile: OpenPanel(profilePanel.Get()); break;
    case SignupDone: OpenPanel(donePanel.Get()); break;
    case EnterPassword: OpenPanel(enterPasswordPanel.Get()); break;
    case ForgotPassword:
        OpenPanel(forgotPasswordPanel.Get());
        forgotPasswordPanel->ShowFirstPage();
        break;
    // Shares its panel with ForgotPassword; only the page inside it differs.
    case ForgotPasswordSubmitted:
        OpenPanel(forgotPasswordPanel.Get());
        forgotPasswordPanel->ShowSecondPage();
        break;
    case Close: ExitFlow(); break;
    }
    if (state != Close && title)
        title->SetText(TitleOf(state), TextType::Table, {});
    // The messenger hears of every state, Close included, which it gets after ExitFlow has run.
    if (const auto messenger = SDKMessenger::Find())
        messenger->SetLoginFlow(state);
}

// Hides the old step before showing the new one. The order matters when both are the same, as
// between the two password recovery states: the other way round, the step would end up hidden. A
// null step leaves none open.
void UI_SignupWizard::OpenPanel(UI_SignupWizardStep* step) {
    if (currentOpenPanel)
        currentOpenPanel->GetObject().SetActive(false);
    if (step)
        step->GetObject().SetActive(true);
    currentOpenPanel = step;
}

// An error that arrives while no step is open is dropped.
void UI_SignupWizard::OnError(SignupController::ErrorCode code) const {
    if (currentOpenPanel)
        currentOpenPanel->ShowError(code);
}

void UI_SignupWizard::ExitFlow() {
    if (topBarWasActiveOnOpen)
        if (const auto bar = CanvasController::GetPanel<UI_TopBar>())
            bar->SetTopbarActive(true);
    // The exchange empties the field, so one setup's callback is handed on once at most.
    CanvasController::CloseAllNonUIPanels(std::exchange(onCloseCallback, {}));
}

} // namespace Tumbo
