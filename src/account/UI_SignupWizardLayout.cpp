/*
 * Builds the wizard's window with all its steps stacked in one body, each hidden until the wizard
 * opens it. Each builder adds a step's component, fills in its widget references, wires the clicks
 * and stores the step in the wizard. Most clicks go to the step's own methods, while a few go
 * straight to the wizard's controller. The handlers hold steps and wizard by reference, so these
 * must outlive the buttons.
 */
#include "account/UI_SignupWizard.h"
#include "framekeep/text/Localizer.h"
#include "framekeep/text/TextLocalizer.h"
#include "framekeep/widgets/UI_Button.h"
#include "theme/Theme.h"

namespace Tumbo {

using namespace Theme;

namespace {

constexpr Font kHint = kSmall.Colored(kPostbox);
constexpr float kFieldGap = 10;

// Hidden from the start, because OpenPanel only hides the step that was open before and would not
// touch the others. The height is given as 0 since the column fits its content.
Object& AddStep(Object& body, std::string name) {
    return AddColumn(body, std::move(name), {.spacing = 16, .fit = true}).Sized(kContentWidth, 0).Hidden();
}

// Hidden until the step has something to complain about; the caller keeps the reference to show
// it.
Ref<Object> AddHint(Object& step, std::string name, const Caption& caption) {
    return AddParagraph(step, std::move(name), caption, kHint).Hidden();
}

/// A field with its caption above it.
Widget<TextField> AddLabelledField(Object& step, std::string name, const Caption& caption,
                                   const Caption& placeholder = {}) {
    // For the name "Zip" this makes a column "ZipGroup" that holds "Caption" and the field "Zip".
    // The name is moved away only in the last call, after its use here.
    Object& group = AddColumn(step, name + "Group", {.spacing = 4, .fit = true}).Sized(kContentWidth, 0);
    AddText(group, "Caption", caption, kSmall.Aligned(TextAlign::Left)).Sized(kContentWidth, 34);
    return AddField(group, std::move(name), placeholder);
}

// The counterpart of AddLabelledField for a dropdown. It returns the dropdown itself, not the
// column around it.
Widget<Dropdown> AddLabelledChoice(Object& step, std::string name, const Caption& caption) {
    Object& group = AddColumn(step, name + "Group", {.spacing = 4, .fit = true}).Sized(kContentWidth, 0);
    AddText(group, "Caption", caption, kSmall.Aligned(TextAlign::Left)).Sized(kContentWidth, 34);
    return AddChoice(group, std::move(name));
}

/// Where a step's main button goes, with a grey stand-in that shows while the form is not ready.
struct SubmitPlace {
    Ref<Object> submit, disabled;
};

SubmitPlace AddSubmit(Object& row, const Caption& caption, Action onClick) {
    const auto submit = AddTextButton(row, "Submit", caption, std::move(onClick), {.size = kMediumButton});
    const auto disabled =
        AddTextButton(row, "SubmitDisabled", caption, {}, {.hue = Hue::Grey, .size = kMediumButton}).Hidden();
    disabled->SetInteractable(false);
    return {submit, disabled};
}

void BuildEmail(UI_SignupWizard& wizard, Object& body) {
    Object& step = AddStep(body, "Email");
    auto& email = step.Add<UI_SignupWizard_Email>();
    AddParagraph(step, "Intro", "Signup_EmailIntro");
    email.emailInput = AddField(step, "Address", "Signup_EmailPlaceholder");
    email.enterValidEmail = AddHint(step, "Hint", "Signup_EmailHint");
    email.acceptTerms = AddCheckBox(step, "Terms", "Signup_AcceptTerms");
    const auto terms = AddParagraph(step, "TermsLinks", "Signup_TermsLinks", kSmall);
    auto& links = step.Add<AgreeLinks>();
    // The links work on the text component of the paragraph just made, so that paragraph has to
    // come first.
    links.textMesh = terms->TextComponent();
    // Both addresses lead to the same page and differ only in the part after the #. The {0} is
    // left unfilled here, in the place of the token.
    links.links = {{"Rules", "/support-vt/?token={0}#terms-conditions"},
                   {"Privacy", "/support-vt/?token={0}#privacy-policy"}};

    Object& row = AddStrip(step, "Buttons", kMediumButton.y);
    email.skipButton =
        AddTextButton(row, "Skip", "Signup_Skip", [&email] { email.OnSkipButtonClick(); }, {Hue::Blue, kMediumButton});
    const SubmitPlace place = AddSubmit(row, "Signup_Next", [&email] { email.OnSubmitButtonClick(); });
    email.submitButton = place.submit;
    email.submitDisabled = place.disabled;
    wizard.emailPanel = email;
}

void BuildCode(UI_SignupWizard& wizard, Object& body) {
    Object& step = AddStep(body, "Code");
    auto& code = step.Add<UI_SignupWizard_AuthenticodePanel>();
    code.validateText = AddParagraph(step, "Sent", "Signup_CodeSent");
    code.codeInput = AddField(step, "Code", "Signup_CodePlaceholder");
    // Letters, blanks and signs are kept out, and the limit stops a code after 8 digits. A shorter
    // one is not stopped here.
    code.codeInput->allowedCharacters = "0123456789";
    code.codeInput->characterLimit = 8;
    code.invalidCode = AddHint(step, "Hint", "Signup_CodeHint");
    Object& row = AddStrip(step, "Buttons", kMediumButton.y);
    code.backButton =
        AddTextButton(row, "Back", "Signup_Back", [&code] { code.OnBackClick(); }, {Hue::Blue, kMediumButton});
    code.submitButton =
        AddTextButton(row, "Submit", "Signup_Confirm", [&code] { code.OnSubmitClick(); }, {.size = kMediumButton});
    // Does the same as Back, under a caption that names the reason for going back.
    code.wrongMailButton = AddTextButton(step, "WrongMail", "Signup_WrongMail", [&code] { code.OnBackClick(); },
                                         {Hue::Orange, {kContentWidth, kSmallButton.y}});
    wizard.authenticodePanel = code;
}

// Builds what the two password steps have in common and returns the component, so that the caller
// can add the rest. Whatever the caller adds to the step lands below the buttons, as their row is
// already in the column.
UI_SignupWizard_Password& BuildPassword(Object& body, std::string name, const Caption& intro, const Caption& confirm) {
    Object& step = AddStep(body, std::move(name));
    auto& password = step.Add<UI_SignupWizard_Password>();
    AddParagraph(step, "Intro", intro);
    password.passwordInput = AddField(step, "Password", "Signup_PasswordPlaceholder");
    password.passwordInput->password = true;
    Object& row = AddStrip(step, "Buttons", kMediumButton.y);
    password.backButton =
        AddTextButton(row, "Back", "Signup_Back", [&password] { password.OnBackClick(); }, {Hue::Blue, kMediumButton});
    password.submitButton =
        AddTextButton(row, "Submit", confirm, [&password] { password.OnButtonClick(); }, {.size = kMediumButton});
    return password;
}

void BuildPasswords(UI_SignupWizard& wizard, Object& body) {
    // Only this step gets a "too short" hint and only the login gets a "forgot" button. The other
    // step's field stays unset in each case, so code in the shared class cannot count on either.
    auto& create = BuildPassword(body, "NewPassword", "Signup_NewPasswordIntro", "Signup_Save");
    create.passwordTooShort = AddHint(create.GetObject(), "TooShort", "Signup_PasswordTooShort");
    create.wrongPassword = AddHint(create.GetObject(), "NotSet", "Signup_PasswordNotSet");
    wizard.createPasswordPanel = create;

    // An account that is older than the length rule must still get in, so the login takes any length.
    auto& enter = BuildPassword(body, "Password", "Signup_PasswordIntro", "Signup_LogIn");
    enter.wrongPassword = AddHint(enter.GetObject(), "Wrong", "Signup_WrongPassword");
    enter.forgotPassButton =
        AddTextButton(enter.GetObject(), "Forgot", "Signup_ForgotPassword", [&enter] { enter.OnForgotPassClick(); },
                      {Hue::Orange, {kContentWidth, kSmallButton.y}});
    wizard.enterPasswordPanel = enter;
}

void BuildProfile(UI_SignupWizard& wizard, Object& body) {
    // Made without AddStep for the sake of a tighter spacing: eight rows have seven gaps, which
    // take 70 at 10 each instead of 112 at 16.
    Object& step = AddColumn(body, "Profile", {.spacing = kFieldGap, .fit = true}).Sized(kContentWidth, 0).Hidden();
    auto& profile = step.Add<UI_SignupWizard_Profile>();
    AddParagraph(step, "Intro", "Signup_ProfileIntro", kSmall);
    profile.nameInput = AddLabelledField(step, "Name", "Signup_Name");
    profile.birthdayInput = AddLabelledField(step, "Birthday", "Signup_Birthday", "Signup_BirthdayPlaceholder");
    profile.birthdayInput->allowedCharacters = "0123456789-";
    // Eight digits and two hyphens make 10 characters, as in 2001-04-23. The filter looks at
    // single characters only, so it does not keep out an impossible date.
    profile.birthdayInput->characterLimit = 10;
    // The helper sits on the field's own object but still has to be told which field it serves.
    profile.birthdayInput->GetObject().Add<BirthdayUIHelper>().birthdayInput = profile.birthdayInput;
    profile.genderInput = AddLabelledChoice(step, "Gender", "Signup_Gender");
    profile.phoneInput = AddLabelledField(step, "Phone", "Signup_Phone");
    // The plus and the blank let a number with a country prefix through, such as "+44 20". No
    // length limit is set.
    profile.phoneInput->allowedCharacters = "0123456789+ ";
    profile.countryInput = AddLabelledChoice(step, "Country", "Signup_Country");
    profile.zipInput = AddLabelledField(step, "Zip", "Signup_Zip");
    Object& row = AddStrip(step, "Buttons", kMediumButton.y);
    // Goes past the step's form straight to the controller, so nothing typed is read here.
    // Controller() is called at the click and not while building, because the controller exists
    // only once OnCreate has run.
    profile.laterButton = AddTextButton(
        row, "Later", "Signup_Later", [&wizard] { wizard.Controller().DoProfileLater(); }, {Hue::Blue, kMediumButton});
    profile.submitButton =
        AddTextButton(row, "Submit", "Signup_Save", [&profile] { profile.OnButtonClick(); }, {.size = kMediumButton});
    wizard.profilePanel = profile;
}

void BuildDone(UI_SignupWizard& wizard, Object& body) {
    Object& step = AddStep(body, "Done");
    auto& done = step.Add<UI_SignupWizard_Done>();
    AddParagraph(step, "Text", "Signup_DoneText");
    Object& gains = AddInsetStrip(step, "Gains", 130, 10);
    AddIcon(gains, "Vouchers", "icons/voucher");
    AddText(gains, "Text", "Signup_DoneGains", kBody.Sized(26).Aligned(TextAlign::Left)).Sized(380, 110);
    Object& row = AddStrip(step, "Buttons", kMediumButton.y);
    // Both ways out of this step are calls to the controller, so the step's component only holds
    // the buttons' references.
    done.myAccountButton =
        AddTextButton(row, "MyAccount", "Signup_MyAccount", [&wizard] { wizard.Controller().GoToMyAccount(); },
                      {Hue::Blue, kMediumButton});
    done.backToGameButton = AddTextButton(row, "BackToGame", "Signup_BackToGame",
                                          [&wizard] { wizard.Controller().BackToGame(); }, {.size = kMediumButton});
    wizard.donePanel = done;
}

// One step with two pages. The first is visible and the second hidden, and the wizard picks the
// page by the flow's state after it has opened the step.
void BuildForgotPassword(UI_SignupWizard& wizard, Object& body) {
    Object& step = AddStep(body, "ForgotPassword");
    auto& forgot = step.Add<UI_SignupWizard_ForgotPassword>();
    Object& first = AddColumn(step, "FirstPage", {.spacing = 16, .fit = true}).Sized(kContentWidth, 0);
    AddParagraph(first, "Intro", "Signup_RecoverIntro");
    forgot.emailInput = AddField(first, "Address", "Signup_EmailPlaceholder");
    forgot.emailValidationText = AddHint(first, "Hint", "Signup_EmailHint");
    Object& row = AddStrip(first, "Buttons", kMediumButton.y);
    // The buttons of both pages are made without an action. What a click does has to be attached
    // through the references stored in the step.
    forgot.cancelButtonFirst = AddTextButton(row, "Cancel", "Signup_Back", {}, {Hue::Blue, kMediumButton});
    forgot.submitButtonFirst = AddTextButton(row, "Submit", "Signup_Send", {}, {.size = kMediumButton});
    forgot.firstPage = first;

    Object& second = AddColumn(step, "SecondPage", {.spacing = 16, .fit = true}).Sized(kContentWidth, 0).Hidden();
    AddParagraph(second, "Sent", "Signup_RecoverSent");
    forgot.nextButtonSecond = AddTextButton(second, "Next", "Signup_Next", {}, {.size = kMediumButton});
    forgot.secondPage = second;
    wizard.forgotPasswordPanel = forgot;
}

void BuildSocial(UI_SignupWizard& wizard, Object& body) {
    Object& step = AddStep(body, "Social");
    auto& social = step.Add<UI_SignupWizard_Facebook>();
    AddParagraph(step, "Intro", "Signup_SocialIntro");
    social.consentToggle = AddCheckBox(step, "Consent", "Signup_SocialConsent");
    Object& row = AddStrip(step, "Buttons", kMediumButton.y);
    social.skipButton = AddTextButton(row, "Skip", "Signup_Skip", [&social] { social.OnSkipButtonClick(); },
                                      {Hue::Blue, kMediumButton});
    const SubmitPlace place = AddSubmit(row, "Signup_Connect", [&social] { social.ButtonClicked(); });
    social.submitButton = place.submit;
    social.submitButtonDisabled = place.disabled;
    wizard.facebookPanel = social;
}

} // namespace

// Each builder must set its panel in the wizard, because ResetInit initializes all eight steps
// without testing for null. The seven calls below fill eight references, since BuildPasswords
// makes two steps. Their order does not matter to the player, who sees one step at a time.
void UI_SignupWizard::BuildTemplate(Object& root) {
    auto& wizard = root.Add<UI_SignupWizard>();
    const Window window = AddWindow(wizard, {.title = "Signup_Title",
                                             .onClose = [&wizard] { wizard.Controller().SkipValidation(); },
                                             .ribbon = Hue::Blue,
                                             .host = Act::Wave});
    // Without this reference OnFlowStateUpdated would skip the title, and it would stay the same
    // for every step.
    wizard.title = window.title;
    BuildEmail(wizard, window.body);
    BuildCode(wizard, window.body);
    BuildPasswords(wizard, window.body);
    BuildProfile(wizard, window.body);
    BuildDone(wizard, window.body);
    BuildForgotPassword(wizard, window.body);
    BuildSocial(wizard, window.body);
}

} // namespace Tumbo
