#include "platform/WebKitBrowser.h"
#include "engine/core/Log.h"
#include "engine/graphics/GraphicsDevices.h"
#include "engine/io/Json.h"
#include "support/OwnXServer.h"
#include "support/standin/Content.h"
#include "support/standin/StandIn.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace Tumbo::Testing {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;

constexpr Vec2 kPageSize{720, 1168};
/// The stand-in's pages begin with two links, each 60 high: back to the game, and the support page.
constexpr float kCloseLinkY = kPageSize.y - 30, kSupportLinkY = kPageSize.y - 90;

/// Gathers the page's news for up to `limit` of real time, until one is of the kind wanted.
template <class Kind>
Kind Await(WebPage& page, std::vector<WebPage::News>& seen, std::chrono::seconds limit = 30s) {
    for (const auto deadline = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < deadline;) {
        for (WebPage::News& news : page.Poll()) {
            seen.push_back(news);
            if (auto* wanted = std::get_if<Kind>(&news))
                return *wanted;
            if (std::holds_alternative<WebPage::Lost>(news) && !std::is_same_v<Kind, WebPage::Lost>)
                throw std::runtime_error("the browser was lost");
        }
        std::this_thread::sleep_for(10ms);
    }
    throw std::runtime_error("the page did not answer in time");
}

void Click(WebPage& page, Vec2 at) {
    page.Send(PointerMoved{at});
    page.Send(PointerPressed{at});
    page.Send(PointerReleased{at});
}

/// Returns once a child of this process has ended, and leaves it to be collected by whoever started it.
void AwaitTheEndOfAChild() {
    siginfo_t ended{};
    ASSERT_EQ(waitid(P_ALL, 0, &ended, WEXITED | WNOWAIT), 0) << std::strerror(errno);
}

/// A helper that cannot run, or that ends by itself, loses its page, and the log says how, for the helper's own words
/// go nowhere: also when it has ended before the page's first message to it, as on a busy machine.
TEST(WebKitBrowser, APageWhoseHelperCannotRunOrEndsIsLostAndTheLogSaysHow) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("helpers-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto script = [&folder](const std::string& name, const std::string& body) {
        const std::filesystem::path path = folder / name;
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path;
    };
    const struct {
        std::filesystem::path helper;
        const char* logged;
    } cases[] = {
        {"/nonexistent/tumbo-webview", "Web view: the browser could not start"},
        {script("quits", "exit 3"), "Web view: the browser has ended with status 3"},
        {script("crashes", "kill -SEGV $$"), "Web view: the browser was ended by signal 11"},
    };
    for (const auto& c : cases)
        for (const bool endsFirst : {false, true}) {
            std::vector<std::string> lines;
            const auto listening =
                Log::Messages().Add([&lines](LogLevel, const std::string& text) { lines.push_back(text); });
            const auto page = Platform::MakeWebKitBrowser(c.helper)->NewPage();
            if (endsFirst)
                AwaitTheEndOfAChild();
            page->Load("https://example.test/");
            std::vector<WebPage::News> seen;
            Await<WebPage::Lost>(*page, seen, 5s);
            Log::Messages().Remove(listening);
            EXPECT_THAT(lines, Contains(HasSubstr(c.logged))) << c.helper << (endsFirst ? ", ended first" : "");
        }
    std::filesystem::remove_all(folder);
}

TEST(WebKitBrowser, ShowsAPageFollowsALinkGoesBackAndPassesTheMessagesWithTheirOrigin) {
    if (RanInOwnXServer("DISPLAY"))
        return;
    StandIn standIn(SampleContent());
    const std::string site = standIn.Url();
    const auto page = Platform::MakeWebKitBrowser(TUMBO_WEBVIEW_HELPER)->NewPage();
    page->Resize(kPageSize);
    page->Load(site + "/site/voucher-shop/");
    std::vector<WebPage::News> seen;
    EXPECT_EQ(Await<WebPage::Finished>(*page, seen).url, site + "/site/voucher-shop/");
    EXPECT_FALSE(page->CanGoBack());

    // The page's cream, below its links, once it has been painted.
    std::uint32_t below = 0;
    for (int tries = 0; below != 0xFFFFF6E3u && tries < 500; ++tries, std::this_thread::sleep_for(10ms)) {
        page->Poll();
        if (const Bitmap* picture = page->NewPicture(); picture && picture->width == 720)
            below = picture->At(700, 1100);
    }
    EXPECT_EQ(below, 0xFFFFF6E3u);

    Click(*page, {100, kSupportLinkY});
    EXPECT_EQ(Await<WebPage::Finished>(*page, seen).url, site + "/site/support-vt/");
    EXPECT_TRUE(page->CanGoBack());
    page->GoBack();
    EXPECT_EQ(Await<WebPage::Finished>(*page, seen).url, site + "/site/voucher-shop/");

    Click(*page, {100, kCloseLinkY});
    const WebMessage close = Await<WebMessage>(*page, seen);
    EXPECT_EQ(close.path, "close");
    EXPECT_EQ(close.origin, site);

    page->Load(site + "/site/message?path=auth/ok");
    const WebMessage signedIn = Await<WebMessage>(*page, seen);
    EXPECT_EQ(signedIn.path, "auth/ok");
    EXPECT_EQ(signedIn.origin, site);
    EXPECT_THAT(signedIn.arguments.at("token"), testing::StartsWith("ey"));
}

