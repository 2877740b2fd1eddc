/*
 * Runs signing up and in as a state machine: a reply from the identity service either sets the
 * next state or reports a failure and leaves the state alone. A new address goes through Email,
 * EnterAuthenticationCode, CreatePassword and SignupDone, and perhaps Profile, to Close; a known
 * one goes from Email through EnterPassword to Close. Apart from the social sign-in, a request to
 * the service checks the current state first. Whoever shows the flow follows it through the two
 * callbacks given at construction.
 */
#include "account/SignupController.h"

#include "engine/core/Log.h"
#include "state/BackendAdapter.h"

namespace Tumbo {

using enum SignupFlowState;
using Backend::SigninOrCreateResults;

// onFlowStateUpdated may be empty, since SetState tests it; onError is called without a test, so
// it has to hold a function.
SignupController::SignupController(std::function<void(FlowState)> onFlowStateUpdated,
                                   std::function<void(ErrorCode)> onError, Backend::IIdentity& model)
    : model(&model), OnFlowStateUpdated(std::move(onFlowStateUpdated)), OnError(std::move(onError)) {}

// The state is stored before the listener runs, so a listener that reads CurrentFlowState or makes
// the next request already works in the new state.
void SignupController::SetState(FlowState state) {
    currentFlowState = state;
    if (OnFlowStateUpdated)
        OnFlowStateUpdated(state);
}

void SignupController::Require(bool inState, const char* message) const {
    if (!inState)
        throw std::logic_error(message);
}

// Takes no account of the current state, because the back buttons of the code and password steps
// use it to return to Email.
void SignupController::Begin(bool attemptFBLogin) {
    SetState(attemptFBLogin ? Facebook : Email);
}

void SignupController::SigninOrCreateUser(const std::string& email) {
    Require(currentFlowState == Email, "We are not in the EnterEmail state right now.");
    model->SigninOrCreateUser(email, Later([this](SigninOrCreateResults result) {
                                  switch (result) {
                                  case SigninOrCreateResults::EnterPassword: return SetState(EnterPassword);
                                  case SigninOrCreateResults::SignUp: return SetState(EnterAuthenticationCode);
                                  case SigninOrCreateResults::Error: return OnError(ErrorCode::EmailNotValid);
                                  }
                              }));
}

void SignupController::SetAuthenticationCode(const std::string& code) {
    Require(currentFlowState == EnterAuthenticationCode, "We are not in the Authenticode state right now.");
    model->VerifyCode(code, Later([this](bool success) {
                          if (success)
                              SetState(CreatePassword);
                          else
                              OnError(ErrorCode::AuthenticationCodeIsWrong);
                      }));
}

void SignupController::SetPassword(const std::string& password) {
    Require(currentFlowState == CreatePassword || currentFlowState == EnterPassword,
            "We are not in the Password state right now.");
    // Noted when the request is made, because the state may have moved on by the time that the
    // reply is handled.
    const bool isSignup = currentFlowState == CreatePassword;
    const auto onReply = Later([this, isSignup](bool success) {
        if (!success)
            return OnError(ErrorCode::WrongPassword);
        // Comes before SetState, so that a listener told of SignupDone or Close runs after
        // Authenticate has been called.
        BackendAdapter::Instance()->Authenticate(isSignup);
        SetState(isSignup ? SignupDone : Close);
    });
    if (isSignup)
        model->SetPassword(password, onReply);
    else
        model->Login(password, onReply);
}

void SignupController::ForgotPassword() {
    Require(currentFlowState == EnterPassword, "We are not in Enter Password state right now - how did you get here?");
    // The qualifier is needed: inside this class the bare name means this method, not the state.
    SetState(FlowState::ForgotPassword);
}

void SignupController::SubmitEmailForgottenPassword(const std::string& email) {
    Require(currentFlowState == FlowState::ForgotPassword, "We are not in the ForgotPassword state right now.");
    model->RecoverPassword(email, Later([this](bool success) {
                               if (success)
                                   SetState(ForgotPasswordSubmitted);
                               else
                                   OnError(ErrorCode::RecoverPasswordRequestFailed);
                           }));
}

void SignupController::BackToPasswordPanel() {
    Require(currentFlowState == FlowState::ForgotPassword || currentFlowState == ForgotPasswordSubmitted,
            "We are not in Forgot Password state right now - how did you get here? ");
    SetState(EnterPassword);
}

void SignupController::SetUserProfile(const Backend::UserProfile& profile) {
    Require(currentFlowState == Profile, "We are not in the Profile state right now.");
    // The reply carries no result, so the flow closes whenever it comes.
    model->SetProfileData(profile, Later([this] { SetState(Close); }));
}

void SignupController::GoToMyAccount() {
    Require(currentFlowState == SignupDone, "We are not in the Done state right now.");
    SetState(Profile);
}

void SignupController::BackToGame() {
    Require(currentFlowState == SignupDone, "We are not in the Done state right now.");
    SetState(Close);
}

// May be asked in any state. A failure is only logged: OnError is not called and the state stays,
// so the player can try again from the same step.
void SignupController::ConnectwithFacebook() {
    model->ConnectWithFacebook(Later([this](bool success, bool newUser, const std::string& error) {
        if (success)
            SetState(newUser ? SignupDone : Close);
        else
            Log::Info("Social sign-in failed: {}", error);
    }));
}

} // namespace Tumbo
