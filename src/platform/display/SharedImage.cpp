#include "platform/display/SharedImage.h"

#include "platform/display/XCalls.h"

#include <SDL_loadso.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <bit>

namespace Tumbo::Platform {

// Taken from the X libraries that SDL has loaded already, as the game links neither.
struct SharedImage::Calls {
    ::Display* (*openDisplay)(const char*) = nullptr;
    int (*closeDisplay)(::Display*) = nullptr;
    Status (*getWindowAttributes)(::Display*, ::Window, XWindowAttributes*) = nullptr;
    GC (*createGc)(::Display*, Drawable, unsigned long mask, XGCValues*) = nullptr;
    int (*freeGc)(::Display*, GC) = nullptr;
    int (*flush)(::Display*) = nullptr;
    int (*sync)(::Display*, Bool discard) = nullptr;
    Bool (*checkTypedEvent)(::Display*, int type, XEvent*) = nullptr;
    XErrorHandler (*setErrorHandler)(XErrorHandler) = nullptr;
    Bool (*queryExtension)(::Display*) = nullptr;
    int (*eventBase)(::Display*) = nullptr;
    XImage* (*createImage)(::Display*, Visual*, unsigned depth, int format, char* data, XShmSegmentInfo*,
                           unsigned width, unsigned height) = nullptr;
    Bool (*attach)(::Display*, XShmSegmentInfo*) = nullptr;
    Bool (*detach)(::Display*, XShmSegmentInfo*) = nullptr;
    Bool (*putImage)(::Display*, Drawable, GC, XImage*, int fromX, int fromY, int toX, int toY, unsigned width,
                     unsigned height, Bool tellDone) = nullptr;

    ::Display* display = nullptr; // the connection of its own
    ::Window window = 0;
    Visual* visual = nullptr;
    int depth = 0;
    GC gc = nullptr;
    int completion = 0; // the type of the event by which the server tells that it has read a put
};

struct SharedImage::Segment {
    XShmSegmentInfo info{0, -1, nullptr, True};
    XImage* image = nullptr;
    bool attached = false;
};

namespace {

template <typename Function>
bool Load(void* library, const char* name, Function& into) {
    into = library ? reinterpret_cast<Function>(SDL_LoadFunction(library, name)) : nullptr;
    return into != nullptr;
}

// The server answers a request that it refuses with an error, which Xlib hands to a handler of the whole process; the
// default one ends the program. While one stands, an error on the image's own connection is noted instead, and
// another connection's goes to the handler that stood before.
class RefusalCatch {
public:
    using SetHandler = XErrorHandler (*)(XErrorHandler);
    using Sync = int (*)(::Display*, Bool discard);

    RefusalCatch(::Display* on, SetHandler setHandler, Sync sync) : setHandler(setHandler), sync(sync) {
        display = on;
        refused = false;
        before = setHandler(Note);
    }
    ~RefusalCatch() { setHandler(before); }
    RefusalCatch(const RefusalCatch&) = delete;
    RefusalCatch& operator=(const RefusalCatch&) = delete;

    // Whether the server refused any request sent so far, once it has answered all of them.
    bool Refused() const {
        sync(display, False);
        return refused;
    }

private:
    static int Note(::Display* from, XErrorEvent* error) {
        if (from == display) {
            refused = true;
            return 0;
        }
        return before ? before(from, error) : 0;
    }