TEST(WebKitBrowser, GivesAMessageTheOriginOfItsOwnFrameAndNoneToAFrameOfAnotherOrigin) {
    if (RanInOwnXServer("DISPLAY"))
        return;
    StandIn standIn(SampleContent());
    const std::string byNumber = standIn.Url(), byName = "http://localhost:" + byNumber.substr(byNumber.rfind(':') + 1);
    const auto page = Platform::MakeWebKitBrowser(TUMBO_WEBVIEW_HELPER)->NewPage();
    page->Resize(kPageSize);
    std::vector<WebPage::News> seen;

    const auto finishedAt = [&seen](const std::string& url) {
        return std::count_if(seen.begin(), seen.end(), [&url](const WebPage::News& news) {
            const auto* finished = std::get_if<WebPage::Finished>(&news);
            return finished && finished->url == url;
        });
    };

    // The frame of the other origin says "auth/ok" first; the page on top then closes, and stays where it is.
    const std::string framedPage = byName + "/site/framed?path=close";
    page->Load(framedPage);
    const WebMessage framed = Await<WebMessage>(*page, seen);
    EXPECT_EQ(framed.path, "auth/ok");
    EXPECT_EQ(framed.origin, "null");
    const WebMessage own = Await<WebMessage>(*page, seen);
    EXPECT_EQ(own.path, "close");
    EXPECT_EQ(own.origin, byName);

    // Nor is a frame believed that its server sends on to the game's address.
    page->Load(byName + "/site/framed?path=close&frame=redirect");
    const WebMessage redirected = Await<WebMessage>(*page, seen);
    EXPECT_EQ(redirected.path, "auth/ok");
    EXPECT_EQ(redirected.origin, "null");
    EXPECT_EQ(Await<WebMessage>(*page, seen).origin, byName);

    // A touch on the frame lets it move the page on top, so what the top then asks is not believed either.
    page->Load(byName + "/site/framed?path=close&frame=link");
    EXPECT_EQ(Await<WebMessage>(*page, seen).origin, byName);
    Click(*page, {100, kPageSize.y - 150});
    const WebMessage tapped = Await<WebMessage>(*page, seen);
    EXPECT_EQ(tapped.path, "auth/ok");
    EXPECT_EQ(tapped.origin, "null");

    // A frame that may run no scripts is seen all the same.
    page->Load(byName + "/site/framed?path=close&frame=sandboxed");
    EXPECT_EQ(Await<WebMessage>(*page, seen).origin, byName);
    Click(*page, {100, kPageSize.y - 150});
    EXPECT_EQ(Await<WebMessage>(*page, seen).origin, "null");

    // Nor is a frame that the site sandboxes but lets move the page on top by itself: what the top asks for while it
    // holds one may be the frame's.
    page->Load(byName + "/site/framed?path=close&frame=moves-top");
    const WebMessage moved = Await<WebMessage>(*page, seen);
    EXPECT_EQ(moved.path, "auth/ok");
    EXPECT_EQ(moved.origin, "null");
    EXPECT_EQ(Await<WebMessage>(*page, seen).origin, "null");

    // A page whose frames are all of its own origin speaks for it as before.
    page->Load(byName + "/site/message?path=auth/ok");
    const WebMessage signedIn = Await<WebMessage>(*page, seen);
    EXPECT_EQ(signedIn.path, "auth/ok");
    EXPECT_EQ(signedIn.origin, byName);
    EXPECT_EQ(finishedAt(framedPage), 1);
}

} // namespace
} // namespace Tumbo::Testing
