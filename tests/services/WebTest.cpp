/*
 * Opens web pages in a fake browser and checks the top bar, the history, the messages a page sends
 * and the addresses built for the site. Closing and alerts are noted in the same list, so their
 * order can be compared too. Addresses carry the player's token, or a placeholder word while there
 * is none, and the log must never show it.
 */
#include "backend/VTSettings.h"
#include "engine/io/Settings.h"
#include "services/ServicesFixture.h"
#include "services/web/BrixmoorWebView.h"
#include "services/web/SiteLinks.h"
#include "state/BackendAdapter.h"

namespace Tumbo::Testing {
namespace {

class WebPages : public ServicesFixture {
protected:
    WebPages() {
        LoadPanels();
        // Subscribed after the panels are loaded, so alerts from that phase are not counted.
        BackendAdapter::NoServerConnection->Add([this](const std::string&) { happened.emplace_back("alert"); });
    }

    void Open(const std::string& url) {
        BrixmoorWebView::Instance().StartWebview(url, [this](bool) { happened.emplace_back("closed"); });
        RunFor(1);
    }
    void Tap(const char* button) {
        hand.Tap(*CanvasController::GetPanel<UI_WebviewTopbar>()->GetObject().FindDescendant(button));
        RunFor(1);
    }
    static bool BarIsOpen() { return Controller().IsOpen(Panels::Menu::TopbarWebview); }
};

TEST_F(WebPages, BackWalksTheHistoryAndThenCloses) {
    Open("https://site.test/a");
    // A tap outside the bar is passed on to the page with its position unchanged.
    hand.Tap(Vec2{100, 200});
    EXPECT_EQ(std::get<PointerReleased>(browser->page->input.back()).position, Vec2(100, 200));

    browser->page->Load("https://site.test/b");
    Tap("Back");
    EXPECT_THAT(browser->page->history, ElementsAre("https://site.test/a"));
    // The history is down to one page, so going back now closes the view.
    Tap("Back");
    EXPECT_FALSE(browser->page || BarIsOpen());
    EXPECT_THAT(Happened(), ElementsAre("closed"));
}

TEST_F(WebPages, ACloseMessageRemovesThePageAndNoMessageLeaksItsQuery) {
    Open("https://site.test/a");
    const auto first = browser->page;
    Open("https://site.test/b");
    // Opening a second address destroys the first page without reporting a close: one "closed" is
    // expected at the end for two openings.
    EXPECT_FALSE(first);

    // In the token %63 becomes c, while the cut-off %2 stays as written. The part after # is
    // dropped, and x without a value does no harm.
    const WebMessage signedIn = WebMessage::Parse("tumbo://auth/ok?x&token=se%63ret%2#top", "https://site.test");
    EXPECT_EQ(signedIn.arguments.at("token"), "secret%2");
    browser->page->news = {signedIn, WebMessage::Parse("tumbo://close", "https://site.test")};
    Step(2);
    EXPECT_TRUE(Logged("WebView UNKNOWN message: auth/ok"));
    EXPECT_FALSE(Logged("token"));
    // The message takes away the page alone. The bar stays and the close is reported when its
    // button is tapped.
    EXPECT_TRUE(!browser->page && BarIsOpen());
    Tap("Close");
    EXPECT_THAT(Happened(), ElementsAre("closed"));
}

TEST_F(WebPages, AForeignAddressOrADeadBrowserClosesTheViewWithAnAlert) {
    // An address that is not a web page never gets a page. The caller hears of the close first,
    // and then the alert is raised.
    Open("file:///etc/passwd");
    EXPECT_FALSE(browser->page || BarIsOpen() || CanvasController::IsAnimating());
    Open("https://site.test/a");
    browser->page->news = {WebPage::Lost{}};
    RunFor(1);
    EXPECT_FALSE(browser->page || BarIsOpen());
    EXPECT_THAT(Happened(), ElementsAre("closed", "alert", "closed", "alert"));
}

TEST_F(WebPages, AddressesCarryTheTokenAndTheLogDoesNot) {
    Settings::Set("backend.siteUrl", "https://site.test");
    // Replaces the real opening, so that a click records its address instead of showing a page.
    BackendAdapter::StartWebview = [this](const std::string& url, auto) { happened.push_back(url); };
    EXPECT_EQ(SiteAddress::VoucherShop(), "https://site.test/voucher-shop/?plugin=2&application_id=1&id=2&token=empty");
    LinkWebview{"", "/a?t={0}"}.OnClick();

    Backend::VTSettings::vtAuthToken("secret");
    EXPECT_EQ(SiteAddress::Account(), "https://site.test/login/?plugin=2&application_id=1&token=secret");
    // Doubled braces stand for single ones, so {{b}} comes out as {b}. The next link has an
    // unmatched brace; its text is used as it is, with {0} left in place.
    LinkWebview{"", "/{0}/{{b}}"}.OnClick();
    LinkWebview{"", "/c?t={0}}"}.OnClick();
    EXPECT_THAT(Happened(), ElementsAre("https://site.test/a?t=empty", "https://site.test/secret/{b}",
                                        "https://site.test/c?t={0}}"));
    EXPECT_FALSE(Logged("secret"));

    EXPECT_FALSE(LinkManager::KeyOf(SiteLink::Allowed_versions));
    EXPECT_EQ(LinkManager::KeyOf(SiteLink::APP_ID), "bs_izq_1925_qjlf");
}

} // namespace
} // namespace Tumbo::Testing
