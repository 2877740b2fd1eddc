#include "support/standin/Server.h"

namespace Tumbo::Testing {
namespace {

using Request = Server::Request;
using Response = Server::Response;

void AddFault(Server& server, const Json& body, Response&) {
    static const std::map<std::string, Fault::Kind> kinds = {
        {"rubbish", Fault::Kind::Rubbish}, {"late", Fault::Kind::Late},   {"never", Fault::Kind::Never},
        {"lost", Fault::Kind::Lost},       {"twice", Fault::Kind::Twice}, {"redirect", Fault::Kind::Redirect}};
    Fault fault;
    fault.path = body.value("path", fault.path);
    fault.body = body.value("body", fault.body);
    fault.times = body.value("times", fault.times);
    fault.delay = std::chrono::milliseconds(body.value("milliseconds", fault.delay.count()));
    // A number is a status to reply with; a text picks the kind. An unknown text makes at() throw
    // before the fault is queued.
    if (const Json& answer = body.at("answer"); answer.is_number())
        fault.status = answer;
    else
        fault.kind = kinds.at(answer);
    // Serve appends the request's target to this body: with "/x" in "to", a request for
    // /api/player is sent to /x/api/player.
    if (fault.kind == Fault::Kind::Redirect) {
        constexpr int kTemporaryRedirect = 307;
        fault.body = body.at("to");
        fault.status = body.value("status", kTemporaryRedirect);
    }
    server.faults.push_back(fault);
}

// Works on a new or an existing account and changes only what the body mentions. Each call replies
// with a fresh token.
void MakeAccount(Server& server, const Json& body, Response& response) {
    Account& account = server.accounts.FindOrCreate(body.at("email"));
    if (body.contains("password"))
        account.passwordHash = server.accounts.HashPassword(body.at("password"));
    // A merge patch replaces the members it names, removes those it sets to null and keeps the
    // rest.
    if (body.contains("player"))
        account.player.merge_patch(body.at("player"));
    account.installId = body.value("installId", account.installId);
    ReplyJson(response, {{"JWT", server.accounts.IssueToken(account)}});
}

// The grant waits for the account's next upload. Get throws for an unknown e-mail.
void Grant(Server& server, const Json& body, Response&) {
    server.accounts.Get(body.at("email")).pendingGrants.push_back(body.at("event"));
}

void SetClock(Server& server, const Json& body, Response&) {
    server.accounts.fixedTime = body.at("time").get<std::int64_t>();
}

constexpr std::pair<const char*, void (*)(Server&, const Json&, Response&)> kCommands[] = {
    {"/standin/faults", AddFault},
    {"/standin/account", MakeAccount},
    {"/standin/grant", Grant},
    {"/standin/clock", SetClock},
};

} // namespace

void AddControlRoutes(Server& server) {
    // The handlers keep a reference to their table entry, which works because the table has static
    // lifetime.
    for (const auto& command : kCommands)
        server.Route("POST", command.first, [&server, &command](const Request& request, Response& response) {
            command.second(server, Json::parse(request.body), response);
        });
    // Also wakes the requests that a late or never fault is holding.
    server.Route("DELETE", "/standin/faults", [&server](const Request&, Response&) { server.ClearFaults(); });
    server.Route("GET", "/standin/account", [&server](const Request& request, Response& response) {
        const Account& account = server.accounts.Get(request.get_param_value("email"));
        ReplyJson(response,
                  {{"player", account.player}, {"events", account.receivedEvents}, {"profile", account.profile}});
    });
    server.Route("GET", "/standin/requests", [&server](const Request& request, Response& response) {
        // Without a path the prefix is empty and every recorded request counts.
        const std::string prefix = request.get_param_value("path");
        ReplyJson(response, {{"count", std::ranges::count_if(server.requests, [&](const RecordedRequest& each) {
                                  return each.target.starts_with(prefix);
                              })}});
    });
}

} // namespace Tumbo::Testing
