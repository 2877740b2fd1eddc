/*
 * Tests the curl HTTP client against a plain loopback socket, with client and server taking turns
 * on one thread. A test sends a request, `Receive` runs frames until it has come in, `Reply`
 * writes a canned answer, and `Finish` runs frames until the call is done. `Receive` must come
 * before `Reply`, since it is what accepts the `connection` that both share.
 */
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/CurlHttpClient.h"
#include "support/EngineFixture.h"

namespace Tumbo::Testing {
namespace {

/// A port of this machine that takes connections and leaves them waiting.
struct Listener {
    Listener() {
        // The port is left at zero, so the system picks a free one; `getsockname` then writes it
        // back here for the URL.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(socket, generic, size) | listen(socket, 1) | getsockname(socket, generic, &size), 0);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener() { close(socket); }

    // Nonblocking, so that an `accept` with nobody waiting fails at once instead of stopping the
    // frames that the client needs in order to connect.
    int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    std::string url;
};

/// A socket that the test answers by hand, and so at exactly the moment it chooses.
struct HttpTest : EngineFixture {
    HttpTest() {
        config.devices.Set<HttpClient>(Platform::MakeCurlHttpClient());
        Restart();
    }
    ~HttpTest() override { close(connection); }

    /// Runs frames until the request has arrived up to the given ending.
    std::string Receive(std::string_view ending) {
        std::string request;
        RunUntil([&] {
            // Accepted once and then kept: the request that follows a redirect is read from the
            // same connection.
            if (connection < 0)
                connection = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK);
            // Reads what has come so far. With no data yet, or no connection, `read` does not give
            // 1 and the next frame tries again, adding to the same `request`.
            for (char c = 0; read(connection, &c, 1) == 1;)
                request += c;
            return request.ends_with(ending);
        });
        return request;
    }

    // `head` may carry further header lines after the status, as the redirects do. The length is
    // given even for an empty body, so the client knows where the reply ends while the connection
    // stays open.
    void Reply(std::string_view head, std::string_view body = "") const {
        const auto reply = fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", head, body.size(), body);
        // If the client has hung up, `MSG_NOSIGNAL` makes this an error rather than a signal that
        // ends the test program.
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    HttpResponse Finish(const HttpCall& call) {
        RunUntil([&] { return call.IsDone(); });
        return call.Response();
    }

    Listener here;
    const int listener = here.socket;
    const std::string url = here.url;
    int connection = -1;
};

TEST_F(HttpTest, SendsMethodHeadersAndBodyAndReportsAnyStatus) {
    const HttpCall call =
        Http::Send({.method = "PUT", .url = url, .headers = {{"X-Id", "7\r\nEvil: 1"}}, .body = "hi"});
    // The line break within the header's value must be gone, or "Evil: 1" would arrive as a header
    // of its own.
    EXPECT_THAT(Receive("\r\n\r\nhi"), testing::AllOf(testing::StartsWith("PUT /"), testing::HasSubstr("X-Id: 7Evil")));
    Reply("409 Conflict", "taken");
    const HttpResponse response = Finish(call);
    EXPECT_EQ(std::tie(response.status, response.body, response.error), std::tuple(409, "taken", ""));
}

TEST_F(HttpTest, AReplyThatArrivesAfterItsOwnerDiedIsDropped) {
    auto& owner = Spawn<Component>();
    Http::Send(owner, {.url = url}, [](const HttpResponse&) { FAIL() << "Called back"; });
    // The owner must die while the request is under way, so wait until it has arrived.
    Receive("\r\n\r\n");
    owner.GetObject().DestroyNow();
    Reply("200 OK");
    Step(5);
    EXPECT_EQ(Http::PendingCount(), 0);
}

TEST_F(HttpTest, SilenceTimesOut) {
    // Nothing accepts here, but the listener's queue still completes the connection, so what runs
    // out is the wait for a reply.
    EXPECT_TRUE(Finish(Http::Send({.url = url, .timeoutSeconds = .1f})).IsNetworkError());
}

// A redirect is followed only by a GET and only to where it went; any other is a failure, and nothing reaches the
// place that it named. Another port of this machine stands for another host.
TEST_F(HttpTest, FollowsARedirectOnlyForAGetToItsOwnOriginAndFailsOtherwise) {
    const Listener elsewhere;
    const std::string origin = url.substr(0, url.size() - 1);
    const struct {
        const char* method;
        std::string location;
        bool followed;
    } cases[] = {
        {"GET", "/moved", true},       {"GET", origin + "/moved?page=2", true},
        {"GET", elsewhere.url, false}, {"GET", "https" + origin.substr(4) + "/moved", false},
        {"POST", "/moved", false},     {"PUT", elsewhere.url, false},
    };
    for (const auto& c : cases) {
        const HttpCall call = Http::Send({.method = c.method, .url = url, .body = c.method[0] == 'G' ? "" : "secret"});
        Receive(c.method[0] == 'G' ? "\r\n\r\n" : "secret");
        // A 307 asks for the same method and body again, so following it would send "secret" on.
        Reply("307 Temporary Redirect\r\nLocation: " + c.location);
        if (c.followed) {
            EXPECT_THAT(Receive("\r\n\r\n"), testing::StartsWith("GET /moved")) << c.location;
            Reply("200 OK", "here");
        }
        const HttpResponse response = Finish(call);
        EXPECT_EQ(response.IsOk(), c.followed) << c.method << " to " << c.location;
        EXPECT_EQ(response.body, c.followed ? "here" : "") << c.location;
        EXPECT_EQ(response.status, c.followed ? 200 : 307) << c.location;
        // Back to -1, so that the next case's `Receive` accepts a new connection.
        close(std::exchange(connection, -1));
    }
    // Checked once after all the cases: a connection made by any of them would still be queued
    // here.
    EXPECT_LT(accept(elsewhere.socket, nullptr, nullptr), 0);
}

TEST_F(HttpTest, ARedirectThatGoesOnAndOnEndsInAFailure) {
    const HttpCall call = Http::Send({.url = url});
    constexpr int kFollowed = 5;
    // Six requests: the first and the five followed. The sixth redirect must end the call, which
    // keeps that reply's status.
    for (int request = 0; request <= kFollowed; ++request) {
        Receive("\r\n\r\n");
        Reply("302 Found\r\nLocation: /again");
    }
    const HttpResponse response = Finish(call);
    EXPECT_EQ(response.status, 302);
    EXPECT_TRUE(response.IsNetworkError());
}

TEST_F(HttpTest, FetchesNothingButTheWebEvenWhenRedirected) {
    // No frame runs before the response is read, so this one must be refused within `Send` itself.
    EXPECT_TRUE(Http::Send({.url = "file:///etc/passwd"}).Response().IsNetworkError());
    const HttpCall call = Http::Send({.url = url});
    Receive("\r\n\r\n");
    Reply("302 Found\r\nLocation: file:///etc/passwd");
    EXPECT_TRUE(Finish(call).IsNetworkError());
}

} // namespace
} // namespace Tumbo::Testing
