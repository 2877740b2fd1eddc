/*
 * Greets the player with the ways to sign up, sign in or go back to the game, and puts the age
 * question in front of them. The welcome panel opens the question with a callback, and a yes leads
 * on to the wizard or back to the previous panel, while a no leaves the welcome panel as it is.
 * The two panels share the stored over-18 mark: the question writes it and the welcome panel reads
 * it. The caller's closing callback travels with whichever panel ends the visit.
 */
#include "account/UI_SignUpWelcome.h"

#include "account/UI_SignupWizard.h"
#include "engine/io/Preferences.h"
#include "framekeep/panels/CanvasController.h"
#include "meta/bars/UI_TopBar.h"
#include "state/BackendAdapter.h"

namespace Tumbo {
namespace {

// Only its presence is tested, and only a yes writes it, so a player who said no is asked again.
constexpr const char* kOver18Key = "over18";

void AskAge(std::function<void(bool)> onAnswer) {
    const auto setup = std::make_shared<UI_AreYou18::UI_AreYou18Setup>();
    setup->OnClosingFinished = std::move(onAnswer);
    CanvasController::OpenPanel(Panels::Alert::AreYou18, setup, {}, true);
}

void SlideTopBar(bool show) {
    // The bar may be missing or inactive in a scene, and then there is nothing to slide.
    if (const auto bar = CanvasController::GetPanel<UI_TopBar>(); bar && bar->IsActiveAndEnabled())
        bar->SetTopbarActive(show);
}

} // namespace

void UI_SignUpWelcome::SetupPanel(const SetupPtr& setup) {
    // A setup of another kind, or none, leaves the earlier callback in place.
    if (const auto own = std::dynamic_pointer_cast<SignUpPopupSetup>(setup))
        onCloseCallback = own->onCloseCallback;
}

void UI_SignUpWelcome::OnShowStarted() {
    SlideTopBar(false);
    clickedNext = false;
}

void UI_SignUpWelcome::ShowAreYou18(bool next) {
    // Kept in a member, because the answer may come long after this call and has to know which
    // button was pressed.
    clickedNext = next;
    if (Preferences::HasKey(kOver18Key))
        OnAreYou18Returned(true);
    else
        AskAge(WhileAlive(this, [this](bool yes) { OnAreYou18Returned(yes); }));
}

void UI_SignUpWelcome::OnAreYou18Returned(bool yes) {
    if (!yes)
        return;
    if (clickedNext)
        return OpenSignUpFlow();
    // First, because the panel that comes back may want the bar away again.
    SlideTopBar(true);
    CanvasController::ReturnToPreviousPanel(onCloseCallback);
}

// Both ways in need the account service: without its addresses the player is told at once, not after the age
// question and a form that can never be sent.

void UI_SignUpWelcome::ClickedNext() {
    if (BackendAdapter::RequireService(BackendAdapter::Service::Account))
        ShowAreYou18(true);
}

void UI_SignUpWelcome::ClickedFacebookButton() {
    if (!BackendAdapter::RequireService(BackendAdapter::Service::Account))
        return;
    // Asks each time, even if the over-18 mark is already stored.
    AskAge(WhileAlive(this, [this](bool yes) {
        if (yes)
            OpenSignUpFlowFacebook();
    }));
}

void UI_SignUpWelcome::OpenWizard(bool loginWithFacebook) {
    const auto setup = std::make_shared<UI_SignupWizard::UI_SignupWizardSetup>();
    setup->onCloseCallback = onCloseCallback;
    setup->LoginWithFacebook = loginWithFacebook;
    // The wizard's setup now holds the callback, so it is dropped here lest it run twice. If the
    // panel does not open, this one keeps it for a later way out.
    if (CanvasController::OpenPanel(Panels::Menu::SignUpFlow, setup, {}, true))
        onCloseCallback = {};
}

void UI_AreYou18::SetupPanel(const SetupPtr& setup) {
    onClosingFinished = SetupAs<UI_AreYou18Setup>(setup)->OnClosingFinished;
}

void UI_AreYou18::OnShowStarted() {
    ShowExplanation(false);
    clickedYes = false;
}

void UI_AreYou18::ShowExplanation(bool shown) {
    yesButton->SetActive(!shown);
    noButton->SetActive(!shown);
    bodyText->SetActive(shown);
    okButton->SetActive(shown);
}

void UI_AreYou18::ButtonYesClicked() {
    Preferences::SetInt(kOver18Key, 1);
    Answer(true);
}

void UI_AreYou18::Answer(bool yes) {
    clickedYes = yes;
    // The answer is reported once the panel has closed, so a panel that the callback opens does
    // not meet this one still on its way out.
    CanvasController::ReturnToPreviousPanel(WhileAlive(this, [this] { OnClosed(); }));
}

void UI_AreYou18::OnClosed() {
    // The member is emptied before the call, so a second closing reports nothing, and a callback
    // that asks again does not have its new one wiped.
    if (const auto report = std::exchange(onClosingFinished, {}))
        report(clickedYes);
}

} // namespace Tumbo
