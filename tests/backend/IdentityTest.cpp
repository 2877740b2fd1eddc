#include "backend/BackendFixture.h"
#include "backend/identity/IdentityTestFacade.h"
#include "backend/identity/SocialLogin.h"
#include "backend/identity/VTIdentityBackend.h"
#include "support/standin/Credentials.h"

namespace Tumbo::Testing {
namespace {

using enum SigninOrCreateResults;

constexpr char kAddress[] = "ann+tea@example.com";
// The quote must be escaped inside a JSON string, so a body pasted together without escaping would
// break on this password.
constexpr char kPassword[] = "cr\"umpet";

struct FakeSocialLogin : SocialLogin {
    void LogInWithReadPermissions(const std::vector<std::string>&, Callback callback) override { callback("so&cial"); }
};

class Identity : public OnlineFixture {
protected:
    void SetUp() override {
        StartClient();
        identity = &Spawn<VTIdentityBackend>();
    }

    void TearDown() override {
        // Fragments rather than whole values, so that an escaped form is caught too: "umpet"
        // starts after the quote that JSON escapes, and "cial" after the ampersand that a URL
        // turns into %26. "eyJ" is how the Base64 of a JSON object that opens with {" begins, and
        // so finds a token.
        for (const char* secret : {"example.com", "umpet", "2468", "cial", "Ann Smith", "eyJ"})
            EXPECT_FALSE(Logged(secret)) << secret;
        OnlineFixture::TearDown();
    }

    // Result is deduced from the operation's callback, so one helper serves both the yes-or-no
    // operations and SigninOrCreateUser.
    template <class Result>
    Result Ask(void (IIdentity::*operation)(const std::string&, std::function<void(Result)>), const std::string& text) {
        std::optional<Result> result;
        (identity->*operation)(text, [&result](Result reported) { result = reported; });
        RunUntil([&result] { return result.has_value(); });
        // Throws if the wait ended without an answer, so an operation that never calls back fails
        // the test.
        return result.value();
    }

    /// Success, and whether the user is new.
    std::pair<bool, bool> ConnectSocially() {
        std::optional<std::pair<bool, bool>> result;
        identity->ConnectWithFacebook([&](bool success, bool isNew, const std::string&) { result = {success, isNew}; });
        RunUntil([&result] { return result.has_value(); });
        return result.value();
    }

