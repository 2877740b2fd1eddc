/*
 * Passes a test's calls on to the one Server that a StandIn owns. Operations on accounts, content,
 * pictures, faults and the request record hold the server's mutex, which route handlers also run
 * under, so a handler sees a change whole or not at all. Results are copied out before the lock
 * goes, so a test may keep them while requests go on arriving.
 */
#include "support/standin/StandIn.h"

#include "support/standin/Server.h"

namespace Tumbo::Testing {

StandIn::StandIn(const Json& content, const StandInOptions& options)
    : server(std::make_unique<Server>(content, options)) {}

// Stands here because the header only declares Server, and unique_ptr needs the whole type to
// delete it.
StandIn::~StandIn() = default;

std::string StandIn::Url() const {
    return server->url;
}

Json StandIn::GameSettings() const {
    // Every address grows from the server's own, so the settings hold whichever port it took.
    const std::string url = Url();
    return {{"backend", {{"gameUrl", url}, {"contentUrl", url + "/content"}, {"siteUrl", url + "/site"}}},
            {"identity",
             {{"usersUrl", url + "/identity/users"},
              {"applicantsUrl", url + "/identity/applicants"},
              {"authUrl", url + "/identity/auth"},
              {"socialLoginUrl", url + "/identity/social"}}}};
}

std::string StandIn::CertificatePem() const {
    return server->certificatePem;
}

std::string StandIn::SignIn(const std::string& email, const std::string& password) {
    const std::lock_guard lock(server->mutex);
    Account& account = server->accounts.FindOrCreate(email);
    // An empty password leaves the stored hash alone, so signing in again without one keeps an
    // existing account's password.
    if (!password.empty())
        account.passwordHash = server->accounts.HashPassword(password);
    return server->accounts.IssueToken(account);
}

Json StandIn::Player(const std::string& email) const {
    const std::lock_guard lock(server->mutex);
    return server->accounts.Get(email).player;
}

void StandIn::SetPlayer(const std::string& email, const Json& player) {
    const std::lock_guard lock(server->mutex);
    server->accounts.FindOrCreate(email).player = player;
}

void StandIn::SetDevice(const std::string& email, const std::string& installId) {
    const std::lock_guard lock(server->mutex);
    server->accounts.FindOrCreate(email).installId = installId;
}

Json StandIn::ReceivedEvents(const std::string& email) const {
    const std::lock_guard lock(server->mutex);
    return server->accounts.Get(email).receivedEvents;
}

void StandIn::Grant(const std::string& email, const Json& serverEvent) {
    const std::lock_guard lock(server->mutex);
    server->accounts.Get(email).pendingGrants.push_back(serverEvent);
}

void StandIn::SetContent(const std::string& name, const Json& data) {
    const std::lock_guard lock(server->mutex);
    server->accounts.content[name] = data;
}

void StandIn::SetPicture(const std::string& name, const std::string& bytes) {
    const std::lock_guard lock(server->mutex);
    server->pictures[name] = bytes;
}

void StandIn::SetTime(std::int64_t unixSeconds) {
    const std::lock_guard lock(server->mutex);
    server->accounts.fixedTime = unixSeconds;
}

void StandIn::AddFault(const Fault& fault) {
    const std::lock_guard lock(server->mutex);
    server->faults.push_back(fault);
}

void StandIn::ClearFaults() {
    const std::lock_guard lock(server->mutex);
    // Locked here because Server::ClearFaults expects its caller to hold the mutex.
    server->ClearFaults();
}

std::vector<RecordedRequest> StandIn::Requests(const std::string& pathPrefix) const {
    const std::lock_guard lock(server->mutex);
    std::vector<RecordedRequest> requests = server->requests;
    // Filters the copy, so the record stays whole for later calls. The prefix is plain text:
    // "/site/me" keeps "/site/message?path=auth/ok" and drops "/site/login/".
    std::erase_if(requests, [&](const RecordedRequest& request) { return !request.target.starts_with(pathPrefix); });
    return requests;
}

} // namespace Tumbo::Testing
