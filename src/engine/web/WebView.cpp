/*
 * Joins a browser page to a canvas element. `Load` makes the page on first use and keeps it for
 * later addresses; from then on `Update` passes it size changes and pointer moves and raises its
 * polled news as events, while the input handlers send it the rest. The picture is pulled by the
 * texture when drawn. Before the first successful `Load` there is no page, and input and drawing
 * do nothing.
 */
#include "engine/web/WebView.h"

#include <charconv>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Http.h"
#include "engine/ui/Canvas.h"

namespace Tumbo {
namespace {

std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char code = 0;
        // Both characters after the percent sign must be hex digits: "a%20b" gives "a b", while
        // "100%" and "%zz" stay as they are.
        const bool escaped =
            text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, code, 16).ptr == digits + 2;
        plain += escaped ? static_cast<char>(code) : text[i];
        i += escaped ? 2 : 0;
    }
    return plain;
}

/// Takes what stands before the separator, and the separator, off the front; all of it when there is none.
std::string_view Take(std::string_view& text, std::string_view separator) {
    const std::string_view front = text.substr(0, text.find(separator));
    // With no separator, `front` is the whole text and the sum overshoots its end, hence the
    // limit.
    text.remove_prefix(std::min(text.size(), front.size() + separator.size()));
    return front;
}

} // namespace

// The views point into `message.raw`, so the address is moved there before it is cut. The fragment
// goes first, so that a "?" inside it starts no query. An address without "://" ends up wholly in
// `scheme`.
WebMessage WebMessage::Parse(std::string address, std::string senderOrigin) {
    WebMessage message{.raw = std::move(address), .origin = std::move(senderOrigin)};
    std::string_view whole = message.raw;
    std::string_view query = Take(whole, "#");
    std::string_view path = Take(query, "?");
    message.scheme = Take(path, "://");
    message.path = path.ends_with('/') ? path.substr(0, path.size() - 1) : path;
    while (!query.empty()) {
        std::string_view value = Take(query, "&");
        // Decoded only after the cuts, so "%26" in a value does not split it. A repeated name
        // keeps its last value, and a name without "=" gets an empty one.
        const std::string name = Unescape(Take(value, "="));
        message.arguments[name] = Unescape(value);
    }
    return message;
}

bool WebView::Available() {
    return Application::Device<WebViewDevice>() != nullptr;
}

void WebView::Load(const std::string& url) {
    auto* device = Application::Device<WebViewDevice>();
    if (!device || !Http::IsWebAddress(url)) {
        Log::Warning(Http::IsWebAddress(url) ? "There is no browser to show a page in"
                                             : "Only http and https pages open");
        // `lost` waits for the next update, so it is not raised inside the caller's `Load`. A page
        // already open stays.
        lossOwed = true;
        return;
    }
    if (!page) {
        page = device->NewPage();
        pageSize = GetObject().RectSize();
        page->Resize(pageSize);
        // The weak pointer lets the page end with the component even if the texture lives on.
        picture = Texture::Stream(pageSize, [source = std::weak_ptr(page)]() -> const Bitmap* {
            const auto live = source.lock();
            return live ? live->NewPicture() : nullptr;
        });
    }
    page->Load(url);
}

void WebView::GoBack() {
    if (page)
        page->GoBack();
}

void WebView::CleanCache() {
    if (page)
        page->CleanCache();
}

void WebView::Draw(Painter& painter) {
    if (page)
        painter.Draw(picture, GetObject().LocalRect(), CurrentPaint());
}

void WebView::Update() {
    if (std::exchange(lossOwed, false))
        return lost();
    if (!page)
        return;
    if (const Vec2 size = GetObject().RectSize(); size != pageSize)
        page->Resize(pageSize = size);
    if (Input::PointerDelta() != Vec2{0.f, 0.f})
        Send(PointerMoved{OnPage(Input::PointerPosition())});
    // The list belongs to this loop, so it survives a handler that resets `page`. The check then
    // drops the remaining news.
    for (const WebPage::News& news : page->Poll())
        if (IsActiveAndEnabled())
            Announce(news);
}

void WebView::Announce(const WebPage::News& news) {
    if (const auto* finished = std::get_if<WebPage::Finished>(&news))
        pageFinished(finished->status, finished->url);
    else if (const auto* message = std::get_if<WebMessage>(&news))
        messageReceived(*message);
    else if (std::holds_alternative<WebPage::CloseWanted>(news))
        closeWanted();
    else
        lost();
}

void WebView::OnPointerDown(const PointerEvent& event) {
    Send(PointerPressed{OnPage(event.position)});
}

void WebView::OnPointerUp(const PointerEvent& event) {
    Send(PointerReleased{OnPage(event.position)});
}

void WebView::OnKey(KeyCode key) {
    Send(KeyPressed{key});
    // Only one call comes per key, so the release follows at once; otherwise the page would take
    // the key as held.
    Send(KeyReleased{key});
}

void WebView::Send(const InputEvent& event) {
    if (page)
        page->Send(event);
}

Vec2 WebView::OnPage(Vec2 screenPoint) const {
    // With the bottom left corner at (-200, -150), the local point (0, 0) becomes (200, 150).
    return ScreenToLocal(GetObject(), screenPoint) - GetObject().LocalRect().At(Anchor::kBottomLeft);
}

} // namespace Tumbo
