#include "platform/display/CairoPictures.h"

#include "platform/display/CairoCanvas.h"

#include <librsvg/rsvg.h>

#include <cstring>

namespace Tumbo::Platform {

Bitmap CairoPictures::RasteriseSvg(std::string_view svg, int width, int height) const {
    // Read from memory, the document has no base address and so cannot pull in other files.
    const GlibPtr<RsvgHandle> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr));
    RsvgRectangle page{};
    if (!handle || !rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &page.width, &page.height) ||
        page.width <= 0 || page.height <= 0)
        return {};

    Bitmap bitmap(width, height);
    const CairoCanvas canvas(bitmap);
    // Each axis is stretched to whole pixels, so that an opaque picture stays opaque along its edges.
    cairo_scale(canvas, width / page.width, height / page.height);
    if (!rsvg_handle_render_document(handle.get(), canvas, &page, nullptr))
        return {};
    return bitmap;
}

Bitmap CairoPictures::DecodePng(std::string_view png) const {
    const auto read = [](void* source, unsigned char* data, unsigned length) {
        auto& rest = *static_cast<std::string_view*>(source);
        if (rest.size() < length)
            return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, rest.data(), length);
        rest.remove_prefix(length);
        return CAIRO_STATUS_SUCCESS;
    };
    const SurfacePtr decoded(cairo_image_surface_create_from_png_stream(read, &png));
    if (cairo_surface_status(decoded.get()) != CAIRO_STATUS_SUCCESS)
        return {};

    // Painting it converts whatever format the file had.
    Bitmap bitmap(cairo_image_surface_get_width(decoded.get()), cairo_image_surface_get_height(decoded.get()));
    const CairoCanvas canvas(bitmap);
    cairo_set_source_surface(canvas, decoded.get(), 0, 0);
    cairo_paint(canvas);
    return bitmap;
}

std::string CairoPictures::EncodePng(const Bitmap& bitmap) const {
    const auto write = [](void* sink, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(sink)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    Bitmap copy = bitmap; // Cairo wants writable pixels even to read them
    std::string png;
    if (!copy || cairo_surface_write_to_png_stream(CairoCanvas(copy).Surface(), write, &png) != CAIRO_STATUS_SUCCESS)
        return {};
    return png;
}

} // namespace Tumbo::Platform