    SetHandler setHandler;
    Sync sync;
    static inline ::Display* display = nullptr;
    static inline bool refused = false;
    static inline XErrorHandler before = nullptr;
};

// The drawer writes each pixel as one 32-bit word 0xAARRGGBB in the processor's order. A window of direct colour
// shows them through the ramps that SDL gave its colour map, as the pixels that SDL would put do.
bool DrawerWritesItsPixels(const Visual& visual, int depth) {
    return (visual.c_class == TrueColor || visual.c_class == DirectColor) && (depth == 24 || depth == 32) &&
           visual.red_mask == 0xFF0000 && visual.green_mask == 0xFF00 && visual.blue_mask == 0xFF;
}

bool DrawerWritesItsPixels(const XImage& image) {
    const int order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    return image.bits_per_pixel == 32 && image.byte_order == order && image.bytes_per_line % 4 == 0;
}

} // namespace

SharedImage::SharedImage(std::unique_ptr<Calls> calls) : calls(std::move(calls)) {}

std::unique_ptr<SharedImage> SharedImage::Open(const XCalls& x) {
    auto calls = std::make_unique<Calls>();
    // Both are loaded already, and never unloaded, as SDL does not.
    void* xlib = SDL_LoadObject("libX11.so.6");
    void* extensions = SDL_LoadObject("libXext.so.6");
    const bool loaded =
        Load(xlib, "XOpenDisplay", calls->openDisplay) && Load(xlib, "XCloseDisplay", calls->closeDisplay) &&
        Load(xlib, "XGetWindowAttributes", calls->getWindowAttributes) && Load(xlib, "XCreateGC", calls->createGc) &&
        Load(xlib, "XFreeGC", calls->freeGc) && Load(xlib, "XFlush", calls->flush) &&
        Load(xlib, "XSync", calls->sync) && Load(xlib, "XCheckTypedEvent", calls->checkTypedEvent) &&
        Load(xlib, "XSetErrorHandler", calls->setErrorHandler) &&
        Load(extensions, "XShmQueryExtension", calls->queryExtension) &&
        Load(extensions, "XShmGetEventBase", calls->eventBase) &&
        Load(extensions, "XShmCreateImage", calls->createImage) && Load(extensions, "XShmAttach", calls->attach) &&
        Load(extensions, "XShmDetach", calls->detach) && Load(extensions, "XShmPutImage", calls->putImage);
    if (!loaded)
        return nullptr;
    calls->display = calls->openDisplay(DisplayString(x.display));
    if (!calls->display)
        return nullptr;
    calls->window = x.window;
    std::unique_ptr<SharedImage> shared(new SharedImage(std::move(calls)));
    Calls& opened = *shared->calls;
    if (!opened.queryExtension(opened.display))
        return nullptr;
    RefusalCatch refusal(opened.display, opened.setErrorHandler, opened.sync);
    XWindowAttributes attributes{};
    if (!opened.getWindowAttributes(opened.display, opened.window, &attributes) || refusal.Refused() ||
        !attributes.visual || !DrawerWritesItsPixels(*attributes.visual, attributes.depth))
        return nullptr;
    opened.visual = attributes.visual;
    opened.depth = attributes.depth;
    // A put makes no exposure events, and nothing else here is to send any.
    XGCValues values{};
    values.graphics_exposures = False;
    opened.gc = opened.createGc(opened.display, opened.window, GCGraphicsExposures, &values);
    if (!opened.gc || refusal.Refused())
        return nullptr;
    opened.completion = opened.eventBase(opened.display) + ShmCompletion;
    return shared;
}

SharedImage::~SharedImage() {
    Let();
    if (calls->gc)
        calls->freeGc(calls->display, calls->gc);
    calls->closeDisplay(calls->display);
}

// The segment goes from the system once neither the game nor the server has it.
void SharedImage::Let() {
    if (!segment)
        return;
    Writable();
    XShmSegmentInfo& info = segment->info;
    if (segment->attached) {
        calls->detach(calls->display, &info);
        calls->flush(calls->display);
    }
    if (info.shmaddr)
        shmdt(info.shmaddr);
    if (info.shmid >= 0 && !segment->attached)
        shmctl(info.shmid, IPC_RMID, nullptr);
    if (XImage* image = segment->image) {
        // The pixels are the segment's, and what the image was made with is ours: neither is the image's to free.
        image->data = nullptr;
        image->obdata = nullptr;
        XDestroyImage(image);
    }
    segment.reset();
    width = height = stride = 0;
}

bool SharedImage::Make(int newWidth, int newHeight) {
    Let();
    if (newWidth <= 0 || newHeight <= 0)
        return false;
    segment = std::make_unique<Segment>();
    XShmSegmentInfo& info = segment->info;
    segment->image =
        calls->createImage(calls->display, calls->visual, static_cast<unsigned>(calls->depth), ZPixmap, nullptr, &info,
                           static_cast<unsigned>(newWidth), static_cast<unsigned>(newHeight));
    XImage* image = segment->image;
    if (!image || !DrawerWritesItsPixels(*image)) {
        Let();
        return false;
    }
    info.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * image->height, IPC_CREAT | 0600);
    void* at = info.shmid >= 0 ? shmat(info.shmid, nullptr, 0) : reinterpret_cast<void*>(-1);
    if (at == reinterpret_cast<void*>(-1)) {
        Let();
        return false;
    }
    info.shmaddr = image->data = static_cast<char*>(at);
    info.readOnly = True;
    // A server on another machine cannot attach the segment, and refuses.
    {
        RefusalCatch refusal(calls->display, calls->setErrorHandler, calls->sync);
        calls->attach(calls->display, &info);
        segment->attached = !refusal.Refused();
    }
    if (!segment->attached) {
        Let();
        return false;
    }
    // Marked now, it goes even if the game ends without letting it go.
    shmctl(info.shmid, IPC_RMID, nullptr);
    width = newWidth;
    height = newHeight;
    stride = image->bytes_per_line / 4;
    return true;
}

std::uint32_t* SharedImage::Writable() {
    if (putting) {
        // Told already, nearly always; where not, the server's answer to a round trip comes after its word.
        XEvent event;
        if (!calls->checkTypedEvent(calls->display, calls->completion, &event)) {
            calls->sync(calls->display, False);
            calls->checkTypedEvent(calls->display, calls->completion, &event);
        }
        putting = false;
    }
    return segment ? reinterpret_cast<std::uint32_t*>(segment->image->data) : nullptr;
}

void SharedImage::Put(const std::vector<SDL_Rect>& rects) {
    if (!segment)
        return;
    // Within the image, or the server would refuse the put.
    std::vector<SDL_Rect> within;
    for (const SDL_Rect& rect : rects.empty() ? std::vector<SDL_Rect>{{0, 0, width, height}} : rects) {
        const int left = std::max(rect.x, 0), top = std::max(rect.y, 0);
        const int right = std::min(rect.x + rect.w, width), bottom = std::min(rect.y + rect.h, height);
        if (left < right && top < bottom)
            within.push_back({left, top, right - left, bottom - top});
    }
    if (within.empty())
        return;
    // A put is waited for only before the pixels are written into again, and one before it has to be over first.
    Writable();
    // The server reads the puts in order, so the word that the last is read tells for them all.
    for (std::size_t index = 0; index < within.size(); ++index) {
        const SDL_Rect& rect = within[index];
        calls->putImage(calls->display, calls->window, calls->gc, segment->image, rect.x, rect.y, rect.x, rect.y,
                        static_cast<unsigned>(rect.w), static_cast<unsigned>(rect.h),
                        index + 1 == within.size() ? True : False);
    }
    putting = true;
    calls->flush(calls->display);
}

} // namespace Tumbo::Platform
