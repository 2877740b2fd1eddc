// The browser behind the game's web view: one page in an offscreen window, in its own process, so that the game never
// links the toolkit and a crash of the page ends here. It speaks over its standard input and output.
//
// From the game, one line each: "load URL", "size W H", "back", "clean", "down X Y", "up X Y", "move X Y",
// "wheel DX DY", "key NAME", "text UTF8". Positions are from the top left.
// To the game: "finished STATUS URL", "message ORIGIN ADDRESS", "close", "history 0|1", and "picture W H" followed
// by W * H native-endian premultiplied ARGB pixels.
//
// A message's ORIGIN is that of the frame that sent it, or "null" where that cannot be told. The frame watcher inside
// the page's process (FrameWatch.cpp, loaded from beside this program) is asked about the page as each request for
// the game's address comes: while every frame of the page is of the top page's origin, whichever of them asked speaks
// for that origin. Once the page holds a frame of another origin, the request goes on into the page's process, which
// tells one from a frame below the top (refused) from the top page's own, which fails there as an address no browser
// can show and is passed on. That holds until the player touches a frame of another origin, which the browser then
// lets move the page on top as it likes; the watcher is asked where each press and key lands before it goes in. Nor
// is any request believed while the page holds a frame that the site sandboxes but lets move the page on top without a
// touch ("allow-top-navigation"), for the request may then be that frame's.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/web/FrameWatch.h"

namespace {

using namespace Tumbo::Platform::Web;

/// The folder beside this program that holds the frame watcher, in the build tree and installed alike.
constexpr char kExtensionFolder[] = "webview-extension";
/// Often enough for a page that moves, and rare enough to leave the game its frames.
constexpr guint kSnapshotMilliseconds = 60;

struct Browser {
    GtkWidget* window = nullptr;
    WebKitWebView* view = nullptr;
    std::string inbox;
    bool snapshotting = false;
    int width = 720, height = 1168;
    /// Whether the player has touched a frame of another origin since the page came. Once touched, the browser lets
    /// that frame send the page on top anywhere for as long as the frame stays, so the top's messages are in doubt.
    bool foreignTouched = false;
    /// The game's addresses let on into the page's process, each with the origin on top when it was asked for.
    std::vector<std::pair<std::string, std::string>> awaiting;
    /// A failed visit to the game's address ends a load that the game never saw begin.
    bool swallowFinished = false;
};

Browser browser;

void Write(const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = write(STDOUT_FILENO, bytes, size);
        if (written <= 0)
            _exit(0); // the game has gone
        bytes += written;
        size -= std::size_t(written);
    }
}

void Say(const std::string& line) {
    const std::string framed = line + "\n";
    Write(framed.data(), framed.size());
}

bool IsGameAddress(const char* address) {
    return address && std::strncmp(address, kGameScheme, sizeof kGameScheme - 1) == 0;
}

/// Takes `address` off the awaited, giving the origin on top when it was asked for, or nothing if it was not awaited.
std::optional<std::string> TakeAwaited(const char* address) {
    const auto found = std::find_if(browser.awaiting.begin(), browser.awaiting.end(),
                                    [address](const auto& awaited) { return awaited.first == address; });
    if (found == browser.awaiting.end())
        return std::nullopt;
    std::string origin = std::move(found->second);
    browser.awaiting.erase(found);
    return origin;
}

void OnSnapshot(GObject* source, GAsyncResult* result, gpointer) {
    browser.snapshotting = false;
    cairo_surface_t* surface = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(source), result, nullptr);
    if (!surface)
        return;
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    if (data && cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32) {
        Say("picture " + std::to_string(width) + " " + std::to_string(height));
        for (int row = 0; row < height; ++row)
            Write(data + std::ptrdiff_t(row) * stride, std::size_t(width) * 4);
    }
    cairo_surface_destroy(surface);
}

gboolean TakeSnapshot(gpointer) {
    if (!browser.snapshotting) {
        browser.snapshotting = true;
        webkit_web_view_get_snapshot(browser.view, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE,
                                     nullptr, OnSnapshot, nullptr);
    }
    return G_SOURCE_CONTINUE;
}

/// A request for the game's address, while the frame watcher is asked about the page.
struct Asked {
    WebKitPolicyDecision* decision;
    std::string address, top;
    bool newWindow;
};

