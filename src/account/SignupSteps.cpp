/*
 * Checks what the player types in the wizard's pages, sets hints and buttons to match, and passes
 * accepted input to the SignupController. A step gets its controller in Initialize, which has to
 * run before its buttons are used. Where a submit handler checks the input, it does so before it
 * looks at the network, and it sends nothing unless both pass; errors come back through ShowError.
 * Beside the steps, BirthdayUIHelper reshapes the birthday field during typing, sharing the red
 * error colour with the profile step, and AgreeLinks opens the links in a text.
 */
#include "account/SignupSteps.h"

#include <charconv>
#include <chrono>

#include "backend/VTSettings.h"
#include "backend/VTStorage.h"
#include "backend/identity/EmailAddress.h"
#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Http.h"
#include "engine/io/Resources.h"
#include "engine/ui/HitTest.h"
#include "framekeep/panels/CanvasController.h"
#include "framekeep/panels/UI_PanelBase.h"
#include "framekeep/text/Localizer.h"
#include "framekeep/text/TextLocalizer.h"
#include "framekeep/widgets/UI_Button.h"
#include "state/BackendAdapter.h"

namespace Tumbo {
namespace {

using ErrorCode = SignupController::ErrorCode;

// Also serves as a flag: BirthdayUIHelper compares the placeholder with this colour to learn that
// an error is showing, so both sides have to use this constant.
constexpr Color kErrorRed{1.f, 0.f, 0.f, 1.f};

void LogError(ErrorCode code) {
    Log::Info("Sign-up step error: {}", EnumName(code));
}

// Reads the whole text or nothing: "07" gives 7, while "7a", an empty text and a number too large
// for int give no value. A leading minus is accepted, a plus or a space is not.
std::optional<int> Number(std::string_view digits) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

} // namespace

void UI_SignupWizardStep::Initialize(SignupController& newController) {
    GetObject().SetActive(false);
    controller = &newController;
}

bool UI_SignupWizardStep::IsOnline() {
    if (Network::IsReachable())
        return true;
    CanvasController::OpenPanel(Panels::Alert::OffLine, Action(), true);
    return false;
}

bool IsEmail(const std::string& text) {
    return Backend::IsEmailAddress(text);
}

// E-mail

void UI_SignupWizard_Email::OnCreate() {
    // Run once by hand, since no change event has yet set the buttons to match the form.
    CheckButtonState();
    acceptTerms->onValueChanged.Add(this, [this](bool) { CheckButtonState(); });
    emailInput->onValueChanged.Add(this, [this](const std::string&) { CheckButtonState(); });
}

// Also shows or hides the hint about the address. An empty field is invalid but gets no hint, so
// the player is not scolded before typing.
bool UI_SignupWizard_Email::IsFormValid() const {
    const std::string& email = emailInput->Text();
    const bool isEmail = IsEmail(email);
    enterValidEmail->SetActive(!email.empty() && !isEmail);
    return isEmail && acceptTerms->IsOn();
}

void UI_SignupWizard_Email::CheckButtonState() const {
    const bool valid = IsFormValid();
    submitButton->SetActive(valid);
    submitDisabled->SetActive(!valid);
}

void UI_SignupWizard_Email::OnSubmitButtonClick() const {
    if (IsFormValid() && IsOnline())
        Controller().SigninOrCreateUser(emailInput->Text());
}

void UI_SignupWizard_Email::ShowError(ErrorCode code) {
    LogError(code);
}

// Code

void UI_SignupWizard_AuthenticodePanel::OnCreate() {
    validateText->Initialize();
    // Kept while it still has its "{0}", so that each opening can fill in the address of that
    // time.
    startValidateText = validateText->Text();
}

void UI_SignupWizard_AuthenticodePanel::OnEnable() {
    // Created before enabled, so the designed text is already kept.
    validateText->SetText(startValidateText, {Backend::VTStorage::GetString(Backend::kSignupEmailKey)});
}

void UI_SignupWizard_AuthenticodePanel::ShowError(ErrorCode) {
    invalidCode->SetActive(true);
}

// Password

void UI_SignupWizard_Password::OnButtonClick() const {
    const std::string& password = passwordInput->Text();
    if (passwordTooShort && password.size() < kShortestPassword) {
        passwordTooShort->SetActive(true);
        return;
    }
    // Old hints go before the request is sent, so a wrong-password hint that appears later belongs
    // to this attempt.
    if (passwordTooShort)
        passwordTooShort->SetActive(false);
    if (wrongPassword)
        wrongPassword->SetActive(false);
    if (IsOnline())
        Controller().SetPassword(password);
}

// Leads to the web page for this; the controller's own ForgotPassword state is not entered from
// here.
void UI_SignupWizard_Password::OnForgotPassClick() const {
    BackendAdapter::Instance()->OpenWebView(SiteAddress::Page("/forgot-password/"));
}

void UI_SignupWizard_Password::ShowError(ErrorCode code) {
    if (code == ErrorCode::WrongPassword && wrongPassword)
        wrongPassword->SetActive(true);
}

// Profile

void UI_SignupWizard_Profile::OnCreate() {
    countries.clear();
    const std::string list = Resources::Read(kCountriesResource);
    // Takes one country per line and skips empty lines. For "A\n\nB", begin goes 0, 2, 3 and then
    // 5, which is past the size of 4 and ends the loop. Without the min, a last line with no line
    // break would leave end at npos, and end + 1 would wrap round to 0.
    for (std::size_t begin = 0; begin <= list.size();) {
        const std::size_t end = std::min(list.find('\n', begin), list.size());
        if (end > begin)
            countries.push_back(list.substr(begin, end - begin));
        begin = end + 1;
    }
    countryInput->SetOptions(countries);
    // The index is what the service keeps, so the order stays.
    genderInput->SetOptions({Localizer::GetString("Signup_GenderUnsaid"), Localizer::GetString("Signup_GenderFemale"),
                             Localizer::GetString("Signup_GenderMale"), Localizer::GetString("Signup_GenderOther")});
}

bool IsBirthday(const std::string& text) {
    // The length is tested first, so that the two indexes and the substr calls below stay inside
    // the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    const auto year = Number(std::string_view(text).substr(0, 4)), month = Number(std::string_view(text).substr(5, 2)),
               day = Number(std::string_view(text).substr(8, 2));
    if (!year || !month || !day)
        return false;
    const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(unsigned(*month)),
                                           std::chrono::day(unsigned(*day))};
    // Knows the lengths of months and the leap years: 2024-02-29 passes, 2023-02-29 does not.
    return date.ok();
}

