#pragma once

#include "backend/identity/IIdentity.h"
#include "engine/core/Component.h"
#include "engine/io/Settings.h"

namespace Tumbo::Backend {

/// An identity service with one account, for trying the sign-up wizard without a network. It answers at once, stores no
/// token, and outside a development build destroys its object as soon as it is created.
class IdentityTestFacade : public Component, public IIdentity {
public:
    std::string existingUserName = Settings::Text("identity.fake.email");
    std::string existingUserPassword = Settings::Text("identity.fake.password");
    bool returnErorOnSignin = false;
    std::string desiredAuthCode = Settings::Text("identity.fake.code");
    bool succeedWhenSettingPassword = true;
    bool succeedWhenRecoveringPassword = true;
    bool succeedConnectingFacebook = true;

    void SigninOrCreateUser(const std::string& email, std::function<void(SigninOrCreateResults)> callback) override;
    void SetPassword(const std::string&, Done callback) override { callback(succeedWhenSettingPassword); }
    void RecoverPassword(const std::string&, Done callback) override { callback(succeedWhenRecoveringPassword); }
    void Login(const std::string& password, Done callback) override { callback(password == existingUserPassword); }
    void SetProfileData(const UserProfile&, std::function<void()> callback) override { callback(); }
    void VerifyCode(const std::string& code, Done callback) override { callback(code == desiredAuthCode); }
    void ConnectWithFacebook(ConnectedToFacebook callback) override {
        callback(succeedConnectingFacebook, succeedConnectingFacebook, "");
    }

protected:
    void OnCreate() override;
};

} // namespace Tumbo::Backend
