/*
 * Send wraps each request in a shared transfer that ends once its response is set. A request that
 * cannot start gets an error response at once; the others are listed as in flight and handed to
 * the client device. Poll drives that client and then drops the ended transfers from the list, as
 * PendingCount does before it counts. The rest sorts and escapes addresses, and answers whether
 * there is a network.
 */
#include "engine/io/Http.h"

#include <stdexcept>

#include <arpa/inet.h>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Text.h"

namespace Tumbo {
namespace {

// Weak, so that this list keeps no transfer alive: one that nobody holds any more counts as ended.
PerRun<std::vector<std::weak_ptr<HttpTransfer>>> inFlight;
PerRun<std::optional<bool>> reachableOverride;

void ForgetEnded() {
    std::erase_if(*inFlight, [](const auto& weak) {
        const auto transfer = weak.lock();
        return !transfer || transfer->response;
    });
}

// Both parameters are taken by value, because the coroutine outlives the call that starts it and
// references would dangle.
Routine Await(HttpCall call, std::function<void(const HttpResponse&)> onDone) {
    co_yield call;
    onDone(call.Response());
}

} // namespace

const HttpTransfer& HttpCall::Transfer() const {
    if (!transfer)
        throw std::logic_error("No request was sent");
    return *transfer;
}

namespace Http {

HttpCall Send(HttpRequest request) {
    const auto transfer = std::make_shared<HttpTransfer>(HttpTransfer{std::move(request)});
    auto* client = Application::Device<HttpClient>();
    if (!IsWebAddress(transfer->request.url)) {
        // The response is there before the call is returned, and PendingCount never includes this
        // transfer.
        transfer->response = {.error = "No http or https address"};
    } else if (!client || *reachableOverride == false) {
        transfer->response = {.error = "No network"};
    } else {
        inFlight->push_back(transfer);
        client->Start(transfer);
    }
    return HttpCall(transfer);
}

void Send(Component& owner, HttpRequest request, std::function<void(const HttpResponse&)> onDone) {
    owner.StartRoutine(Await(Send(std::move(request)), std::move(onDone)));
}

int PendingCount() {
    ForgetEnded();
    return static_cast<int>(inFlight->size());
}

void Poll() {
    if (auto* client = Application::Device<HttpClient>())
        client->Poll();
    ForgetEnded();
}

bool IsSafeAddress(std::string_view url) {
    if (url.starts_with("https://"))
        return true;
    constexpr std::string_view kPlain = "http://";
    if (!url.starts_with(kPlain))
        return false;
    const std::string_view authority =
        url.substr(kPlain.size(), url.find_first_of("/?#", kPlain.size()) - kPlain.size());
    // A port is all that may follow the host.
    std::string_view host = authority;
    // In "[::1]" a bracket follows the last colon, so that colon belongs to the address and starts
    // no port.
    if (const std::size_t colon = authority.rfind(':');
        colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
        const std::string_view port = authority.substr(colon + 1);
        if (port.empty() || port.find_first_not_of("0123456789") != std::string_view::npos)
            return false;
        host = authority.substr(0, colon);
    }
    if (host == "localhost" || host == "[::1]")
        return true;
    in_addr address{};
    constexpr int kLoopbackNetwork = 127;
    return inet_pton(AF_INET, std::string(host).c_str(), &address) == 1 &&
           ntohl(address.s_addr) >> 24 == kLoopbackNetwork;
}

bool IsWebAddress(std::string_view url) {
    const std::string start = ToLower(std::string(url.substr(0, 8)));
    return start.starts_with("http://") || start.starts_with("https://");
}

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        // Without the cast, a byte above 127 could be negative where char is signed. "é" in UTF-8
        // becomes "%C3%A9".
        escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

} // namespace Http

namespace Network {

bool IsReachable() {
    auto* client = Application::Device<HttpClient>();
    // An override wins in both directions; without one, a missing client means unreachable.
    return *reachableOverride ? **reachableOverride : client && client->IsReachable();
}

void OverrideReachable(std::optional<bool> reachable) {
    reachableOverride = reachable;
}

} // namespace Network

bool OpenUrl(const std::string& url) {
    auto* opener = Application::Device<UrlOpener>();
    return opener && opener->Open(url);
}

} // namespace Tumbo
