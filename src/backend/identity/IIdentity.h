#pragma once

#include <functional>
#include <string>

namespace Tumbo::Backend {

/// The key under which the e-mail check stores the address that the login and the confirmation then use.
inline constexpr char kSignupEmailKey[] = "VTSignup.email";

enum class SigninOrCreateResults {
    EnterPassword, ///< The address belongs to an account.
    SignUp,        ///< A new applicant was registered, and a code is on its way.
    Error,
};

using ConnectedToFacebook = std::function<void(bool success, bool newUser, const std::string& error)>;

struct UserProfile {
    std::string Name;
    std::string Birthday; ///< yyyy-MM-dd
    int Gender = 0;       ///< The index chosen in the list.
    std::string Phone_Number;
    std::string Country;
    std::string Zip;
};

/// The account operations that the sign-up flow needs. Each reports once through its callback.
class IIdentity {
public:
    using Done = std::function<void(bool success)>;

    virtual void SigninOrCreateUser(const std::string& email, std::function<void(SigninOrCreateResults)> callback) = 0;
    virtual void SetPassword(const std::string& password, Done callback) = 0;
    virtual void RecoverPassword(const std::string& email, Done callback) = 0;
    virtual void Login(const std::string& password, Done callback) = 0;
    /// Calls back at once, without waiting for the reply.
    virtual void SetProfileData(const UserProfile& profile, std::function<void()> callback) = 0;
    virtual void VerifyCode(const std::string& code, Done callback) = 0;
    virtual void ConnectWithFacebook(ConnectedToFacebook callback) = 0;

protected:
    ~IIdentity() = default;
};

} // namespace Tumbo::Backend
