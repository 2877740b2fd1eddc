// The web view's eyes inside the page's own process, loaded there by the browser helper. The helper alone cannot tell
// which frame of a page asks for one of the game's addresses: it sees the address and the page on top, so a frame of
// another origin inside the site's page (an advert) would pass as the site. This answers the helper's questions from
// inside the page: whether the page on top holds any frame of another origin, whether it holds a frame that the site
// lets move the page on top by itself, and whether a touch at a point (or a key where the focus is) lands in a frame of
// another origin, which lets that frame move the page on top. Unasked, it tells the helper which
// requests for the game's addresses come from a frame below the top one. The helper then judges each message by its
// own frame.
//
// It reads the frames as the top page's document holds them, from a script world of its own that the pages' scripts
// cannot reach, so a frame counts whether or not it may run scripts.

#include <webkit2/webkit-web-extension.h>

#include <cstring>
#include <string>

#include "platform/web/FrameWatch.h"

namespace {

using namespace Tumbo::Platform::Web;

WebKitScriptWorld* watcher = nullptr;

/// Whether any frame inside the page, however deep, is of another origin than the top or of none (sandboxed or
/// opaque). A frame that cannot be looked into is of another origin.
constexpr char kHoldsForeign[] = R"((() => {
    const foreign = frame => {
        try {
            if (frame.origin === "null" || frame.origin !== top.origin)
                return true
            for (let i = 0; i < frame.frames.length; ++i)
                if (foreign(frame.frames[i]))
                    return true
            return false
        } catch (unreachable) {
            return true
        }
    }
    for (let i = 0; i < frames.length; ++i)
        if (foreign(frames[i]))
            return true
    return false
})())";

/// Whether a frame that the page holds, however deep in frames of its origin, is one that the site sandboxes but lets
/// send the page on top elsewhere without the player's touch ("allow-top-navigation"): the browser then cannot tell
/// whether the top or that frame asked for an address. A frame that needs a touch for it is one of another origin or
/// of none, whose touch is watched already.
constexpr char kMovesTop[] = R"((() => {
    const moves = held => {
        for (const element of held.querySelectorAll("iframe, frame")) {
            if (element.sandbox && element.hasAttribute("sandbox") && element.sandbox.contains("allow-top-navigation"))
                return true
            let inner = null
            try {
                inner = element.contentDocument
            } catch (unreachable) {
            }
            if (inner && moves(inner))
                return true
        }
        return false
    }
    return moves(document)
})())";

/// Whether the point (x, y) of the page, or with x below 0 the focus, lies in a frame of another origin or of none:
/// follows the frames that it lies in for as long as they are of the top's origin.
constexpr char kTouchesForeign[] = R"(((x, y) => {
    for (let held = document; ;) {
        const target = x < 0 ? held.activeElement : held.elementFromPoint(x, y)
        if (!target || !["IFRAME", "FRAME", "OBJECT", "EMBED"].includes(target.tagName))
            return false
        const inner = target.contentDocument
        if (!inner || !inner.defaultView || inner.defaultView.origin === "null" ||
            inner.defaultView.origin !== top.origin)
            return true
        if (x >= 0) {
            const box = target.getBoundingClientRect()
            x -= box.left + target.clientLeft
            y -= box.top + target.clientTop
        }
        held = inner
    }
}))";

/// The script's answer, true where it gave none.
bool Ask(WebKitWebPage* page, const std::string& script) {
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    WebKitFrame* top = webkit_web_page_get_main_frame(page);
    G_GNUC_END_IGNORE_DEPRECATIONS
    if (!top)
        return true;
    JSCContext* context = webkit_frame_get_js_context_for_script_world(top, watcher);
    JSCValue* answer = jsc_context_evaluate(context, script.c_str(), -1);
    const bool yes = !jsc_value_is_boolean(answer) || jsc_value_to_boolean(answer);
    g_object_unref(answer);
    g_object_unref(context);
    return yes;
}

gboolean OnQuestion(WebKitWebPage* page, WebKitUserMessage* message, gpointer) {
    const char* name = webkit_user_message_get_name(message);
    GVariant* parameters = webkit_user_message_get_parameters(message);
    if (std::strcmp(name, kSurveyMessage) == 0) {
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        WebKitFrame* top = webkit_web_page_get_main_frame(page);
        G_GNUC_END_IGNORE_DEPRECATIONS
        const std::string origin = OriginOf(top ? webkit_frame_get_uri(top) : nullptr);
        webkit_user_message_send_reply(
            message, webkit_user_message_new(
                         name, g_variant_new("(sbb)", origin.c_str(), Ask(page, kHoldsForeign), Ask(page, kMovesTop))));
        return TRUE;
    }
    if (std::strcmp(name, kTouchMessage) == 0 && parameters &&
        g_variant_is_of_type(parameters, G_VARIANT_TYPE("(ii)"))) {
        gint32 x = 0, y = 0;
        g_variant_get(parameters, "(ii)", &x, &y);
        const bool foreign =
            Ask(page, kTouchesForeign + std::string("(") + std::to_string(x) + ", " + std::to_string(y) + ")");
        webkit_user_message_send_reply(message, webkit_user_message_new(name, g_variant_new("(b)", foreign)));
        return TRUE;
    }
    return FALSE;
}

gboolean OnSendRequest(WebKitWebPage* page, WebKitURIRequest* request, WebKitURIResponse*, gpointer) {
    const char* address = webkit_uri_request_get_uri(request);
    if (!address || std::strncmp(address, kGameScheme, sizeof kGameScheme - 1) != 0)
        return FALSE;
    // The page's address is the one on its way in while the top frame goes there; a frame below leaves it as it was.
    const char* pageAddress = webkit_web_page_get_uri(page);
    if (!pageAddress || std::strcmp(pageAddress, address) != 0)
        webkit_web_page_send_message_to_view(
            page, webkit_user_message_new(kSubframeMessage, g_variant_new("(s)", address)), nullptr, nullptr, nullptr);
    return FALSE;
}

void OnPageCreated(WebKitWebExtension*, WebKitWebPage* page, gpointer) {
    g_signal_connect(page, "send-request", G_CALLBACK(OnSendRequest), nullptr);
    g_signal_connect(page, "user-message-received", G_CALLBACK(OnQuestion), nullptr);
}

} // namespace

extern "C" G_MODULE_EXPORT void webkit_web_extension_initialize(WebKitWebExtension* extension) {
    watcher = webkit_script_world_new();
    g_signal_connect(extension, "page-created", G_CALLBACK(OnPageCreated), nullptr);
}
