#pragma once

#include "engine/io/JsonFwd.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tumbo::Testing {

class Server;

/// A way of answering badly, for the requests whose path begins with `path`.
struct Fault {
    enum class Kind {
        Status,   ///< Answers with `status` and does nothing.
        Rubbish,  ///< Does the work, then answers 200 with `body`.
        Late,     ///< Does the work after `delay`, or as soon as the faults are cleared.
        Never,    ///< Does nothing and stays silent until the faults are cleared.
        Lost,     ///< Does the work, and answers with `status` as if its reply had been lost on the way.
        Twice,    ///< Does the work twice, as for a request that a network delivered twice, and answers the second.
        Redirect, ///< Does nothing and answers with `status` and a Location of `body` followed by the request's own
                  ///< path and query, as a service that has moved, or one that was taken over, would.
    };

    std::string path = "/";
    Kind kind = Kind::Status;
    int status = 500;
    std::string body = "<html>rubbish";
    std::chrono::milliseconds delay = std::chrono::seconds(5);
    int times = -1; ///< How many requests it spoils; negative for all.
};

struct RecordedRequest {
    std::string method;
    std::string target; ///< The path and the query, as they were sent.
    std::map<std::string, std::string> headers;
    std::string body;
};

struct StandInOptions {
    int port = 0;     ///< 0 takes a free one.
    bool tls = false; ///< Serves HTTPS, with a certificate made at start.
    std::string confirmationCode = "2468";
};

/// Plays all of the game's services on the loopback interface, in memory: the game backend, the content store, the
/// identity service and the web site. A test owns one for as long as it needs it; `tumbo-standin` runs one for a
/// person. It serves on threads of its own, and every operation may be called while it does.
///
/// Accounts are named by their e-mail address. docs/services.md lists the requests, and those that control it.
class StandIn {
public:
    /// `content` is a whole backend document: the six data files, and the "player" that new accounts start as.
    explicit StandIn(const Json& content, const StandInOptions& options = {});
    ~StandIn();

    /// Such as "http://127.0.0.1:40123".
    std::string Url() const;
    /// The settings that point the game at this stand-in.
    Json GameSettings() const;
    std::string CertificatePem() const;

    /// Makes the account when there is none, and returns a fresh token for it.
    std::string SignIn(const std::string& email, const std::string& password = "");
    Json Player(const std::string& email) const;
    void SetPlayer(const std::string& email, const Json& player);
    /// As if that installation had logged in: uploads from any other are answered 409.
    void SetDevice(const std::string& email, const std::string& installId);
    /// Every event that the account has uploaded, in order of arrival.
    Json ReceivedEvents(const std::string& email) const;
    /// Queues a server event for the reply to the account's next upload.
    void Grant(const std::string& email, const Json& serverEvent);

    /// Replaces a member of the content, such as "gameSettings".
    void SetContent(const std::string& name, const Json& data);
    /// Serves these bytes as /content/pictures/NAME. Any other name there gives a coloured disc.
    void SetPicture(const std::string& name, const std::string& bytes);
    /// Stops the clock that tokens are issued and checked by at this Unix time. It starts as the machine's.
    void SetTime(std::int64_t unixSeconds);

    void AddFault(const Fault& fault);
    void ClearFaults();
    /// The requests whose path begins so, in order of arrival.
    std::vector<RecordedRequest> Requests(const std::string& pathPrefix = "/") const;

private:
    std::unique_ptr<Server> server;
};

} // namespace Tumbo::Testing
