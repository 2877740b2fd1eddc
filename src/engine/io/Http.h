#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tumbo {

class Component;

struct HttpRequest {
    std::string method = "GET";
    /// Only http and https are fetched. A redirect is followed only by a GET, only to the same scheme, host and port,
    /// and only to a safe address (`Http::IsSafeAddress`); any other ends the request with an error.
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// 0 for no limit.
    float timeoutSeconds = 0.f;
};

struct HttpResponse {
    /// 0 when none arrived.
    long status = 0;
    std::string body;
    /// Empty unless the transport failed: no connection, a time-out, a bad certificate. Never holds the address.
    std::string error;

    bool IsNetworkError() const { return !error.empty(); }
    bool IsOk() const { return !IsNetworkError() && status == 200; }
};

/// One request, shared between its handles and the client.
struct HttpTransfer {
    HttpRequest request;
    std::optional<HttpResponse> response;
};

/// The handle of a request. A routine can yield it. Dropping the last handle cancels the request, so one that is kept
/// in a routine ends with the routine's owner.
class HttpCall {
public:
    HttpCall() = default;
    explicit HttpCall(std::shared_ptr<const HttpTransfer> transfer) : transfer(std::move(transfer)) {}

    bool IsDone() const { return !transfer || transfer->response; }
    /// Throws before the request is done.
    const HttpResponse& Response() const { return Transfer().response.value(); }
    const HttpRequest& Request() const { return Transfer().request; }

private:
    const HttpTransfer& Transfer() const;

    std::shared_ptr<const HttpTransfer> transfer;
};

/// The network device.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// The client sets the response during a later `Poll`, and abandons a transfer that has expired.
    virtual void Start(std::weak_ptr<HttpTransfer> transfer) = 0;
    virtual void Poll() = 0;
    /// Whether the machine is on any network.
    virtual bool IsReachable() = 0;
};

namespace Http {

/// Never blocks. With no network, no client or an address that is not http or https, the call is done at once, with
/// an error.
[[nodiscard]] HttpCall Send(HttpRequest request);
/// Calls back on a later frame, unless the owner is destroyed or deactivated first.
void Send(Component& owner, HttpRequest request, std::function<void(const HttpResponse&)> onDone);

/// Requests in flight. Whoever runs frames faster than the clock waits in real time while there are any.
int PendingCount();
void Poll();

bool IsWebAddress(std::string_view url);
/// Whether secrets may travel to the address: only TLS may carry them, except to a service on this machine, where
/// nothing crosses a network (a development stand-in). A redirect goes nowhere else either.
bool IsSafeAddress(std::string_view url);
/// Percent-encodes all but letters, digits and "-._~".
std::string Escape(std::string_view text);

} // namespace Http

namespace Network {

bool IsReachable();
/// For tests: nothing means that the device decides. While unreachable, every request fails.
void OverrideReachable(std::optional<bool> reachable);

} // namespace Network

/// Hands an address to the desktop.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool Open(const std::string& url) = 0;
};

/// Opens the address outside the game. Other programs can see it, so it must hold no secret.
bool OpenUrl(const std::string& url);

} // namespace Tumbo