    IIdentity* identity = nullptr;
};

TEST_F(Identity, SignUpThenLogIn) {
    EXPECT_EQ(Ask(&IIdentity::SigninOrCreateUser, kAddress), SignUp);
    // Left unescaped in a query, this would read as the right code and a second parameter, and be
    // accepted.
    EXPECT_FALSE(Ask(&IIdentity::VerifyCode, "2468&x=1"));
    EXPECT_FALSE(VTSettings::IsLoggedIn());
    EXPECT_TRUE(Ask(&IIdentity::VerifyCode, "2468"));
    EXPECT_TRUE(Ask(&IIdentity::SetPassword, kPassword));

    // Signs out but leaves the account on the server, so the same address now asks for a password.
    VTSettings::vtAuthToken(std::nullopt);
    EXPECT_EQ(Ask(&IIdentity::SigninOrCreateUser, kAddress), EnterPassword);
    // Still the one from the first call: a known address must not be registered again.
    EXPECT_EQ(standIn->Requests("/identity/applicants/registration").size(), 1u);
    EXPECT_FALSE(Ask(&IIdentity::Login, "crumpets"));
    EXPECT_TRUE(Logged("LoginCo: 401 ERROR: HTTP=401"));
    EXPECT_TRUE(Ask(&IIdentity::RecoverPassword, kAddress));
    EXPECT_FALSE(Ask(&IIdentity::RecoverPassword, "bob@example.com"));
    // Succeeds for the first address, so the failed recovery for the other one has not taken its
    // place.
    EXPECT_TRUE(Ask(&IIdentity::Login, kPassword));
    EXPECT_EQ(VTIdentityBackend::GetTokenUserId(), standIn->Player(kAddress)["playerID"]);
}

TEST_F(Identity, TheProfileIsDeliveredThoughTheWizardClosesAtOnce) {
    // The slash in the id must arrive as %2F, or the id would add a step to the request's path.
    VTSettings::vtAuthToken(MakeJwt(Object("'id':'../7','role':'','iat':0,'exp':0"), "key"));
    // A second component, because the callback destroys it; the request has to reach the server
    // and its reply be logged without it.
    auto& component = Spawn<VTIdentityBackend>();
    component.SetProfileData({.Name = "Ann Smith", .Birthday = "1990-01-02", .Gender = 1},
                             [&component] { component.GetObject().DestroyNow(); });
    EXPECT_TRUE(RunUntil([this] { return Logged("Response: 401. Data: ERROR: HTTP=401"); }));

    const RecordedRequest request = standIn->Requests("/identity").at(0);
    EXPECT_EQ(request.method + " " + request.target, "PUT /identity/users/users/..%2F7");
    EXPECT_EQ(request.body,
              R"({"Name":"Ann Smith","Birthday":"1990-01-02","Gender":1,"Phone_Number":"","Country":"","Zip":""})");
}

TEST_F(Identity, AFailingServiceOrAnUnusableReplyIsAFailure) {
    // An unknown address needs both services: in the second round the users service answers and
    // the applicants service fails.
    for (const char* path : {"/identity/users", "/identity/applicants"}) {
        standIn->AddFault({.path = path, .times = 1});
        EXPECT_EQ(Ask(&IIdentity::SigninOrCreateUser, kAddress), Error);
        EXPECT_EQ(VTStorage::GetString(kSignupEmailKey), kAddress);
    }

    VTSettings::vtAuthToken("earlier");
    // A well-formed token with an exp in 2033 but an iat in 1970; a login that returns it must
    // still fail.
    const Json stale = {{"JWT", MakeJwt(Object("'id':'7','role':'','iat':0,'exp':2e9"), "key")}};
    for (const std::string& body : {std::string("<html>"), std::string("{}"), stale.dump()}) {
        standIn->AddFault({.kind = Fault::Kind::Rubbish, .body = body, .times = 1});
        EXPECT_FALSE(Ask(&IIdentity::Login, kPassword));
    }
    // A failed login leaves the token that was there before.
    EXPECT_EQ(VTSettings::vtAuthToken(), "earlier");

    Settings::Set("identity.usersUrl", "");
    EXPECT_EQ(Ask(&IIdentity::SigninOrCreateUser, kAddress), Error);
}

TEST_F(Identity, ASocialSignInTellsTheAdapterWhetherTheAccountIsNew) {
    std::vector<bool> signUps;
    VTIdentityBackend::socialSignInSucceeded->Add([&signUps](bool isNew) { signUps.push_back(isNew); });
    EXPECT_EQ(ConnectSocially(), std::pair(false, false));
    EXPECT_THAT(standIn->Requests("/identity"), testing::IsEmpty());

    // Set after the component was spawned and used once, so the device has to be looked up at each
    // connection.
    App().GetDevices().Set<SocialLogin>(std::make_shared<FakeSocialLogin>());
    EXPECT_EQ(ConnectSocially(), std::pair(true, true));
    EXPECT_EQ(ConnectSocially(), std::pair(true, false));
    EXPECT_THAT(standIn->Requests().back().target, testing::EndsWith("?access_token=so%26cial"));

    // A reply with nothing in it but a token does not count as a sign-in, even though the server
    // issued that token.
    standIn->AddFault({.kind = Fault::Kind::Rubbish, .body = Json{{"JWT", standIn->SignIn(kAddress)}}.dump()});
    EXPECT_EQ(ConnectSocially(), std::pair(false, false));
    // Four connections but two entries: the failures do not raise the event.
    EXPECT_THAT(signUps, testing::ElementsAre(true, false));
}

TEST_F(Identity, TheFakeKnowsOneAccountAndExistsInDevelopmentBuildsOnly) {
    Settings::Set("identity.fake", {{"email", kAddress}, {"password", kPassword}, {"code", "1111"}});
    const Ref<IdentityTestFacade> fake = Spawn<IdentityTestFacade>();
    // In any other build the reference comes back empty, and the test ends below.
    ASSERT_EQ(static_cast<bool>(fake), kDevelopmentBuild);
    if (!fake)
        return;
    identity = fake.Get();
    EXPECT_EQ(Ask(&IIdentity::SigninOrCreateUser, "bob@example.com"), SignUp);
    EXPECT_EQ(Ask(&IIdentity::SigninOrCreateUser, kAddress), EnterPassword);
    EXPECT_FALSE(Ask(&IIdentity::VerifyCode, "2468"));
    EXPECT_TRUE(Ask(&IIdentity::Login, kPassword));
    // The fake reports success without storing a token.
    EXPECT_FALSE(VTSettings::IsLoggedIn());
}

} // namespace
} // namespace Tumbo::Testing
