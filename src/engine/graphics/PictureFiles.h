#pragma once

#include "engine/graphics/Picture.h"

namespace Tumbo {

// Both read no more than the file's header, so they need no device. None when the header is not of that format.

// The root element gives the size by its width and height, and may give `data-slice="left top right bottom"`
// and `data-pivot="x y"` in the document's own coordinates.
std::shared_ptr<Picture> PictureFromSvg(std::string svg);
std::shared_ptr<Picture> PictureFromPng(std::string png);

} // namespace Tumbo