void OnSurvey(GObject* view, GAsyncResult* result, gpointer data) {
    const std::unique_ptr<Asked> asked(static_cast<Asked*>(data));
    WebKitUserMessage* reply = webkit_web_view_send_message_to_page_finish(WEBKIT_WEB_VIEW(view), result, nullptr);
    GVariant* parameters = reply ? webkit_user_message_get_parameters(reply) : nullptr;
    const char* top = nullptr;
    gboolean foreign = TRUE, movesTop = TRUE;
    if (parameters && g_variant_is_of_type(parameters, G_VARIANT_TYPE("(sbb)")))
        g_variant_get(parameters, "(&sbb)", &top, &foreign, &movesTop);
    // A frame that may move the page on top by itself could be what asked, whichever frame the request seems to come
    // from, so nothing that the page asks for is believed while it holds one.
    const bool known = top && asked->top == top && !movesTop;
    if (known && foreign && !asked->newWindow && !browser.foreignTouched) {
        browser.awaiting.emplace_back(asked->address, asked->top);
        webkit_policy_decision_use(asked->decision);
    } else {
        // Only frames of the top page's origin could have asked; else nothing tells which did, and none is believed.
        Say("message " + (known && !foreign ? asked->top : std::string("null")) + " " + asked->address);
        webkit_policy_decision_ignore(asked->decision);
    }
    if (reply)
        g_object_unref(reply);
    g_object_unref(asked->decision);
}

gboolean OnDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
        return FALSE;
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* address = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    if (!IsGameAddress(address))
        return FALSE;
    const std::string top = OriginOf(webkit_web_view_get_uri(view));
    // A server that sends a frame on to the game's address is no page of the frame's, and may be any frame's: an
    // advert's address whose answer sends it here arrives before the advert has a document to be known by.
    if (webkit_navigation_action_is_redirect(action)) {
        Say(std::string("message null ") + address);
        webkit_policy_decision_ignore(decision);
        return TRUE;
    }
    // The decision waits for the frame watcher's survey of the page as it stands.
    auto* asked = new Asked{WEBKIT_POLICY_DECISION(g_object_ref(decision)), address, top,
                            type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION};
    webkit_web_view_send_message_to_page(view, webkit_user_message_new(kSurveyMessage, nullptr), nullptr, OnSurvey,
                                         asked);
    return TRUE;
}

gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, const char* address, GError*, gpointer) {
    if (!IsGameAddress(address))
        return FALSE;
    // Only the top frame's loads fail here, so the top page asked: it stays as it was, without a page of the error.
    if (const std::optional<std::string> origin = TakeAwaited(address))
        Say("message " + *origin + " " + address);
    browser.swallowFinished = true;
    return TRUE;
}

gboolean OnUserMessage(WebKitWebView*, WebKitUserMessage* message, gpointer) {
    const char* name = webkit_user_message_get_name(message);
    GVariant* parameters = webkit_user_message_get_parameters(message);
    if (std::strcmp(name, kSubframeMessage) == 0 && parameters &&
        g_variant_is_of_type(parameters, G_VARIANT_TYPE("(s)"))) {
        const char* address = nullptr;
        g_variant_get(parameters, "(&s)", &address);
        if (TakeAwaited(address))
            Say(std::string("message null ") + address);
    }
    return TRUE;
}

void OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
    if (event == WEBKIT_LOAD_COMMITTED) {
        // A new page on top: what was touched or asked for on the one before has gone with it.
        browser.foreignTouched = false;
        browser.awaiting.clear();
    }
    if (event != WEBKIT_LOAD_FINISHED || std::exchange(browser.swallowFinished, false))
        return;
    guint status = 0;
    if (WebKitWebResource* resource = webkit_web_view_get_main_resource(view))
        if (WebKitURIResponse* response = webkit_web_resource_get_response(resource))
            status = webkit_uri_response_get_status_code(response);
    const char* address = webkit_web_view_get_uri(view);
    Say("history " + std::string(webkit_web_view_can_go_back(view) ? "1" : "0"));
    Say("finished " + std::to_string(status) + " " + (address ? address : ""));
    TakeSnapshot(nullptr);
}

void OnClose(WebKitWebView*, gpointer) {
    Say("close");
}

