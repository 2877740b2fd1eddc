#pragma once

#include <SDL_syswm.h>

namespace Tumbo::Platform {

// The few calls to the X server that the window and its drawing make themselves, taken from the X library that SDL has
// loaded already.
struct XCalls {
    using GetGeometry = Status (*)(::Display*, Drawable, ::Window* root, int* x, int* y, unsigned* width,
                                   unsigned* height, unsigned* border, unsigned* depth);
    using GetImage = XImage* (*)(::Display*, Drawable, int x, int y, unsigned width, unsigned height,
                                 unsigned long planes, int format);
    using Sync = int (*)(::Display*, Bool discard);
    using SetErrorHandler = XErrorHandler (*)(XErrorHandler);

    ::Display* display = nullptr;
    ::Window window = 0;
    GetGeometry getGeometry = nullptr;
    GetImage getImage = nullptr;
    Sync sync = nullptr;
    SetErrorHandler setErrorHandler = nullptr;
};

} // namespace Tumbo::Platform
