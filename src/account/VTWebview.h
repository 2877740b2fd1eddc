#pragma once

#include "engine/web/WebView.h"

#include <functional>
#include <string>

namespace Tumbo {

/// Shows the site's sign-in page over the whole screen. The page answers with messages: "auth/ok" with a good token
/// signs the player in, "auth/close" ends the view and says whether the player now holds a good token.
///
/// Only a page of the configured site may sign the player in: the origin of "auth/ok" is checked.
class VTWebview : public Trackable {
public:
    static constexpr const char* kObjectName = "WebView";

    VTWebview(const std::string& url, std::function<void(bool loggedIn)> callback);
    ~VTWebview() { Dispose(); }
    VTWebview(const VTWebview&) = delete;
    VTWebview& operator=(const VTWebview&) = delete;

    Ref<WebView> CreateWebView(const std::string& url);
    /// Safe to call again, and from inside the view's own events.
    void Dispose();
    bool IsShowing() const { return bool(webView); }

    void OnLoadComplete(int status, const std::string& url);
    bool OnWebViewShouldClose();
    void OnReceivedMessage(const WebMessage& message);

    /// "scheme://host[:port]" of an address; empty for one that has none.
    static std::string OriginOf(const std::string& address);

private:
    Ref<WebView> webView;
    std::function<void(bool)> callback;
};

} // namespace Tumbo
