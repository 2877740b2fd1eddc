/*
 * Checks what the game hands to its analytics, sound and web view. Analytics are read back from
 * the game's log lines, and sound from the mute settings. The page commands work on the page of a
 * FakeBrowser: they read its history, load an address, or queue news on it as if the page had sent
 * it.
 */
#include "engine/core/Text.h"
#include "framekeep/audio/SoundManager.h"
#include "support/FakeBrowser.h"
#include "support/driver/Driver.h"

namespace Tumbo::Testing {
namespace {

/// Ads come and go with the panels, on their own time, so their events are left to `expect log`.
std::vector<std::string> AnalyticsSent(Driver& driver) {
    // The prefix is cut from what is returned, so a command names the event alone. A line that
    // begins "[Analytics] Ad:" is left out.
    constexpr std::string_view kPrefix = "[Analytics] ";
    std::vector<std::string> events;
    for (const auto& line : driver.Game().logLines)
        if (line.text.starts_with(kPrefix) && !line.text.substr(kPrefix.size()).starts_with("Ad:"))
            events.push_back(line.text.substr(kPrefix.size()));
    return events;
}

void ExpectAnalytics(Driver& driver, const Arguments& events) {
    // A wanted event that ends in * fits by its beginning: Level* fits LevelWon, and * alone fits
    // any event. Trimming allows a space after each semicolon in the command.
    const auto fits = [](std::string_view sent, std::string_view wanted) {
        wanted = Trim(wanted);
        return wanted.ends_with('*') ? sent.starts_with(wanted.substr(0, wanted.size() - 1)) : sent == wanted;
    };
    driver.WaitUntilClear([&] {
        const std::vector<std::string> sent = AnalyticsSent(driver);
        // Order and number both count: one event more or less than wanted is a mismatch, so the
        // command has to list the whole sequence.
        const bool same = std::ranges::equal(sent, SplitDroppingEmpty(events[0], ';'), fits);
        return same ? "" : fmt::format("the events were \"{}\"", fmt::join(sent, "; "));
    });
}

void ExpectAudible(Driver& driver, const Arguments& wanted) {
    constexpr const char* kNames[2][2] = {{"both", "sound"}, {"music", "nothing"}};
    driver.WaitUntilClear([&] {
        // The first index is sound muted, the second music muted. With sound muted and music on,
        // [1][0] gives "music".
        const std::string audible = kNames[SoundManager::SoundMuted()][SoundManager::MusicMuted()];
        return audible == wanted[0] ? "" : "what can be heard is " + audible;
    });
}

Ref<FakeBrowser::Page> FindPage() {
    // The cast gives null both when there is no web view and when the device is not the fake one,
    // so either case reads as no open page.
    const auto* browser = dynamic_cast<FakeBrowser*>(Application::Device<WebViewDevice>());
    return browser ? browser->page : nullptr;
}

FakeBrowser::Page& AwaitPage(Driver& driver) {
    driver.WaitUntilClear([] { return FindPage() ? "" : "no page is open"; });
    return *FindPage();
}

void ExpectAddress(Driver& driver, const std::function<bool(const std::string&)>& fits) {
    driver.WaitUntilClear([&]() -> std::string {
        const auto page = FindPage();
        // The last entry of the history is taken as the page's present address.
        return !page ? "no page is open" : fits(page->history.back()) ? "" : "the page is " + page->history.back();
    });
}

void SendMessage(Driver& driver, const Arguments& message) {
    FakeBrowser::Page& page = AwaitPage(driver);
    // Without an ORIGIN the message comes from the page's own origin; giving one lets a journey
    // send it as from elsewhere. The message is queued first, and then a frame runs.
    page.news.emplace_back(WebMessage::Parse(message[0], message.Count() > 1 ? message[1] : page.Origin()));
    driver.RunFrame();
}

const Commands kCommands{
    {"expect analytics EVENTS", ExpectAnalytics},
    {"expect audible WHAT", ExpectAudible},
    {"expect page ADDRESS",
     [](Driver& driver, const Arguments& address) {
         ExpectAddress(driver, [&](const std::string& url) { return url == address[0]; });
     }},
    {"expect page contains TEXT",
     [](Driver& driver, const Arguments& text) {
         ExpectAddress(driver, [&](const std::string& url) { return url.find(text[0]) != url.npos; });
     }},
    {"expect no page",
     [](Driver& driver, const Arguments&) {
         driver.WaitUntilClear([] { return FindPage() ? "a page is open" : ""; });
     }},
    {"page goes to ADDRESS", [](Driver& driver, const Arguments& address) { AwaitPage(driver).Load(address[0]); }},
    {"page sends ADDRESS [ORIGIN]", SendMessage},
    {"page dies", [](Driver& driver, const Arguments&) { AwaitPage(driver).news.emplace_back(WebPage::Lost{}); }},
    {"no web view", [](Driver&, const Arguments&) { Application::Current().GetDevices().Set<WebViewDevice>(nullptr); }},
};

} // namespace
} // namespace Tumbo::Testing
