#include "state/BackendAdapter.h"

#include "backend/VTSettings.h"
#include "engine/core/Text.h"
#include "engine/io/Http.h"
#include "engine/web/WebView.h"
#include "framekeep/panels/CanvasController.h"

namespace Tumbo {
namespace {

/// The access token travels in a page's query, or wherever a link's pattern puts it.
std::string WithoutSecrets(const std::string& url) {
    std::string page = url.substr(0, url.find_first_of("?#"));
    const std::string token = Backend::VTSettings::vtAuthToken().value_or("");
    return token.empty() ? page : ReplaceAll(std::move(page), token, "");
}

/// The address with the player's token swapped for the one a guest's address holds. Given to another program, the
/// token would stay in its history and show in the list of processes.
std::string AsGuest(const std::string& url) {
    const std::string token = Backend::VTSettings::vtAuthToken().value_or("");
    if (token.empty())
        return url;
    return ReplaceAll(ReplaceAll(url, Http::Escape(token), "empty"), token, "empty");
}

} // namespace

void BackendAdapter::OpenWebView(const std::string& url) {
    Log::Info("opening {}", WithoutSecrets(url));
    OpenWebView(url, nullptr);
}

void BackendAdapter::OpenWebView(const std::string& url, Action callbackOnClose) {
    if (!WebView::Available())
        return OpenWeb(AsGuest(url));
    if (!*StartWebview)
        return Log::Error("There is no web view to open a page in");
    (*StartWebview)(url, WhileAlive(this, [this, onClose = std::move(callbackOnClose)](bool closed) {
                        if (!closed)
                            return;
                        if (onClose)
                            onClose();
                        backend->UpdatePlayer();
                    }));
}

void BackendAdapter::OpenAccountPage(const std::string& url, Action callbackOnClose) {
    if (!WebView::Available()) {
        Log::Warning("The account page needs the web view, which is not installed");
        return (*WebViewMissing)();
    }
    Log::Info("opening {}", WithoutSecrets(url));
    OpenWebView(url, std::move(callbackOnClose));
}

void BackendAdapter::OpenWeb(const std::string& address) {
    if (Network::IsReachable())
        OpenUrl(address);
    else
        CanvasController::OpenPanel(Panels::Alert::OffLine, Action(), true);
}

} // namespace Tumbo
