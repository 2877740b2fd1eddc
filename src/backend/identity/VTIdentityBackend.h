#pragma once

#include "backend/identity/IIdentity.h"
#include "engine/core/Component.h"
#include "engine/core/PerRun.h"

namespace Tumbo::Backend {

/// The client of the identity service, where the accounts live. A sign-in ends with a good access token in VTSettings.
/// The sign-up wizard owns it; requests end with its object, except for the profile's, which outlives the wizard.
///
/// Nothing that the player typed, no token and no reply's body goes into the log: a reply may quote its request.
class VTIdentityBackend : public Component, public IIdentity {
public:
    /// After a failure, `data` is an error text.
    using HTTPCallback = std::function<void(bool success, long responseCode, const std::string& data)>;

    /// Raised after a social sign-in, with whether it made a new account. The backend adapter completes the login.
    static inline PerRun<Event<bool>> socialSignInSucceeded;

    void SigninOrCreateUser(const std::string& email, std::function<void(SigninOrCreateResults)> callback) override;
    void SetPassword(const std::string& password, Done callback) override;
    void RecoverPassword(const std::string& email, Done callback) override;
    void Login(const std::string& password, Done callback) override;
    void SetProfileData(const UserProfile& profile, std::function<void()> callback) override;
    void VerifyCode(const std::string& code, Done callback) override;
    void ConnectWithFacebook(ConnectedToFacebook callback) override;

    /// A PUT, unless `method` names another.
    static Routine HTTPPutCo(std::string url, std::string json, HTTPCallback callback, std::string method = {},
                             std::string token = {});
    static Routine HTTPGetCo(std::string url, HTTPCallback callback, std::string token = {});

    /// Empty without a token that names one.
    static std::string GetTokenUserId();
    /// Stores the reply's "JWT" as the access token if it is a good one.
    static bool TestAndStoreToken(const std::string& reply);

private:
    Routine SigninOrCreateUserCo(std::string email, std::function<void(SigninOrCreateResults)> callback);
    static Routine LoginCo(const std::string& password, Done callback);
    static Routine RecoverPasswordCo(const std::string& email, Done callback);
    static Routine SetPasswordCo(const std::string& password, Done callback);
    static Routine VerifyCodeCo(const std::string& code, Done callback);
    void ExchangeSocialToken(const std::string& accessToken, const ConnectedToFacebook& callback);
};

} // namespace Tumbo::Backend
