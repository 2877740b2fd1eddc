#pragma once

#include "backend/identity/IIdentity.h"
#include "engine/core/Ref.h"
#include "services/analytics/SDKMessenger.h"

#include <functional>
#include <stdexcept>

namespace Tumbo {

/// Where the player is in signing up or in, and what may be asked of the identity service there. A request in the
/// wrong state is refused with `std::logic_error` and changes nothing; a reply moves the state whenever it comes.
class SignupController : public Trackable {
public:
    using FlowState = SignupFlowState;

    enum class ErrorCode {
        EmailNotValid,
        WrongPassword,
        AuthenticationCodeIsWrong,
        DateIsWrongFormat,
        RecoverPasswordRequestFailed
    };

    /// `model` must outlive the controller; its late replies are dropped once the controller has gone.
    SignupController(std::function<void(FlowState)> onFlowStateUpdated, std::function<void(ErrorCode)> onError,
                     Backend::IIdentity& model);

    FlowState CurrentFlowState() const { return currentFlowState; }

    void Begin(bool attemptFBLogin);
    void SigninOrCreateUser(const std::string& email);
    void SetAuthenticationCode(const std::string& code);
    /// Sets a new account's password, or logs in to an existing one.
    void SetPassword(const std::string& password);
    void ForgotPassword();
    void SubmitEmailForgottenPassword(const std::string& email);
    void BackToPasswordPanel();
    void SetUserProfile(const Backend::UserProfile& profile);
    void GoToMyAccount();
    void BackToGame();
    void DoProfileLater() { SetState(FlowState::Close); }
    void SkipValidation() { SetState(FlowState::Close); }
    void ConnectwithFacebook();

private:
    /// Also when the state stays the same.
    void SetState(FlowState state);
    void Require(bool inState, const char* message) const;
    template <class Callback>
    auto Later(Callback callback) {
        return WhileAlive(this, std::move(callback));
    }

    Backend::IIdentity* model;
    FlowState currentFlowState = FlowState::Email;
    std::function<void(FlowState)> OnFlowStateUpdated;
    std::function<void(ErrorCode)> OnError;
};

constexpr auto EnumMembers(SignupController::ErrorCode) {
    using enum SignupController::ErrorCode;
    return NamedMembers<EmailNotValid, WrongPassword, AuthenticationCodeIsWrong, DateIsWrongFormat,
                        RecoverPasswordRequestFailed>();
}

} // namespace Tumbo
