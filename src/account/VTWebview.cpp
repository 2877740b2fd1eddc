/*
 * Puts a web page on a canvas above the game, fades it in and acts on the messages it sends. A
 * token from the configured site goes into the settings, and the closing report is read back from
 * there, not from the message. The page and the callback are each taken out of their field before
 * use, so repeated or nested events find them empty.
 */
#include "account/VTWebview.h"

#include "backend/VTSettings.h"
#include "backend/VTToken.h"
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "framekeep/panels/CanvasController.h"

namespace Tumbo {
namespace {

using Backend::VTSettings;
using Backend::VTToken;

constexpr float kShowSeconds = 0.4f;
/// In front of every panel, the web view's top bar included.
constexpr int kPageSortingOrder = CanvasController::kSortingOrder + 3;

// Asks the settings afresh, so it is also true for a player who held a good token before the page
// opened.
bool HoldsGoodToken() {
    return VTToken::isGoodToken(VTSettings::vtAuthToken());
}

} // namespace

std::string VTWebview::OriginOf(const std::string& address) {
    const std::size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string::npos || schemeEnd == 0)
        return {};
    // The search starts behind "://", whose slashes would otherwise end the host at once. With
    // nothing after the host, the whole address is taken.
    const std::size_t hostEnd = address.find_first_of("/?#", schemeEnd + 3);
    std::string origin = address.substr(0, hostEnd);
    for (std::size_t i = 0; i < schemeEnd; ++i)
        origin[i] = char(std::tolower(static_cast<unsigned char>(origin[i])));
    return origin;
}

// The callback is in place before the page loads, as the view may report itself lost.
VTWebview::VTWebview(const std::string& url, std::function<void(bool)> onClosed) : callback(std::move(onClosed)) {
    webView = CreateWebView(url);
}

Ref<WebView> VTWebview::CreateWebView(const std::string& url) {
    // The canvas is found again by its name and reused, since Dispose destroys only the page on
    // it.
    Object* holder = Object::FindByName(kObjectName);
    if (!holder)
        holder = &MakeCanvas(Object::Create(kObjectName), kPageSortingOrder).GetObject();
    Object& page = holder->AddChild("Page").Stretched(0);
    auto& group = page.Add<CanvasGroup>();
    auto& view = page.Add<WebView>();
    view.pageFinished.Add(this, &VTWebview::OnLoadComplete);
    view.closeWanted.Add(this, [this] { OnWebViewShouldClose(); });
    view.messageReceived.Add(this, &VTWebview::OnReceivedMessage);
    // A browser that cannot start leaves the game as it was.
    view.lost.Add(this, [this] {
        Log::Warning("The sign-in page could not be shown");
        Dispose();
        // Comes last because the callback may destroy this object; nothing of it is touched
        // afterwards.
        if (const auto report = std::exchange(callback, {}))
            report(HoldsGoodToken());
    });
    view.Load(url);
    view.StartRoutine(Tween(Timing::Real(kShowSeconds), [&group](float progress) { group.alpha = progress; }));
    return view;
}

void VTWebview::Dispose() {
    if (const Ref<WebView> page = std::exchange(webView, nullptr))
        page->GetObject().SetActive(false).Destroy();
}

// The window keeps to portrait on the desktop, so there is no rotation to allow or to lock.
void VTWebview::OnLoadComplete(int, const std::string&) {}

bool VTWebview::OnWebViewShouldClose() {
    Dispose();
    return true;
}

void VTWebview::OnReceivedMessage(const WebMessage& message) {
    if (message.path == "auth/ok") {
        const std::string site = OriginOf(VTSettings::vtAuthWebBaseURL());
        // Without the test for empty, a base address that has no origin would match a message that
        // has none either.
        if (site.empty() || message.origin != site)
            return Log::Warning("WebView auth/ok from another site ignored");
        const auto token = message.arguments.find("token");
        if (token == message.arguments.end() || !VTToken::isGoodToken(token->second))
            return;
        // Storing the token does not end the view; that waits for "auth/close".
        VTSettings::vtAuthToken(token->second);
        Log::Info("Player Auth OK: signed in on the web site");
    } else if (message.path == "auth/logout") {
        Log::Error("Do NOT logout from WebView, use Application call to Logout() instead!");
    } else if (message.path == "auth/error") {
        Log::Info("Player Auth ERROR");
    } else if (message.path == "auth/close") {
        Log::Info("Player Auth CLOSE");
        Dispose();
        if (const auto report = std::exchange(callback, {}))
            report(HoldsGoodToken());
    } else {
        // The raw message may carry a token.
        Log::Error("WebView UNKNOWN message: {}", message.path);
    }
}

} // namespace Tumbo
