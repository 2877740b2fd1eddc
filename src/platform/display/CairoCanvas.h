/*
 * Wraps Cairo's and GLib's C handles in owning pointers, and builds on them a drawing context
 * whose output lands directly in a bitmap's pixels.
 */
#pragma once

#include "engine/graphics/GraphicsDevices.h"

#include <cairo.h>
#include <glib-object.h>

namespace Tumbo::Platform {

// The release function is part of the type, so the deleter itself stores nothing.
template <auto Release>
struct Releaser {
    template <class T>
    void operator()(T* handle) const {
        Release(handle);
    }
};
template <class T>
using GlibPtr = std::unique_ptr<T, Releaser<g_object_unref>>;
using SurfacePtr = std::unique_ptr<cairo_surface_t, Releaser<cairo_surface_destroy>>;

// Lets Cairo draw straight into a bitmap, which must outlive it: the two share one pixel format.
class CairoCanvas {
public:
    explicit CairoCanvas(Bitmap& bitmap)
        : surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                      CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                                      bitmap.width * 4)),
          context(cairo_create(surface.get())) {}

    operator cairo_t*() const { return context.get(); }
    cairo_surface_t* Surface() const { return surface.get(); }

private:
    // Must stay above `context`: members are initialised in declaration order, and the context is
    // created from this surface.
    SurfacePtr surface;
    std::unique_ptr<cairo_t, Releaser<cairo_destroy>> context;
};

} // namespace Tumbo::Platform
