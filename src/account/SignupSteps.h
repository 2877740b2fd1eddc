#pragma once

#include "account/SignupController.h"
#include "engine/ui/Control.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "framekeep/text/TextLocalizer.h"
#include "framekeep/widgets/UI_Button.h"
#include "services/web/SiteLinks.h"

#include <vector>

namespace Tumbo {

/// One page of the sign-up wizard. It checks what the player typed before it asks the controller, and shows the
/// errors that come back for it. The wizard's object owns it.
class UI_SignupWizardStep : public Component {
public:
    /// Hides the step.
    void Initialize(SignupController& newController);
    virtual void ShowError(SignupController::ErrorCode code) = 0;

protected:
    SignupController& Controller() const { return *controller; }
    /// Without a network a request fails at once, and most steps show nothing of such a failure: so before one is
    /// sent the player is told, with the offline alert, and the answer is false.
    static bool IsOnline();

private:
    SignupController* controller = nullptr;
};

/// Either kind of address that the e-mail steps accept, with or without a quoted name.
bool IsEmail(const std::string& text);

class UI_SignupWizard_Email : public UI_SignupWizardStep {
public:
    bool IsFormValid() const;
    void CheckButtonState() const;
    void OnSubmitButtonClick() const;
    void OnSkipButtonClick() const { Controller().SkipValidation(); }
    void ShowError(SignupController::ErrorCode code) override;

    Ref<Object> enterValidEmail;
    Ref<TextField> emailInput;
    Ref<Toggle> acceptTerms;
    Ref<Object> submitButton, submitDisabled, skipButton;

protected:
    void OnCreate() override;
};

class UI_SignupWizard_AuthenticodePanel : public UI_SignupWizardStep {
public:
    void OnSubmitClick() const {
        if (IsOnline())
            Controller().SetAuthenticationCode(codeInput->Text());
    }
    void OnBackClick() const { Controller().Begin(false); }
    void ShowError(SignupController::ErrorCode code) override;

    Ref<TextLocalizer> validateText;
    Ref<TextField> codeInput;
    Ref<Object> submitButton, wrongMailButton, backButton;
    Ref<Object> invalidCode;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    /// "{0}" is the address that the code went to.
    std::string startValidateText;
};

/// Sets a new account's password, or takes an existing one's. Either hint may be left out, and then is not checked.
class UI_SignupWizard_Password : public UI_SignupWizardStep {
public:
    static constexpr std::size_t kShortestPassword = 6;

    void OnButtonClick() const;
    void OnForgotPassClick() const;
    void OnBackClick() const { Controller().Begin(false); }
    void ShowError(SignupController::ErrorCode code) override;

    Ref<TextField> passwordInput;
    Ref<Object> submitButton, forgotPassButton, backButton;
    Ref<Object> passwordTooShort, wrongPassword;
};

class UI_SignupWizard_Profile : public UI_SignupWizardStep {
public:
    static constexpr const char* kCountriesResource = "lists/countries.txt";

    void OnButtonClick();
    void ShowError(SignupController::ErrorCode code) override;

    Ref<TextField> nameInput, birthdayInput;
    Ref<Dropdown> genderInput;
    Ref<TextField> phoneInput;
    Ref<Dropdown> countryInput;
    Ref<TextField> zipInput;
    Ref<Object> submitButton, laterButton;
    std::vector<std::string> countries;

protected:
    void OnCreate() override;
};

/// Whether a text is a real date written as yyyy-MM-dd.
bool IsBirthday(const std::string& text);

class UI_SignupWizard_Done : public UI_SignupWizardStep {
public:
    void ShowError(SignupController::ErrorCode) override {}

    Ref<Object> myAccountButton, backToGameButton;
};

class UI_SignupWizard_ForgotPassword : public UI_SignupWizardStep {
public:
    void SubmitEmail() const {
        if (IsOnline())
            Controller().SubmitEmailForgottenPassword(emailInput->Text());
    }
    void gotoPasswordPanel() const { Controller().BackToPasswordPanel(); }
    void CheckButtonState() const;
    bool IsFormValid() const;
    void ShowFirstPage() const;
    void ShowSecondPage() const;
    void ShowError(SignupController::ErrorCode code) override;

    Ref<Object> firstPage, secondPage;
    Ref<TextField> emailInput;
    Ref<UI_Button> submitButtonFirst, cancelButtonFirst;
    Ref<Object> emailValidationText;
    Ref<UI_Button> nextButtonSecond;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class UI_SignupWizard_Facebook : public UI_SignupWizardStep {
public:
    void CheckButtonState() const;
    void ButtonClicked() const;
    void OnSkipButtonClick() const { Controller().SkipValidation(); }
    void ShowError(SignupController::ErrorCode code) override;

    Ref<Object> submitButton, submitButtonDisabled;
    Ref<Toggle> consentToggle;
    Ref<Object> skipButton;

protected:
    void OnCreate() override;
};

/// Keeps a birthday field in the form yyyy-MM-dd while the player types: it cuts and clamps each part and adds the
/// dashes going forwards. It never takes away a dash that the player typed. Its object is the field's.
class BirthdayUIHelper : public Component {
public:
    /// Clamps a year against this one.
    static std::string Masked(const std::string& text, std::size_t previousLength, int currentYear);

    Ref<TextField> birthdayInput;

protected:
    void OnStart() override;

private:
    void BirthdayUpdated(const std::string& text);

    int previousTextLength = 0;
    /// The field's own look, which an error turns red until the player types.
    Color placeholderColor, textColor;
    /// The mask sets the text from inside the field's own change event, which then comes again.
    bool updating = false;
};

/// Opens the links of a text, such as the terms, in the web view. `links` follow the order of the text's links.
class AgreeLinks : public Component {
public:
    Ref<Label> textMesh;
    std::vector<LinkWebview> links;

protected:
    void Update() override;
};

} // namespace Tumbo
