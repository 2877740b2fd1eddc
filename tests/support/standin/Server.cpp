#include "support/standin/Server.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace Tumbo::Testing {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr long kCertificateLifetimeSeconds = 7 * 24 * 3600;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Subject and issuer are the same name, and the key signs its own certificate. Signing comes last
// because it covers all the fields set before it.
Owned<X509> MakeSelfSignedCertificate(EVP_PKEY* key) {
    Owned<X509> certificate(X509_new(), X509_free);
    X509* x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // Valid from a week ago until a week ahead, so a clock that differs by a few days does no
    // harm.
    X509_gmtime_adj(X509_getm_notBefore(x509), -kCertificateLifetimeSeconds);
    X509_gmtime_adj(X509_getm_notAfter(x509), kCertificateLifetimeSeconds);
    X509_set_pubkey(x509, key);
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("tumbo-standin"), -1,
                               -1, 0);
    X509_set_issuer_name(x509, name);
    // A client that connects to an IP address looks for it here, not in the common name.
    const Owned<X509_EXTENSION> address(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"),
                                        X509_EXTENSION_free);
    X509_add_ext(x509, address.get(), -1);
    X509_sign(x509, key, EVP_sha256());
    return certificate;
}

std::unique_ptr<httplib::Server> MakeTlsServer(std::string& certificatePem) {
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Owned<X509> certificate = MakeSelfSignedCertificate(key.get());
    const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_free_all);
    PEM_write_bio_X509(memory.get(), certificate.get());
    char* text = nullptr;
    // The pointer leads into the BIO's own memory, so the text is copied out before the BIO is
    // freed.
    const long length = BIO_get_mem_data(memory.get(), &text);
    certificatePem.assign(text, length);
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

} // namespace

void ReplyJson(httplib::Response& response, const Json& body) {
    response.set_content(body.dump(), "application/json");
}

// MakeTlsServer writes to certificatePem while http is being initialised, so certificatePem must
// be declared before http; otherwise its own initialisation would follow and wipe the text.
Server::Server(const Json& content, const StandInOptions& options)
    : options(options), accounts(content),
      http(options.tls ? MakeTlsServer(certificatePem) : std::make_unique<httplib::Server>()) {
    for (const auto add : {AddGameBackendRoutes, AddContentRoutes, AddIdentityRoutes, AddSiteRoutes, AddControlRoutes})
        add(*this);
    // An idle connection would hold a worker, and stopping waits for the workers.
    http->set_keep_alive_max_count(1);
    http->set_tcp_nodelay(true);

    // Port 0 asks the system for a free port. Either way of binding ends with -1 on failure, and
    // the check below covers both.
    int port = options.port;
    if (port == 0)
        port = http->bind_to_any_port(kLoopback);
    else if (!http->bind_to_port(kLoopback, port))
        port = -1;
    if (port < 0)
        throw std::runtime_error("The stand-in cannot listen on port " + std::to_string(options.port));
    url = std::string(options.tls ? "https://" : "http://") + kLoopback + ":" + std::to_string(port);

    // Listening blocks, hence the thread. The port is bound already, so the URL is known before it
    // starts.
    listener = std::thread([this] { http->listen_after_bind(); });
    // A stop that comes before the server runs is lost.
    while (!http->is_running())
        std::this_thread::yield();
}

Server::~Server() {
    {
        // A request held by a never fault would keep its worker busy, and the stop would wait for
        // it. The lock is given up before stopping, because the woken requests need it to finish.
        const std::lock_guard lock(mutex);
        ClearFaults();
    }
    http->stop();
    listener.join();
}

void Server::Route(const std::string& method, const std::string& pattern, Handler handler) {
    const httplib::Server::Handler serve = [this, handler = std::move(handler)](const Request& request,
                                                                                Response& response) {
        Serve(request, response, handler);
    };
    // Any method other than these three is routed as DELETE.
    if (method == "GET")
        http->Get(pattern, serve);
    else if (method == "POST")
        http->Post(pattern, serve);
    else if (method == "PUT")
        http->Put(pattern, serve);
    else
        http->Delete(pattern, serve);
}

Account* Server::Authorize(const Request& request, Response& response) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    Account* account = header.starts_with(kScheme) ? accounts.FindByToken(header.substr(kScheme.size())) : nullptr;
    if (!account)
        response.status = 401;
    return account;
}

// The caller must hold the mutex. Waiting requests watch the count of clearings, not the list, so
// they wake even if new faults are queued at once.
void Server::ClearFaults() {
    faults.clear();
    ++clearings;
    faultsCleared.notify_all();
}

std::optional<Fault> Server::TakeFault(const std::string& path) {
    for (Fault& fault : faults) {
        // A fault with times 2 plays twice and then stays in the list at 0, passed over. A
        // negative number never runs out. The earliest fault that fits wins.
        if (fault.times == 0 || !path.starts_with(fault.path))
            continue;
        if (fault.times > 0)
            --fault.times;
        return fault;
    }
    return std::nullopt;
}

void Server::Serve(const Request& request, Response& response, const Handler& handler) {
    std::unique_lock lock(mutex);
    std::optional<Fault> fault;
    if (!request.path.starts_with("/standin/")) {
        requests.push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
        fault = TakeFault(request.path);
    }

    const auto is = [&fault](Fault::Kind kind) { return fault && fault->kind == kind; };
    // Remembers the count from before the wait, so only a later clearing ends it.
    const auto cleared = [this, before = clearings] { return clearings != before; };
    // Waiting gives up the mutex, so other requests are served meanwhile. After the delay, or an
    // earlier clearing, the request is handled as usual.
    if (is(Fault::Kind::Late))
        faultsCleared.wait_for(lock, fault->delay, cleared);
    if (is(Fault::Kind::Never))
        faultsCleared.wait(lock, cleared);
    // The handler does not run for these kinds, so the request changes nothing.
    if (is(Fault::Kind::Never) || is(Fault::Kind::Status)) {
        response.status = fault->status;
        return;
    }
    if (is(Fault::Kind::Redirect)) {
        response.status = fault->status;
        response.set_header("Location", fault->body + request.target);
        return;
    }

    const auto handle = [&](Response& into) {
        try {
            handler(request, into);
        } catch (const std::exception& error) {
            into.status = 400;
            into.set_content(error.what(), "text/plain");
        }
    };
    // Acts as if the request had arrived twice: the handler runs both times, and the client sees
    // only the second answer.
    if (is(Fault::Kind::Twice)) {
        Response first;
        handle(first);
    }
    handle(response);
    // The handler has run, so its changes stand, but the client gets the fault's status and no
    // body.
    if (is(Fault::Kind::Lost)) {
        response.status = fault->status;
        response.body.clear();
    }
    // Here too the handler's work stands; only its answer is replaced.
    if (is(Fault::Kind::Rubbish)) {
        response.status = 200;
        response.set_content(fault->body, "text/plain");
    }
}

} // namespace Tumbo::Testing
