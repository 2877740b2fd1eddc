#pragma once

#include "engine/graphics/GraphicsDevices.h"

namespace Tumbo::Platform {

// Pictures through librsvg and Cairo. It keeps no state, so any thread may call it.
class CairoPictures : public PictureDevice {
public:
    Bitmap RasteriseSvg(std::string_view svg, int width, int height) const override;
    Bitmap DecodePng(std::string_view png) const override;
    std::string EncodePng(const Bitmap& bitmap) const override;
};

} // namespace Tumbo::Platform