void UI_SignupWizard_Profile::OnButtonClick() {
    const std::string& birthday = birthdayInput->Text();
    // Comes before the network check, so a badly written date is pointed out even when offline.
    if (!IsBirthday(birthday))
        return ShowError(ErrorCode::DateIsWrongFormat);
    if (!IsOnline())
        return;
    Controller().SetUserProfile({.Name = nameInput->Text(),
                                 .Birthday = birthday,
                                 .Gender = genderInput->Value(),
                                 .Phone_Number = phoneInput->Text(),
                                 .Country = countryInput->SelectedText(),
                                 .Zip = zipInput->Text()});
}

void UI_SignupWizard_Profile::ShowError(ErrorCode code) {
    if (code != ErrorCode::DateIsWrongFormat)
        return;
    // Nothing here puts the colours back; BirthdayUIHelper does so at the next change of the text.
    birthdayInput->placeholder->color = kErrorRed;
    birthdayInput->textLabel->color = kErrorRed;
}

// Forgotten password

void UI_SignupWizard_ForgotPassword::OnEnable() {
    // Paired with OnDisable. Without the removal there, each further opening would add the
    // handlers again and one press would submit more than once.
    submitButtonFirst->onClick.Add(this, &UI_SignupWizard_ForgotPassword::SubmitEmail);
    cancelButtonFirst->onClick.Add(this, &UI_SignupWizard_ForgotPassword::gotoPasswordPanel);
    nextButtonSecond->onClick.Add(this, &UI_SignupWizard_ForgotPassword::gotoPasswordPanel);
    emailInput->onValueChanged.Add(this, [this](const std::string&) { CheckButtonState(); });
}

void UI_SignupWizard_ForgotPassword::OnDisable() {
    submitButtonFirst->onClick.RemoveAll(this);
    cancelButtonFirst->onClick.RemoveAll(this);
    nextButtonSecond->onClick.RemoveAll(this);
    emailInput->onValueChanged.RemoveAll(this);
}

bool UI_SignupWizard_ForgotPassword::IsFormValid() const {
    const std::string& email = emailInput->Text();
    const bool isEmail = IsEmail(email);
    emailValidationText->SetActive(!email.empty() && !isEmail);
    return isEmail;
}

void UI_SignupWizard_ForgotPassword::CheckButtonState() const {
    submitButtonFirst->SetInteractable(IsFormValid());
}

void UI_SignupWizard_ForgotPassword::ShowFirstPage() const {
    secondPage->SetActive(false);
    firstPage->SetActive(true);
}

void UI_SignupWizard_ForgotPassword::ShowSecondPage() const {
    secondPage->SetActive(true);
    firstPage->SetActive(false);
}

void UI_SignupWizard_ForgotPassword::ShowError(ErrorCode code) {
    LogError(code);
}

// Social

void UI_SignupWizard_Facebook::OnCreate() {
    CheckButtonState();
    consentToggle->onValueChanged.Add(this, [this](bool) { CheckButtonState(); });
}

void UI_SignupWizard_Facebook::CheckButtonState() const {
    const bool consent = consentToggle->IsOn();
    submitButton->SetActive(consent);
    submitButtonDisabled->SetActive(!consent);
}