GdkDevice* Pointer() {
    return gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
}

void Deliver(GdkEvent* event) {
    gdk_event_set_device(event, Pointer());
    gtk_main_do_event(event);
    gdk_event_free(event);
}

GdkEvent* NewEvent(GdkEventType type) {
    GdkEvent* event = gdk_event_new(type);
    GdkWindow* window = gtk_widget_get_window(GTK_WIDGET(browser.view));
    event->any.window = GDK_WINDOW(g_object_ref(window));
    event->any.send_event = TRUE;
    return event;
}

void Button(GdkEventType type, double x, double y) {
    GdkEvent* event = NewEvent(type);
    event->button.time = GDK_CURRENT_TIME;
    event->button.x = event->button.x_root = x;
    event->button.y = event->button.y_root = y;
    event->button.button = 1;
    event->button.state = type == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
    Deliver(event);
}

void Motion(double x, double y) {
    GdkEvent* event = NewEvent(GDK_MOTION_NOTIFY);
    event->motion.time = GDK_CURRENT_TIME;
    event->motion.x = event->motion.x_root = x;
    event->motion.y = event->motion.y_root = y;
    Deliver(event);
}

void Wheel(double dx, double dy) {
    GdkEvent* event = NewEvent(GDK_SCROLL);
    event->scroll.time = GDK_CURRENT_TIME;
    event->scroll.direction = GDK_SCROLL_SMOOTH;
    event->scroll.delta_x = dx;
    event->scroll.delta_y = dy;
    event->scroll.x = browser.width / 2.0;
    event->scroll.y = browser.height / 2.0;
    Deliver(event);
}

void Key(guint keyval) {
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    guint16 code = 0;
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_display_get_default()), keyval, &keys,
                                          &count) &&
        count > 0)
        code = guint16(keys[0].keycode);
    g_free(keys);
    for (const GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
        GdkEvent* event = NewEvent(type);
        event->key.time = GDK_CURRENT_TIME;
        event->key.keyval = keyval;
        event->key.hardware_keycode = code;
        gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default())));
        gtk_main_do_event(event);
        gdk_event_free(event);
    }
}

guint KeyvalOf(const std::string& name) {
    static const std::pair<const char*, guint> kKeys[] = {
        {"Return", GDK_KEY_Return}, {"Escape", GDK_KEY_Escape}, {"Backspace", GDK_KEY_BackSpace},
        {"Delete", GDK_KEY_Delete}, {"Tab", GDK_KEY_Tab},       {"Left", GDK_KEY_Left},
        {"Right", GDK_KEY_Right},   {"Up", GDK_KEY_Up},         {"Down", GDK_KEY_Down},
        {"Home", GDK_KEY_Home},     {"End", GDK_KEY_End},       {"Space", GDK_KEY_space},
    };
    for (const auto& [key, keyval] : kKeys)
        if (name == key)
            return keyval;
    return name.size() == 1 ? gdk_unicode_to_keyval(guint32(std::tolower(name[0]))) : 0;
}

void OnTouchAnswer(GObject* view, GAsyncResult* result, gpointer) {
    WebKitUserMessage* reply = webkit_web_view_send_message_to_page_finish(WEBKIT_WEB_VIEW(view), result, nullptr);
    GVariant* parameters = reply ? webkit_user_message_get_parameters(reply) : nullptr;
    gboolean foreign = TRUE;
    if (parameters && g_variant_is_of_type(parameters, G_VARIANT_TYPE("(b)")))
        g_variant_get(parameters, "(b)", &foreign);
    browser.foreignTouched = browser.foreignTouched || foreign;
    if (reply)
        g_object_unref(reply);
}

/// Asks whether the press at (x, y), or a key where the focus is for (-1, -1), reaches a frame of another origin.
/// Asked before the input goes to the page, the answer comes before any request that the input makes.
void AskTouch(double x, double y) {
    webkit_web_view_send_message_to_page(browser.view,
                                         webkit_user_message_new(kTouchMessage, g_variant_new("(ii)", int(x), int(y))),
                                         nullptr, OnTouchAnswer, nullptr);
}

