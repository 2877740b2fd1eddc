// The web view's eyes inside the page's own process, loaded there by the browser helper. The helper alone cannot tell
// which frame of a page asks for one of the game's addresses: it sees the address and the page on top, so a frame of
// another origin inside the site's page (an advert) would pass as the site. This sees every frame as its document
// arrives, and tells the helper whether the page on top holds any frame of another origin, and which requests for the
// game's addresses come from a frame below the top one, and when the player touches a frame of another origin (which
// lets that frame send the page on top to an address of its choosing). The helper then judges each message by its
// own frame.

#include <webkit2/webkit-web-extension.h>

#include <cstring>
#include <string>
#include <utility>

#include "platform/web/Origin.h"

namespace {

using Tumbo::Platform::Web::OriginOf;

struct Page {
    std::string top = "null";
    bool foreign = false;
};

constexpr char kPageKey[] = "tumbo-frames";

/// Where a frame's own origin is read and its input heard, apart from the page's scripts.
WebKitScriptWorld* watcher = nullptr;
WebKitWebExtension* self = nullptr;

/// The input that lets a frame move the page on top, heard before any of the frame's own scripts can stop it.
constexpr char kHearActivation[] = R"(
for (const type of ["mousedown", "mouseup", "pointerdown", "pointerup", "click", "keydown", "touchend"])
    addEventListener(type, event => { if (event.isTrusted) activated() }, true)
)";

/// What was last told about the page, kept with it so that the helper hears only what changed.
Page& PageOf(WebKitWebPage* page) {
    auto* known = static_cast<Page*>(g_object_get_data(G_OBJECT(page), kPageKey));
    if (!known) {
        known = new Page;
        g_object_set_data_full(G_OBJECT(page), kPageKey, known, [](gpointer data) { delete static_cast<Page*>(data); });
    }
    return *known;
}

void Tell(WebKitWebPage* page, const char* name, GVariant* parameters) {
    webkit_web_page_send_message_to_view(page, webkit_user_message_new(name, parameters), nullptr, nullptr, nullptr);
}

/// Whether the frame, or a frame that holds it, is of another origin than the page on top, or of none (sandboxed or
/// opaque). A frame of the top's origin inside one of another origin counts too: touching it lets the outer one move
/// the top. Whatever the frame's address says, this reads the origins that its document and theirs really have.
constexpr char kIsForeign[] = R"((() => {
    try {
        for (let frame = self; frame !== top; frame = frame.parent)
            if (frame.origin === "null" || frame.origin !== top.origin)
                return true
        return false
    } catch (unreachable) {
        return true
    }
})())";

bool IsForeign(WebKitFrame* frame) {
    JSCContext* context = webkit_frame_get_js_context_for_script_world(frame, watcher);
    JSCValue* answer = jsc_context_evaluate(context, kIsForeign, -1);
    const bool foreign = !jsc_value_is_boolean(answer) || jsc_value_to_boolean(answer);
    g_object_unref(answer);
    g_object_unref(context);
    return foreign;
}

void OnActivated(gpointer pageId) {
    if (WebKitWebPage* page = webkit_web_extension_get_page(self, *static_cast<guint64*>(pageId)))
        Tell(page, Tumbo::Platform::Web::kActivationMessage, nullptr);
}

void HearActivation(WebKitWebPage* page, WebKitFrame* frame) {
    // By the page's number, as the frame's script may outlive the page.
    auto* pageId = g_new(guint64, 1);
    *pageId = webkit_web_page_get_id(page);
    JSCContext* context = webkit_frame_get_js_context_for_script_world(frame, watcher);
    JSCValue* report =
        jsc_value_new_function(context, "activated", G_CALLBACK(OnActivated), pageId, g_free, G_TYPE_NONE, 0);
    jsc_context_set_value(context, "activated", report);
    g_object_unref(jsc_context_evaluate(context, kHearActivation, -1));
    g_object_unref(report);
    g_object_unref(context);
}

void OnWindowCleared(WebKitScriptWorld*, WebKitWebPage* page, WebKitFrame* frame, gpointer) {
    Page& known = PageOf(page);
    if (webkit_frame_is_main_frame(frame)) {
        // A new document on top: the frames of the one before have gone with it.
        known.top = OriginOf(webkit_frame_get_uri(frame));
        known.foreign = false;
    } else if (!IsForeign(frame)) {
        return;
    } else {
        HearActivation(page, frame);
        if (std::exchange(known.foreign, true))
            return;
    }
    Tell(page, Tumbo::Platform::Web::kFramesMessage, g_variant_new("(sb)", known.top.c_str(), known.foreign));
}

gboolean OnSendRequest(WebKitWebPage* page, WebKitURIRequest* request, WebKitURIResponse*, gpointer) {
    const char* address = webkit_uri_request_get_uri(request);
    if (!address ||
        std::strncmp(address, Tumbo::Platform::Web::kGameScheme, sizeof Tumbo::Platform::Web::kGameScheme - 1) != 0)
        return FALSE;
    // The page's address is the one on its way in while the top frame goes there; a frame below leaves it as it was.
    const char* pageAddress = webkit_web_page_get_uri(page);
    if (!pageAddress || std::strcmp(pageAddress, address) != 0)
        Tell(page, Tumbo::Platform::Web::kSubframeMessage, g_variant_new("(s)", address));
    return FALSE;
}

void OnPageCreated(WebKitWebExtension*, WebKitWebPage* page, gpointer) {
    g_signal_connect(page, "send-request", G_CALLBACK(OnSendRequest), nullptr);
}

} // namespace

extern "C" G_MODULE_EXPORT void webkit_web_extension_initialize(WebKitWebExtension* extension) {
    self = extension;
    watcher = webkit_script_world_new();
    g_signal_connect(extension, "page-created", G_CALLBACK(OnPageCreated), nullptr);
    g_signal_connect(webkit_script_world_get_default(), "window-object-cleared", G_CALLBACK(OnWindowCleared), nullptr);
}
