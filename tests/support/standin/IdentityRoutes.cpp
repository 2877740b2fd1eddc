/*
 * Plays the identity service: sign-up, sign-in, password recovery and profile changes. A sign-up
 * goes through Register, which notes the e-mail, then Confirm, which trades the code for an
 * account and a token, then UpdateUser, which sets the password under that token. Only then does
 * Login succeed and the e-mail count as taken. The handlers share the server's accounts and
 * applicants, and run while Server::Serve holds the lock.
 */
#include "support/standin/Server.h"

namespace Tumbo::Testing {
namespace {

using Request = Server::Request;
using Response = Server::Response;

// Throws if the body is no JSON or lacks the member, and Serve turns that into a 400.
std::string BodyText(const Request& request, const char* member) {
    return Json::parse(request.body).at(member);
}

/// A sign-up that was abandoned before its password may be started again.
bool IsTaken(Server& server, const std::string& email) {
    const Account* account = server.accounts.Find(email);
    return account && !account->passwordHash.empty();
}

void CheckEmail(Server& server, const Request& request, Response& response) {
    response.status = IsTaken(server, BodyText(request, "email")) ? 409 : 200;
}

void Register(Server& server, const Request& request, Response& response) {
    const std::string email = BodyText(request, "email");
    // A success only adds the e-mail to the applicants; the account comes with Confirm.
    if (email.find('@') == std::string::npos || IsTaken(server, email))
        response.status = 400;
    else
        server.applicants.insert(email);
}

void Confirm(Server& server, const Request& request, Response& response) {
    const std::string email = request.get_param_value("email");
    // The code is compared first, so a wrong one leaves the applicant in place for another try. A
    // right one removes the applicant, so confirming twice gives a 403.
    if (request.get_param_value("code") == server.options.confirmationCode && server.applicants.erase(email) > 0)
        ReplyJson(response, {{"JWT", server.accounts.IssueToken(server.accounts.FindOrCreate(email))}});
    else
        response.status = 403;
}

void Login(Server& server, const Request& request, Response& response) {
    const Account* account = server.accounts.Find(BodyText(request, "email"));
    // An account without a password cannot match, because its hash is empty and a computed one is
    // 32 bytes long.
    if (account && account->passwordHash == server.accounts.HashPassword(BodyText(request, "password")))
        ReplyJson(response, {{"JWT", server.accounts.IssueToken(*account)}});
    else
        response.status = 401;
}

void Recover(Server& server, const Request& request, Response& response) {
    response.status = IsTaken(server, BodyText(request, "email")) ? 200 : 404;
}

void UpdateUser(Server& server, const Request& request, Response& response) {
    Account* account = server.Authorize(request, response);
    if (!account)
        return;
    const Json body = Json::parse(request.body);
    // The id in the path must be that of the token's account: with the token of player-1, a
    // request for player-2 gets a 403. A body with a password changes nothing else, and any other
    // body replaces the whole profile.
    if (request.matches[1] != account->id)
        response.status = 403;
    else if (body.contains("password"))
        account->passwordHash = server.accounts.HashPassword(body.at("password"));
    else
        account->profile = body;
}

/// Every social token stands for a person of its own.
void SocialLogin(Server& server, const Request& request, Response& response) {
    const std::string socialToken = request.get_param_value("access_token");
    if (socialToken.empty()) {
        response.status = 401;
        return;
    }
    const std::string email = socialToken + "@social.example";
    // Asked before FindOrCreate, after which the account would exist in any case. The same token
    // leads to the same account again, with signup false.
    const bool isNew = !server.accounts.Find(email);
    ReplyJson(response, {{"JWT", server.accounts.IssueToken(server.accounts.FindOrCreate(email))}, {"signup", isNew}});
}

struct IdentityRoute {
    const char* method;
    const char* pattern;
    void (*handle)(Server&, const Request&, Response&);
};

constexpr IdentityRoute kRoutes[] = {
    {"PUT", "/identity/users/email", CheckEmail},
    {"PUT", "/identity/users/users/(.*)", UpdateUser},
    {"POST", "/identity/applicants/registration", Register},
    {"GET", "/identity/applicants/confirm", Confirm},
    {"POST", "/identity/auth/login", Login},
    {"PUT", "/identity/auth/password/recovery", Recover},
    {"GET", "/identity/social/app/auth", SocialLogin},
};

} // namespace

void AddIdentityRoutes(Server& server) {
    // bind_front stores copies of its arguments; std::ref makes it keep a reference to the one
    // server.
    for (const IdentityRoute& route : kRoutes)
        server.Route(route.method, route.pattern, std::bind_front(route.handle, std::ref(server)));
}

} // namespace Tumbo::Testing