void UI_SignupWizard_Facebook::ButtonClicked() const {
    // Consent is read again here, so the request does not rest on the right button being shown.
    if (consentToggle->IsOn() && IsOnline())
        Controller().ConnectwithFacebook();
}

void UI_SignupWizard_Facebook::ShowError(ErrorCode code) {
    LogError(code);
}

// Birthday

std::string BirthdayUIHelper::Masked(const std::string& text, std::size_t previousLength, int currentYear) {
    // Splits at the dashes. A text without one gives a single part and a trailing dash gives an
    // empty last part, so parts[0] exists even for an empty text.
    std::vector<std::string> parts;
    for (std::size_t begin = 0;;) {
        const std::size_t dash = text.find('-', begin);
        parts.push_back(text.substr(begin, dash == std::string::npos ? std::string::npos : dash - begin));
        if (dash == std::string::npos)
            break;
        begin = dash + 1;
    }
    // Year, month and day are cut to these lengths; anything after a third dash is left as typed.
    constexpr std::size_t kLengths[] = {4, 2, 2};
    for (std::size_t i = 0; i < std::min<std::size_t>(parts.size(), 3); ++i)
        if (parts[i].size() > kLengths[i])
            parts[i].resize(kLengths[i]);

    // Only a part of full length is judged, so a lone "1" can still grow into "12". A part that is
    // not a number stays as it is.
    const auto clamp = [&parts](std::size_t index, std::size_t length, const auto& clamped) {
        if (parts.size() > index && parts[index].size() == length)
            if (const auto value = Number(parts[index]))
                parts[index] = clamped(*value);
    };
    // With a currentYear of 2024, "2050" becomes "2024".
    clamp(0, 4, [&](int year) {
        return year > currentYear ? std::to_string(currentYear) : year < 1900 ? std::string("1901") : parts[0];
    });
    clamp(1, 2, [&](int month) { return month >= 13 ? std::string("12") : month == 0 ? std::string("01") : parts[1]; });
    // Does not look at the month, so "02-31" stays here and is refused by IsBirthday on
    // submission.
    clamp(2, 2, [&](int day) { return day >= 32 ? std::string("31") : day == 0 ? std::string("01") : parts[2]; });

    std::string joined = parts[0];
    for (std::size_t i = 1; i < parts.size(); ++i)
        joined += "-" + parts[i];
    // Adds a dash only when the text has grown. Typing the last digit of "1990" goes from length 3
    // to 4 and gives "1990-"; deleting that dash goes from 5 back to 4 and gives "1990", so the
    // dash does not spring back. In the same way "1990-12" becomes "1990-12-".
    const bool forwards = joined.size() > previousLength && !joined.ends_with('-');
    if (forwards && ((parts.size() == 1 && parts[0].size() == 4) || (parts.size() == 2 && parts[1].size() == 2)))
        joined += '-';
    return joined;
}

void BirthdayUIHelper::OnStart() {
    if (!birthdayInput)
        birthdayInput = GetObject().Get<TextField>();
    birthdayInput->onValueChanged.Add(this, &BirthdayUIHelper::BirthdayUpdated);
    // The colours are taken at the start, before typing or a refused date can have changed them,
    // so that they can be restored later.
    placeholderColor = birthdayInput->placeholder->color;
    textColor = birthdayInput->textLabel->color;
}

void BirthdayUIHelper::BirthdayUpdated(const std::string& text) {
    if (updating)
        return;
    // A red placeholder is the profile step's error look; the player is mending it.
    if (birthdayInput->placeholder->color == kErrorRed) {
        birthdayInput->placeholder->color = placeholderColor;
        birthdayInput->textLabel->color = textColor;
    }
    // The latest year allowed follows the player's local date.
    const int year = int(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(Clock::LocalNow())).year());
    const std::string masked = Masked(text, std::size_t(previousTextLength), year);
    if (masked != text) {
        updating = true;
        birthdayInput->SetText(masked);
        // The mask may have added a dash, and the next digit belongs after it.
        birthdayInput->MoveCaretToEnd();
        updating = false;
    }
    // The length after masking, with any added dash, is what the next change is compared with; the
    // typed length would make deleting that dash look like no step back.
    previousTextLength = int(masked.size());
}

// Links

void AgreeLinks::Update() {
    if (!Input::PointerWentDown() || !textMesh)
        return;
    // A page or a popup over the text takes the press.
    const auto* panel = GetObject().GetInParents<UI_PanelBase>();
    const Object* hit = HitTest(Input::PointerPosition());
    // The press counts only if the object hit is this text's panel or something inside it; a hit
    // on nothing, or a text outside a panel, is ignored.
    if (!panel || !hit || !(hit == &panel->GetObject() || hit->IsWithin(panel->GetObject())))
        return;
    const int link = textMesh->LinkAt(Input::PointerPosition());
    // The text and the list are filled separately, so the index is checked at both ends.
    if (link >= 0 && std::size_t(link) < links.size())
        links[std::size_t(link)].OnClick();
}

} // namespace Tumbo
