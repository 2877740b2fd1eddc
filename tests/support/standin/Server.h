#pragma once

#include "support/standin/Accounts.h"
#include "support/standin/StandIn.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace Tumbo::Testing {

/// The inside of a StandIn: the HTTP server, the state that its routes share, and the faults that spoil them.
class Server {
public:
    using Request = httplib::Request;
    using Response = httplib::Response;
    /// Runs with `mutex` held. An error that it throws becomes status 400.
    using Handler = std::function<void(const Request&, Response&)>;

    Server(const Json& content, const StandInOptions& options);
    ~Server();

    /// Routes under /standin/ control the stand-in: they are neither recorded nor spoilt.
    void Route(const std::string& method, const std::string& pattern, Handler handler);
    /// The account whose token the request bears; else none, and the response says 401.
    Account* Authorize(const Request& request, Response& response);
    /// Needs `mutex` held.
    void ClearFaults();

    const StandInOptions options;
    std::string url;
    std::string certificatePem;

    std::mutex mutex;
    Accounts accounts;
    std::set<std::string> applicants;
    std::map<std::string, std::string> pictures;
    std::vector<Fault> faults;
    std::vector<RecordedRequest> requests;

private:
    void Serve(const Request& request, Response& response, const Handler& handler);
    std::optional<Fault> TakeFault(const std::string& path);

    std::condition_variable faultsCleared;
    int clearings = 0;
    std::unique_ptr<httplib::Server> http;
    std::thread listener;
};

void ReplyJson(httplib::Response& response, const Json& body);

void AddGameBackendRoutes(Server& server);
void AddContentRoutes(Server& server);
void AddIdentityRoutes(Server& server);
void AddSiteRoutes(Server& server);
void AddControlRoutes(Server& server);

} // namespace Tumbo::Testing
