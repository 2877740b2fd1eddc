#include "account/Account.h"
#include "account/SignupController.h"
#include "account/SignupSteps.h"
#include "account/UI_SignupWizard.h"
#include "account/VTWebview.h"
#include "backend/VTSettings.h"
#include "backend/VTToken.h"
#include "engine/io/Json.h"
#include "engine/io/Settings.h"
#include "platform/WebKitBrowser.h"
#include "services/ServicesFixture.h"
#include "state/BackendAdapter.h"
#include "support/OwnXServer.h"
#include "support/standin/Content.h"
#include "support/standin/Credentials.h"
#include "support/standin/StandIn.h"

#include <thread>

namespace Tumbo::Testing {
namespace {

using Backend::SigninOrCreateResults;
using Backend::VTSettings;
using Backend::VTToken;
using enum SignupFlowState;
using ErrorCode = SignupController::ErrorCode;

TEST(EmailAddress, TakesWhatMailServersTake) {
    // Before the @, a dot may not come first, last or twice in a row. The domain needs a dot of
    // its own unless it is a number in brackets, and a line break after a good address still
    // spoils it.
    const struct {
        const char* text;
        bool isEmail;
    } cases[] = {
        {"nell@example.com", true},
        {"NELL.Tea+pot@Mail.Example.co.uk", true},
        {"\"a b\"@example.com", true},
        {"nell@[192.168.0.1]", true},
        {"", false},
        {"nell@", false},
        {"nell", false},
        {"nell..tea@example.com", false},
        {".nell@example.com", false},
        {"nell.@example.com", false},
        {"nell@example", false},
        {"nell@example.com\nx", false},
        {"nell@exa mple.com", false},
        {"\xff@example.com", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsEmail(c.text), c.isEmail) << c.text;
}

/// Types a text one character at a time, as the field would hand it to the mask.
std::string TypeBirthday(std::string_view keys, std::string text = {}) {
    for (const char key : keys) {
        const std::size_t before = text.size();
        text = key == '\b' ? text.substr(0, text.size() - 1) : text + key;
        // The position tells the mask typing from deleting. For a typed key it is the index of the
        // new character; for a backspace it is the old length, which lies past the end of the
        // shortened text. So "1985" with position 3 gains its dash, while "1985" with position 5,
        // left after deleting that dash, stays as it is.
        text = BirthdayUIHelper::Masked(text, key == '\b' ? before : text.size() - 1, 2026);
    }
    return text;
}

// In "19851300" the fourth digit completes the year and adds a dash, month 13 is cut to 12 and
// gets the next dash, and day 00 is raised to 01. A part is corrected only once its last digit is
// there, so "19850" still shows a lone 0. The year 2099 becomes the 2026 that TypeBirthday passes,
// which keeps the result independent of the day of the run. A ninth digit is dropped.
TEST(BirthdayMask, KeepsTheFormWhileThePlayerTypes) {
    const struct {
        std::string_view keys;
        std::string shown;
    } cases[] = {
        {"1985", "1985-"},   {"198513", "1985-12-"},     {"19851300", "1985-12-01"},  {"2099", "2026-"},
        {"1850", "1901-"},   {"1900", "1900-"},          {"1985\b", "1985"},          {"1985-", "1985--"},
        {"19850", "1985-0"}, {"19850099", "1985-01-31"}, {"198512311", "1985-12-31"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypeBirthday(c.keys), c.shown) << c.keys;
}

// 2000 is a leap year because it divides by 400, and 1900 is not. The form is strict too: a month
// of one digit or a trailing space is enough to refuse a real date.
TEST(BirthdayMask, TakesOnlyRealDates) {
    EXPECT_TRUE(IsBirthday("1985-02-28"));
    EXPECT_TRUE(IsBirthday("2000-02-29"));
    for (const char* text : {"1985-02-30", "1900-02-29", "1985-2-28", "1985-02-28 ", "1985/02/28", "", "abcd-ef-gh"})
        EXPECT_FALSE(IsBirthday(text)) << text;
}

/// An identity service whose answers the test gives.
struct ScriptedIdentity : Backend::IIdentity {
    void SigninOrCreateUser(const std::string& email, std::function<void(SigninOrCreateResults)> callback) override {
        asked.push_back("check " + email);
        onCheck = std::move(callback);
    }
    void SetPassword(const std::string& password, Done callback) override { Ask("set " + password, callback); }
    void RecoverPassword(const std::string& email, Done callback) override { Ask("recover " + email, callback); }
    void Login(const std::string& password, Done callback) override { Ask("login " + password, callback); }
    void SetProfileData(const Backend::UserProfile& profile, std::function<void()> callback) override {
        asked.push_back("profile " + profile.Birthday);
        callback();
    }
    void VerifyCode(const std::string& code, Done callback) override { Ask("code " + code, callback); }
    void ConnectWithFacebook(Backend::ConnectedToFacebook callback) override {
        asked.push_back("social");
        onSocial = std::move(callback);
    }
    // Password, recovery, login and code requests share the onDone slot, so a new request replaces
    // the callback of the one before. The callback stays there after use, which lets a test answer
    // the same request twice.
    void Ask(std::string request, Done callback) {
        asked.push_back(std::move(request));
        onDone = std::move(callback);
    }

    std::vector<std::string> asked;
    std::function<void(SigninOrCreateResults)> onCheck;
    Done onDone;
    Backend::ConnectedToFacebook onSocial;
};

class Signup : public ServicesFixture {
protected:
    Signup() {
        LoadPanels();
        BackendAdapter::Instance()->Initialize({});
        RunFor(1);
        controller = std::make_unique<SignupController>([this](SignupFlowState state) { states.push_back(state); },
                                                        [this](ErrorCode code) { errors.push_back(code); }, identity);
    }

    /// From the e-mail step to the given state, by the new account's path.
    void ReachNewAccount(SignupFlowState last) {
        // Each answer has to follow its request, since the request is what fills the callback.
        // Only EnterAuthenticationCode and CreatePassword stop early; another state runs through
        // to the end of the password step.
        controller->Begin(false);
        controller->SigninOrCreateUser("nell@example.com");
        identity.onCheck(SigninOrCreateResults::SignUp);
        if (last == EnterAuthenticationCode)
            return;
        controller->SetAuthenticationCode("2468");
        identity.onDone(true);
        if (last == CreatePassword)
            return;
        controller->SetPassword("teapots");
        identity.onDone(true);
    }

    // Declared before the controller, which refers to it, and therefore destroyed after it.
    ScriptedIdentity identity;
    std::unique_ptr<SignupController> controller;
    std::vector<SignupFlowState> states;
    std::vector<ErrorCode> errors;
};

TEST_F(Signup, ANewAccountGoesFromTheAddressToTheProfile) {
    ReachNewAccount(SignupDone);
    controller->GoToMyAccount();
    // The scripted service answers a profile at once, so Close follows within this call.
    controller->SetUserProfile({.Birthday = "1985-02-28"});
    EXPECT_THAT(states, ElementsAre(Email, EnterAuthenticationCode, CreatePassword, SignupDone, Profile, Close));
    EXPECT_THAT(identity.asked,
                ElementsAre("check nell@example.com", "code 2468", "set teapots", "profile 1985-02-28"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Signup, FailuresKeepTheStateAndNameTheirStep) {
    controller->SigninOrCreateUser("nell@example.com");
    identity.onCheck(SigninOrCreateResults::Error);
    ReachNewAccount(EnterAuthenticationCode);
    controller->SetAuthenticationCode("1357");
    identity.onDone(false);
    // That a second code is accepted shows that the state had stayed: out of its step this call
    // would throw.
    controller->SetAuthenticationCode("2468");
    identity.onDone(true);
    controller->SetPassword("teapots");
    identity.onDone(false);
    EXPECT_EQ(controller->CurrentFlowState(), CreatePassword);
    EXPECT_THAT(errors,
                ElementsAre(ErrorCode::EmailNotValid, ErrorCode::AuthenticationCodeIsWrong, ErrorCode::WrongPassword));

    controller->ConnectwithFacebook();
    identity.onSocial(false, false, "");
    EXPECT_EQ(controller->CurrentFlowState(), CreatePassword);
}

TEST_F(Signup, AnExistingAccountLogsInAndMayAskForANewPassword) {
    controller->SigninOrCreateUser("nell@example.com");
    identity.onCheck(SigninOrCreateResults::EnterPassword);
    controller->ForgotPassword();
    controller->SubmitEmailForgottenPassword("nell@example.com");
    // The same request is answered twice. The failure reports an error and leaves the state at
    // ForgotPassword; the success moves it on to ForgotPasswordSubmitted.
    identity.onDone(false);
    identity.onDone(true);
    controller->BackToPasswordPanel();
    // In the EnterPassword state this call logs in, while in CreatePassword it sets a new
    // password. Hence the expected "login " with the empty password behind it.
    controller->SetPassword("");
    identity.onDone(true);
    EXPECT_THAT(states, ElementsAre(EnterPassword, ForgotPassword, ForgotPasswordSubmitted, EnterPassword, Close));
    EXPECT_THAT(errors, ElementsAre(ErrorCode::RecoverPasswordRequestFailed));
    EXPECT_THAT(identity.asked, testing::Contains("login "));
}

TEST_F(Signup, RefusesARequestOutOfItsStep) {
    const struct {
        std::function<void(SignupController&)> call;
        const char* message;
    } cases[] = {
        {[](SignupController& c) { c.SetAuthenticationCode("1"); }, "We are not in the Authenticode state right now."},
        {[](SignupController& c) { c.SetPassword("1"); }, "We are not in the Password state right now."},
        {[](SignupController& c) { c.ForgotPassword(); },
         "We are not in Enter Password state right now - how did you get here?"},
        {[](SignupController& c) { c.SubmitEmailForgottenPassword("a"); },
         "We are not in the ForgotPassword state right now."},
        {[](SignupController& c) { c.BackToPasswordPanel(); },
         "We are not in Forgot Password state right now - how did you get here? "},
        {[](SignupController& c) { c.SetUserProfile({}); }, "We are not in the Profile state right now."},
        {[](SignupController& c) { c.GoToMyAccount(); }, "We are not in the Done state right now."},
        {[](SignupController& c) { c.BackToGame(); }, "We are not in the Done state right now."},
    };
    // A fresh controller is in none of the steps that these calls need. The messages are compared
    // whole, down to the trailing space in one of them.
    for (const auto& c : cases) {
        try {
            c.call(*controller);
            ADD_FAILURE() << c.message;
        } catch (const std::logic_error& refusal) {
            EXPECT_STREQ(refusal.what(), c.message);
        }
    }
    // Begin(true) starts at the Facebook step, where even the address is refused. The service has
    // been asked nothing by then, so a refusal comes before the request goes out.
    controller->Begin(true);
    EXPECT_THROW(controller->SigninOrCreateUser("nell@example.com"), std::logic_error);
    EXPECT_THAT(identity.asked, IsEmpty());
    controller->SkipValidation();
    EXPECT_THAT(states, ElementsAre(Facebook, Close));
}

TEST_F(Signup, ALateReplyAfterTheWizardHasGoneIsDropped) {
    controller->SigninOrCreateUser("nell@example.com");
    // The service still holds the callback after the controller is destroyed, so calling it must
    // not reach the controller any more.
    controller.reset();
    identity.onCheck(SigninOrCreateResults::SignUp);
    EXPECT_THAT(states, IsEmpty());
}

class SignInPage : public ServicesFixture {
protected:
    SignInPage() {
        LoadPanels();
        Settings::Set("backend.siteUrl", Json("https://site.test/web"));
    }

    std::string GoodToken() const {
        const int now = VTSettings::getTime();
        return MakeJwt(Json{{"id", "7"}, {"role", "player"}, {"iat", now}, {"exp", now + 3600}}, "key");
    }

    // Needs an open page, since the message is put straight into the browser's page. The two steps
    // let the view take it up.
    void Send(const std::string& address, const std::string& origin = "https://site.test") {
        browser->page->news.emplace_back(WebMessage::Parse(address, origin));
        Step(2);
    }

    /// The real browser, and the stand-in's site, by name, as the configured one. The same stand-in by number is
    /// another site to the browser.
    void UseTheRealBrowser() {
        App().GetDevices().Set<WebViewDevice>(Platform::MakeWebKitBrowser(TUMBO_WEBVIEW_HELPER));
        standIn.emplace(SampleContent());
        byNumber = standIn->Url();
        // The scheme has a colon too, so the port is what follows the last one: port 8080 gives
        // localhost:8080, the same server under another origin.
        byName = "http://localhost:" + byNumber.substr(byNumber.rfind(':') + 1);
        Settings::Set("backend.siteUrl", Json(byName + "/site"));
    }

    /// Steps until `done`, for at most 30 s of real time, in which the real browser answers.
    void StepUntil(const std::function<bool()>& done) {
        // The pause sits in the loop's last clause, so it follows each Step. Running out of time
        // is not reported, and the caller has to check the outcome itself.
        for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
             !done() && std::chrono::steady_clock::now() < deadline;
             std::this_thread::sleep_for(std::chrono::milliseconds(10)))
            Step();
    }

    std::vector<bool> closings;
    std::optional<StandIn> standIn;
    std::string byNumber, byName;
};

TEST_F(SignInPage, TakesATokenOnlyFromTheSite) {
    VTWebview view("https://site.test/web/login/", [this](bool loggedIn) { closings.push_back(loggedIn); });
    Step(2);
    const std::string token = GoodToken();
    // An origin is the scheme and the host, without the /web path of the configured address, so
    // the same host over http is another site. The third message has the right origin and fails on
    // its token.
    Send("tumbo://auth/ok?token=" + token, "https://elsewhere.test");
    Send("tumbo://auth/ok?token=" + token, "http://site.test");
    Send("tumbo://auth/ok?token=rubbish");
    EXPECT_EQ(VTSettings::vtAuthToken(), std::nullopt);

    Send("tumbo://auth/ok?token=" + token);
    EXPECT_EQ(VTSettings::vtAuthToken(), token);
    // Neither the accepted token nor an error closes the view. The close message does, and the
    // callback then reports a login.
    Send("tumbo://auth/error");
    EXPECT_TRUE(view.IsShowing());
    Send("tumbo://auth/close?token=" + token);
    EXPECT_FALSE(view.IsShowing() || browser->page);
    EXPECT_THAT(closings, ElementsAre(true));
    EXPECT_FALSE(Logged(token));
    EXPECT_TRUE(Logged("another site ignored"));
}

TEST_F(SignInPage, ClosesWithoutASignInAndWhenTheBrowserDies) {
    {
        VTWebview view("https://site.test/web/login/", [this](bool loggedIn) { closings.push_back(loggedIn); });
        Step(2);
        Send("tumbo://auth/close");
    }
    // The first view is destroyed before this one opens. The single entry in closings for each
    // view also shows that destroying a closed view adds no second report.
    VTWebview dying("https://site.test/web/login/", [this](bool loggedIn) { closings.push_back(loggedIn); });
    Step(2);
    browser->page->news.emplace_back(WebPage::Lost{});
    Step(2);
    EXPECT_FALSE(dying.IsShowing());
    EXPECT_THAT(closings, ElementsAre(false, false));
}

#if TUMBO_DEVELOPMENT
/// The wizard's panels, against the fake service, which only development builds have.
class Wizard : public ServicesFixture {
protected:
    Wizard() {
        // Set before the backend adapter starts, so that the fake service is the one to answer.
        Settings::Set("identity.fake.use", Json(true));
        RegisterAccount();
        LoadPanels();
        BackendAdapter::Instance()->Initialize({});
        const auto setup = std::make_shared<UI_SignupWizard::UI_SignupWizardSetup>();
        setup->LoginWithFacebook = false;
        setup->onCloseCallback = [this] { ++closings; };
        CanvasController::OpenPanel(Panels::Menu::SignUpFlow, setup);
        RunFor(1);
        wizard = CanvasController::GetPanel<UI_SignupWizard>();
    }

    void Tap(const Object& element) {
        hand.Tap(element);
        RunFor(0.5F);
    }
    void Tap(const Component& control) { Tap(control.GetObject()); }
    void Fill(TextField& field, const std::string& text) {
        field.SetText(text);
        RunFor(0.1F);
    }

    Ref<UI_SignupWizard> wizard;
    int closings = 0;
};

TEST_F(Wizard, AForgottenPasswordIsAskedForOnItsTwoPages) {
    auto& email = *wizard->emailPanel;
    Fill(*email.emailInput, Settings::Text("identity.fake.email"));
    Tap(*email.acceptTerms);
    Tap(*email.submitButton);
    // The fake service has an account for this address, so the wizard asks for the password and
    // not for a code. The rest of the test builds on that step, hence the ASSERT.
    ASSERT_EQ(wizard->CurrentStep(), wizard->enterPasswordPanel.Get());

    wizard->Controller().ForgotPassword();
    RunFor(0.5F);
    auto& forgot = *wizard->forgotPasswordPanel;
    EXPECT_TRUE(forgot.firstPage->IsActiveInHierarchy() && !forgot.secondPage->IsActiveInHierarchy());
    // "ann@" has no domain, so the warning shows and the button cannot be pressed until the full
    // address is filled in.
    Fill(*forgot.emailInput, "ann@");
    EXPECT_TRUE(forgot.emailValidationText->IsActiveInHierarchy());
    EXPECT_FALSE(forgot.submitButtonFirst->IsInteractable());
    Fill(*forgot.emailInput, "ann@example.com");
    Tap(*forgot.submitButtonFirst);
    EXPECT_TRUE(forgot.secondPage->IsActiveInHierarchy() && !forgot.firstPage->IsActiveInHierarchy());
    Tap(*forgot.nextButtonSecond);
    EXPECT_EQ(wizard->CurrentStep(), wizard->enterPasswordPanel.Get());

    // Hidden, the step hears its buttons no more.
    forgot.nextButtonSecond->onClick();
    EXPECT_EQ(wizard->Controller().CurrentFlowState(), SignupFlowState::EnterPassword);
    Fill(*wizard->enterPasswordPanel->passwordInput, Settings::Text("identity.fake.password"));
    Tap(*wizard->enterPasswordPanel->submitButton);
    // Controller() without the wizard in front of it answers for the open panels, not for the
    // state of the sign-up.
    EXPECT_FALSE(Controller().IsOpen(Panels::Menu::SignUpFlow));
    EXPECT_EQ(closings, 1);
}

#endif

/// With the real browser, the stand-in's page signs the player in only when it comes from the configured site.
TEST_F(SignInPage, TheRealBrowserSignsInFromTheSiteAlone) {
    if (RanInOwnXServer("DISPLAY"))
        return;
    UseTheRealBrowser();
    {
        VTWebview elsewhere(byNumber + "/site/message?path=auth/ok",
                            [this](bool loggedIn) { closings.push_back(loggedIn); });
        // The absence of a token cannot be waited for. The log line marks the moment when the
        // message has arrived and been refused, and only then does the check for a token mean
        // something.
        StepUntil([this] { return Logged("another site ignored"); });
        EXPECT_TRUE(Logged("another site ignored"));
        EXPECT_EQ(VTSettings::vtAuthToken(), std::nullopt);
    }
    // By name, the same server is the configured site, so the same kind of message now brings a
    // good token.
    VTWebview site(byName + "/site/message?path=auth/ok", [this](bool loggedIn) { closings.push_back(loggedIn); });
    StepUntil([] { return VTSettings::vtAuthToken().has_value(); });
    EXPECT_TRUE(VTToken::isGoodToken(VTSettings::vtAuthToken()));
}

TEST_F(SignInPage, TheRealBrowserTakesNoSignInFromAFrameOfAnotherSiteInsideTheSitesPage) {
    if (RanInOwnXServer("DISPLAY"))
        return;
    UseTheRealBrowser();
    // The frame asks first; the site's own page closes once the frame has spoken.
    VTWebview site(byName + "/site/framed?path=auth/close", [this](bool loggedIn) { closings.push_back(loggedIn); });
    StepUntil([this] { return !closings.empty(); });
    EXPECT_TRUE(Logged("another site ignored"));
    EXPECT_EQ(VTSettings::vtAuthToken(), std::nullopt);
    // The single false comes from the site's own page, which closed the view with nobody signed
    // in.
    EXPECT_EQ(closings, std::vector<bool>{false});
}

} // namespace
} // namespace Tumbo::Testing
