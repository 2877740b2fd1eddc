/*
 * Turns the steps of signing up and signing in into HTTP requests to the identity service. A
 * public operation starts a routine that builds its address from an Endpoint and its body as JSON,
 * and the requests all pass through Exchange. Replies that bring a token go through
 * TestAndStoreToken, and later requests read that token back from VTSettings. SigninOrCreateUser
 * has to come before Login and VerifyCode, which read the address that it stores under
 * kSignupEmailKey.
 */
#include "backend/identity/VTIdentityBackend.h"

#include "backend/JsonTree.h"
#include "backend/VTSettings.h"
#include "backend/VTStorage.h"
#include "backend/VTToken.h"
#include "backend/identity/SocialLogin.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Text.h"
#include "engine/io/Http.h"

namespace Tumbo::Backend {
namespace {

// One address of the service: the name of the setting that holds the base URL, and a path with
// numbered placeholders.
struct Endpoint {
    const char* baseSetting;
    const char* path;

    /// The values fill the path's placeholders, percent-encoded.
    template <class... Values>
    std::string Url(const Values&... values) const {
        // Escaping keeps a value inside its place: an address with "&" in it would otherwise begin
        // a new query parameter in URL_CONFIRM.
        return VTSettings::BaseURL(baseSetting) + Format(path, Http::Escape(values)...);
    }
};

constexpr Endpoint URL_USEREXISTS{"identity.usersUrl", "/email"};
constexpr Endpoint URL_REGISTER{"identity.applicantsUrl", "/registration"};
constexpr Endpoint URL_CONFIRM{"identity.applicantsUrl", "/confirm?code={0}&email={1}"};
constexpr Endpoint URL_LOGIN{"identity.authUrl", "/login"};
constexpr Endpoint URL_RECOVER{"identity.authUrl", "/password/recovery"};
constexpr Endpoint URL_USERINFO{"identity.usersUrl", "/users/{0}"};
constexpr Endpoint URL_FB{"identity.socialLoginUrl", "/app/auth?access_token={0}"};

/// Long enough for a service that sends an e-mail first, and short enough that the player is still there.
constexpr float kTimeoutSeconds = 20;
// HTTP's Conflict. The users endpoint answers with it when the address already has an account, so
// the sign-in flow takes it as a result and not as an error.
constexpr long kStatusAddressTaken = 409;
// Exchange writes this mark before a reply's body and WithoutBody cuts at it, so both must use the
// same text.
constexpr char kBodyIntro[] = ". Data: ";

std::string StoredToken() {
    return VTSettings::vtAuthToken().value_or("");
}

// "ERROR: HTTP=500. Data: {...}" becomes "ERROR: HTTP=500". Without the mark, find gives npos and
// substr keeps the whole text.
std::string WithoutBody(const std::string& errorText) {
    return errorText.substr(0, errorText.find(kBodyIntro));
}

Routine Exchange(HttpRequest request, std::string token, VTIdentityBackend::HTTPCallback callback) {
    // Read now, because the request is moved away before the reply is handled.
    const bool isGet = request.method == "GET";
    request.timeoutSeconds = kTimeoutSeconds;
    if (!token.empty())
        request.headers.emplace_back("Authorization", "Bearer " + token);

    auto call = Http::Send(std::move(request));
    co_yield call;

    const HttpResponse& response = call.Response();
    if (response.IsNetworkError()) {
        Log::Error("{} error: {}", isGet ? "HTTPGetCo" : "HTTPPostCo", response.error);
        callback(false, response.status, "ERROR: " + response.error);
    } else if (!response.IsOk()) {
        // Only requests other than GET carry the body in their error text. Whoever logs that text
        // has to pass it through WithoutBody first.
        const std::string body = isGet ? std::string() : kBodyIntro + response.body;
        callback(false, response.status, fmt::format("ERROR: HTTP={}{}", response.status, body));
    } else {
        callback(true, response.status, response.body);
    }
}

} // namespace

Routine VTIdentityBackend::HTTPPutCo(std::string url, std::string json, HTTPCallback callback, std::string method,
                                     std::string token) {
    return Exchange({.method = method.empty() ? "PUT" : std::move(method),
                     .url = std::move(url),
                     .headers = {{"Content-Type", "application/json"}},
                     .body = std::move(json)},
                    std::move(token), std::move(callback));
}

Routine VTIdentityBackend::HTTPGetCo(std::string url, HTTPCallback callback, std::string token) {
    return Exchange({.url = std::move(url)}, std::move(token), std::move(callback));
}

std::string VTIdentityBackend::GetTokenUserId() {
    return VTToken::decodeTokenData(StoredToken()).id.value_or("");
}

// Returns false and leaves the stored token as it was when the reply is no JSON, has no "JWT" or
// has one that fails the check.
bool VTIdentityBackend::TestAndStoreToken(const std::string& reply) {
    const Json record = ParseJson(reply).value_or(Json());
    const Json* token = FindMember(record, "JWT");
    if (!token || !VTToken::isGoodToken(AsText(*token)))
        return false;
    // Stored before the log line, since GetTokenUserId decodes whatever token is stored at that
    // moment.
    VTSettings::vtAuthToken(AsText(*token));
    Log::Info("UserID {}", GetTokenUserId());
    return true;
}

void VTIdentityBackend::SigninOrCreateUser(const std::string& email,
                                           std::function<void(SigninOrCreateResults)> callback) {
    StartRoutine(SigninOrCreateUserCo(email, std::move(callback)));
}

// Takes its arguments by value: this is a coroutine, and its frame outlives the call that started
// it.
Routine VTIdentityBackend::SigninOrCreateUserCo(std::string email,
                                                std::function<void(SigninOrCreateResults)> callback) {
    using enum SigninOrCreateResults;
    const std::string body = ToText(Json{{"email", email}});
    bool succeeded = false;
    long status = 0;
    // Serves both requests. It writes to locals of this coroutine, which stay in place while it
    // waits, so the second reply overwrites the first one's result.
    const HTTPCallback keepReply = [&](bool success, long responseCode, const std::string&) {
        succeeded = success;
        status = responseCode;
    };

    auto check = StartRoutine(HTTPPutCo(URL_USEREXISTS.Url(), body, keepReply));
    co_yield check;
    // Kept whatever the reply was, and before any callback, because the password step and the code
    // step both need it.
    VTStorage::SetString(kSignupEmailKey, email);
    // A success means that the address is free, and the flow goes on to register it. A 409 leads
    // to the password page, and any other failure is an Error.
    if (!succeeded) {
        callback(status == kStatusAddressTaken ? EnterPassword : Error);
        co_return;
    }

    auto registration = StartRoutine(HTTPPutCo(URL_REGISTER.Url(), body, keepReply, "POST"));
    co_yield registration;
    callback(succeeded ? SignUp : Error);
}

void VTIdentityBackend::Login(const std::string& password, Done callback) {
    StartRoutine(LoginCo(password, std::move(callback)));
}

// Not a coroutine itself: the password is copied into the body before the function returns, so the
// reference need not last until the reply.
Routine VTIdentityBackend::LoginCo(const std::string& password, Done callback) {
    const Json body = {{"email", VTStorage::GetString(kSignupEmailKey)}, {"password", password}};
    const auto onReply = [callback](bool success, long status, const std::string& data) {
        if (!success)
            Log::Error("LoginCo: {} {}", status, WithoutBody(data));
        // A successful status is not enough; the login counts only once a good token has been
        // stored.
        callback(success && TestAndStoreToken(data));
    };
    return HTTPPutCo(URL_LOGIN.Url(), ToText(body), onReply, "POST");
}

void VTIdentityBackend::RecoverPassword(const std::string& email, Done callback) {
    StartRoutine(RecoverPasswordCo(email, std::move(callback)));
}

// The empty method makes this a PUT. With no token stored, Exchange sends it without an
// Authorization header.
Routine VTIdentityBackend::RecoverPasswordCo(const std::string& email, Done callback) {
    const auto onReply = [callback](bool success, long status, const std::string& data) {
        if (!success)
            Log::Error("Recover password: {} {}", status, WithoutBody(data));
        callback(success);
    };
    return HTTPPutCo(URL_RECOVER.Url(), ToText(Json{{"email", email}}), onReply, "", StoredToken());
}

void VTIdentityBackend::VerifyCode(const std::string& code, Done callback) {
    StartRoutine(VerifyCodeCo(code, std::move(callback)));
}

// The applicant has no password yet, so the code and the stored address identify them, and the
// reply brings the token.
Routine VTIdentityBackend::VerifyCodeCo(const std::string& code, Done callback) {
    const auto onReply = [callback](bool success, long, const std::string& data) {
        callback(success && TestAndStoreToken(data));
    };
    return HTTPGetCo(URL_CONFIRM.Url(code, VTStorage::GetString(kSignupEmailKey)), onReply);
}

void VTIdentityBackend::SetPassword(const std::string& password, Done callback) {
    StartRoutine(SetPasswordCo(password, std::move(callback)));
}

// The user ID in the address and the bearer token both come from the stored token, so one must
// have been stored by an earlier step.
Routine VTIdentityBackend::SetPasswordCo(const std::string& password, Done callback) {
    const auto onReply = [callback](bool success, long, const std::string&) { callback(success); };
    return HTTPPutCo(URL_USERINFO.Url(GetTokenUserId()), ToText(Json{{"password", password}}), onReply, "",
                     StoredToken());
}

void VTIdentityBackend::SetProfileData(const UserProfile& profile, std::function<void()> callback) {
    const Json body = {{"Name", profile.Name},       {"Birthday", profile.Birthday},
                       {"Gender", profile.Gender},   {"Phone_Number", profile.Phone_Number},
                       {"Country", profile.Country}, {"Zip", profile.Zip}};
    Log::Info("Data: (the profile is not logged)");

    // The callback closes the wizard, which would end a request of this component's before it was sent.
    Object& courier = Object::Create("ProfileUpload");
    courier.KeepAcrossScenes();
    // The reference holds because the courier runs this request and is destroyed only here, after
    // success and failure alike.
    const auto onReply = [&courier](bool success, long status, const std::string& data) {
        if (!success)
            Log::Error("Response: {}. Data: {}", status, WithoutBody(data));
        courier.Destroy();
    };
    courier.Add<Component>().StartRoutine(
        HTTPPutCo(URL_USERINFO.Url(GetTokenUserId()), ToText(body), onReply, "", StoredToken()));
    callback();
}

void VTIdentityBackend::ConnectWithFacebook(ConnectedToFacebook callback) {
    Log::Info("connect with fb");
    const auto onLogin = [this, callback](const std::optional<std::string>& accessToken) {
        if (accessToken)
            ExchangeSocialToken(*accessToken, callback);
        else
            callback(false, false, "");
    };
    // The network's library may answer late, and onLogin uses this component, hence the WhileAlive
    // around it.
    SocialLogin::Current().LogInWithReadPermissions({"public_profile", "email"}, WhileAlive(this, onLogin));
}

void VTIdentityBackend::ExchangeSocialToken(const std::string& accessToken, const ConnectedToFacebook& callback) {
    Log::Info("fb login ok");
    StartRoutine(HTTPGetCo(URL_FB.Url(accessToken), [callback](bool success, long, const std::string& data) {
        if (!success)
            return callback(false, false, "");
        Log::Info("httpgetCo ok");
        const Json reply = ParseJson(data).value_or(Json());
        const Json* signup = FindMember(reply, "signup");
        Log::Info("testing token");
        // "signup" is checked before the token, so a reply without a plain value there stores
        // nothing.
        if (!signup || signup->is_structured() || !TestAndStoreToken(data))
            return callback(false, false, "");
        Log::Info("token good");
        const bool isNewUser = AsBool(*signup);
        callback(true, isNewUser, "");
        (*socialSignInSucceeded)(isNewUser);
    }));
}

} // namespace Tumbo::Backend
