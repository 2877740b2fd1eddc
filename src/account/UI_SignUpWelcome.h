#pragma once

#include "framekeep/panels/UI_PanelBase.h"
#include "shared/PanelSetups.h"

namespace Tumbo {

/// Invites the player to sign up or sign in. Every way on leads past the age question. The canvas owns it.
class UI_SignUpWelcome : public UI_PanelBase {
public:
    using SignUpPopupSetup = Tumbo::SignUpPopupSetup;

    static void BuildTemplate(Object& root);

    void SetupPanel(const SetupPtr& setup) override;
    void OnShowStarted() override;

    void ClickedNext();
    void ClickedSkip() { ShowAreYou18(false); }
    void ClickedClose() { ShowAreYou18(false); }
    /// Asks the age question even of a player who has answered it.
    void ClickedFacebookButton();

private:
    void ShowAreYou18(bool next);
    void OnAreYou18Returned(bool yes);
    void OpenSignUpFlow() { OpenWizard(false); }
    void OpenSignUpFlowFacebook() { OpenWizard(true); }
    void OpenWizard(bool loginWithFacebook);

    bool clickedNext = false;
    Action onCloseCallback;
};

/// Asks whether the player is of age, and remembers a yes. The canvas owns it.
class UI_AreYou18 : public UI_PanelBase {
public:
    struct UI_AreYou18Setup : PanelSetupBase {
        std::function<void(bool yes)> OnClosingFinished;
    };

    static void BuildTemplate(Object& root);

    void SetupPanel(const SetupPtr& setup) override;
    void OnShowStarted() override;

    void ButtonYesClicked();
    void ButtonNoClicked() { ShowExplanation(true); }
    void ButtonOKClicked() { Answer(false); }

    Ref<Object> yesButton, noButton, bodyText, okButton;

private:
    void ShowExplanation(bool shown);
    void Answer(bool yes);
    void OnClosed();

    std::function<void(bool)> onClosingFinished;
    bool clickedYes = false;
};

} // namespace Tumbo
