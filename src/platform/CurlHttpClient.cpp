#include "platform/CurlHttpClient.h"

#include <algorithm>
#include <list>
#include <optional>
#include <tuple>

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/Text.h"

namespace Tumbo::Platform {
namespace {

constexpr std::size_t kLargestReplyBytes = 32 << 20;
constexpr long kMostRedirects = 5;

/// "scheme://host:port", with the port that the scheme implies where none is given; nothing for what is no address.
std::optional<std::string> OriginOf(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed{curl_url(), curl_url_cleanup};
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    std::string origin;
    for (const auto& [part, flags, after] :
         {std::tuple(CURLUPART_SCHEME, 0u, "://"), std::tuple(CURLUPART_HOST, 0u, ":"),
          std::tuple(CURLUPART_PORT, unsigned{CURLU_DEFAULT_PORT}, "")}) {
        char* text = nullptr;
        if (curl_url_get(parsed.get(), part, &text, flags) != CURLUE_OK)
            return std::nullopt;
        origin += text;
        origin += after;
        curl_free(text);
    }
    return ToLower(origin);
}

/// A redirect is followed only by a request that carries nothing, and only to where that request went: a body, a
/// password or a token sent elsewhere would be given to whoever the answer named, and that host's answer taken for
/// the service's. Keeping scheme, host and port also keeps https from falling back to plain http.
bool MayFollow(const HttpRequest& request, const std::string& from, const std::string& to) {
    const std::optional<std::string> origin = OriginOf(to);
    return request.method == "GET" && request.body.empty() && origin && origin == OriginOf(from) &&
           Http::IsSafeAddress(to);
}

struct Job {
    std::weak_ptr<HttpTransfer> transfer;
    /// Where the request has gone last, and how many redirects led there.
    std::string url;
    long redirects = 0;
    std::string reply;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> easy{curl_easy_init(), curl_easy_cleanup};

    void AddHeader(std::string line) {
        // A line break in a value would begin a header of the sender's choosing.
        std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }

    static std::size_t Receive(char* bytes, std::size_t /*size*/, std::size_t count, void* job) {
        std::string& reply = static_cast<Job*>(job)->reply;
        if (reply.size() + count > kLargestReplyBytes)
            return 0;
        reply.append(bytes, count);
        return count;
    }
};

class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(std::filesystem::path certificates) : trustedCertificates(std::move(certificates)) {}
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    ~CurlHttpClient() override {
        DropJobs([](const Job&) { return true; });
        curl_multi_cleanup(multi);
    }

    void Start(std::weak_ptr<HttpTransfer> transfer) override {
        Job& job = jobs.emplace_back();
        job.transfer = std::move(transfer);
        Configure(job, job.transfer.lock()->request);
        if (!multi)
            multi = curl_multi_init();
        curl_multi_add_handle(multi, job.easy.get());
    }

    void Poll() override {
        DropJobs([](const Job& job) { return job.transfer.expired(); });
        if (jobs.empty())
            return;
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count))
            if (message->msg == CURLMSG_DONE)
                Finish(message->easy_handle, message->data.result);
    }

    bool IsReachable() override {
        ifaddrs* interfaces = nullptr;
        if (getifaddrs(&interfaces) != 0)
            return false;
        bool reachable = false;
        for (const ifaddrs* i = interfaces; i && !reachable; i = i->ifa_next)
            reachable = i->ifa_addr && (i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6) &&
                        (i->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        freeifaddrs(interfaces);
        return reachable;
    }

private:
    void Configure(Job& job, const HttpRequest& request) const {
        const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(job.easy.get(), option, value); };
        set(CURLOPT_URL, request.url.c_str());
        job.url = request.url;
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are judged here, by `MayFollow`, one at a time.
        set(CURLOPT_FOLLOWLOCATION, 0L);
        set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a request waits for its name look-up, and the frame with it.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        set(CURLOPT_WRITEFUNCTION, &Job::Receive);
        set(CURLOPT_WRITEDATA, &job);
        if (!trustedCertificates.empty())
            set(CURLOPT_CAINFO, trustedCertificates.c_str());
        if (request.method != "GET") {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            set(CURLOPT_COPYPOSTFIELDS, request.body.data());
            set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
            job.AddHeader("Expect:");
        }
        for (const auto& [name, value] : request.headers)
            job.AddHeader(name + ": " + value);
        set(CURLOPT_HTTPHEADER, job.headers.get());
    }

    void Finish(CURL* easy, CURLcode result) {
        Job& job = *std::ranges::find_if(jobs, [easy](const Job& other) { return other.easy.get() == easy; });
        if (const auto transfer = job.transfer.lock()) {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            const char* location = nullptr;
            if (result == CURLE_OK)
                curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
            if (location && job.redirects < kMostRedirects && MayFollow(transfer->request, job.url, location)) {
                Follow(job, location);
                return;
            }
            HttpResponse& response = transfer->response.emplace();
            response.status = status;
            if (result != CURLE_OK)
                response.error = curl_easy_strerror(result);
            else if (location)
                // A failure, so that no caller takes the answer for a delivery.
                response.error = "A redirect that is not followed";
            else
                response.body = std::move(job.reply);
        }
        DropJobs([&job](const Job& other) { return &other == &job; });
    }

    void Follow(Job& job, std::string location) {
        curl_multi_remove_handle(multi, job.easy.get());
        job.url = std::move(location);
        job.reply.clear();
        ++job.redirects;
        curl_easy_setopt(job.easy.get(), CURLOPT_URL, job.url.c_str());
        curl_multi_add_handle(multi, job.easy.get());
    }

    template <class Predicate>
    void DropJobs(Predicate shouldDrop) {
        jobs.remove_if([&](const Job& job) {
            const bool drop = shouldDrop(job);
            if (drop)
                curl_multi_remove_handle(multi, job.easy.get());
            return drop;
        });
    }

    std::filesystem::path trustedCertificates;
    /// Made for the first request, so that a game with no service set never starts the library.
    CURLM* multi = nullptr;
    std::list<Job> jobs;
};

} // namespace

std::shared_ptr<HttpClient> MakeCurlHttpClient(std::filesystem::path trustedCertificates) {
    return std::make_shared<CurlHttpClient>(std::move(trustedCertificates));
}

} // namespace Tumbo::Platform