void Resize(int width, int height) {
    browser.width = std::max(width, 1);
    browser.height = std::max(height, 1);
    gtk_widget_set_size_request(GTK_WIDGET(browser.view), browser.width, browser.height);
    gtk_window_resize(GTK_WINDOW(browser.window), browser.width, browser.height);
}

void Obey(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    std::string rest = line.size() > command.size() ? line.substr(command.size() + 1) : "";
    double x = 0, y = 0;
    if (command == "load") {
        webkit_web_view_load_uri(browser.view, rest.c_str());
    } else if (command == "size" && words >> x >> y) {
        Resize(int(x), int(y));
    } else if (command == "back") {
        webkit_web_view_go_back(browser.view);
    } else if (command == "clean") {
        webkit_web_context_clear_cache(webkit_web_view_get_context(browser.view));
    } else if (command == "down" && words >> x >> y) {
        AskTouch(x, y);
        Button(GDK_BUTTON_PRESS, x, y);
    } else if (command == "up" && words >> x >> y) {
        Button(GDK_BUTTON_RELEASE, x, y);
    } else if (command == "move" && words >> x >> y) {
        Motion(x, y);
    } else if (command == "wheel" && words >> x >> y) {
        Wheel(x, y);
    } else if (command == "key") {
        AskTouch(-1, -1);
        if (const guint keyval = KeyvalOf(rest))
            Key(keyval);
    } else if (command == "text") {
        AskTouch(-1, -1);
        for (const char* c = rest.c_str(); *c; c = g_utf8_next_char(c))
            Key(gdk_unicode_to_keyval(g_utf8_get_char(c)));
    }
}

gboolean OnInput(GIOChannel*, GIOCondition condition, gpointer) {
    char buffer[4096];
    const ssize_t got = (condition & G_IO_IN) ? read(STDIN_FILENO, buffer, sizeof buffer) : 0;
    if (got <= 0) {
        gtk_main_quit();
        return G_SOURCE_REMOVE;
    }
    browser.inbox.append(buffer, std::size_t(got));
    for (std::size_t end; (end = browser.inbox.find('\n')) != std::string::npos;) {
        const std::string line = browser.inbox.substr(0, end);
        browser.inbox.erase(0, end + 1);
        Obey(line);
    }
    return G_SOURCE_CONTINUE;
}

} // namespace

int main(int argc, char** argv) {
    if (!gtk_init_check(&argc, &argv)) {
        std::fputs("tumbo-webview: there is no display\n", stderr);
        return 1;
    }
    // Before the first view, which starts the page's process.
    if (gchar* self = g_file_read_link("/proc/self/exe", nullptr)) {
        gchar* folder = g_path_get_dirname(self);
        gchar* extensions = g_build_filename(folder, kExtensionFolder, nullptr);
        webkit_web_context_set_web_extensions_directory(webkit_web_context_get_default(), extensions);
        g_free(extensions);
        g_free(folder);
        g_free(self);
    }
    browser.window = gtk_offscreen_window_new();
    browser.view = WEBKIT_WEB_VIEW(webkit_web_view_new());
    WebKitSettings* settings = webkit_web_view_get_settings(browser.view);
    webkit_settings_set_enable_developer_extras(settings, FALSE);
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    gtk_container_add(GTK_CONTAINER(browser.window), GTK_WIDGET(browser.view));
    Resize(browser.width, browser.height);
    gtk_widget_show_all(browser.window);
    gtk_widget_grab_focus(GTK_WIDGET(browser.view));

    g_signal_connect(browser.view, "decide-policy", G_CALLBACK(OnDecidePolicy), nullptr);
    g_signal_connect(browser.view, "load-changed", G_CALLBACK(OnLoadChanged), nullptr);
    g_signal_connect(browser.view, "load-failed", G_CALLBACK(OnLoadFailed), nullptr);
    g_signal_connect(browser.view, "user-message-received", G_CALLBACK(OnUserMessage), nullptr);
    g_signal_connect(browser.view, "close", G_CALLBACK(OnClose), nullptr);

    GIOChannel* input = g_io_channel_unix_new(STDIN_FILENO);
    g_io_add_watch(input, GIOCondition(G_IO_IN | G_IO_HUP | G_IO_ERR), OnInput, nullptr);
    g_timeout_add(kSnapshotMilliseconds, TakeSnapshot, nullptr);
    gtk_main();
    return 0;
}
