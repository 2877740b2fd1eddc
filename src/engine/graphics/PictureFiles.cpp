/*
 * Builds a Picture from the text of an SVG or the bytes of a PNG, taking its measures from the
 * header and leaving the pixels for later. Each maker checks the header, returns null if the size
 * is missing or out of range, and stores a rasterise function that holds the source by shared
 * pointer. PictureStore calls that function when it needs pixels, and falls back on the checkered
 * bitmap when decoding yields none.
 */
#include "engine/graphics/PictureFiles.h"

#include <cctype>
#include <charconv>

namespace Tumbo {
namespace {

// Keeps a hostile or mistaken header from asking for gigabytes.
constexpr float kLargestSide = 8192;

bool IsSane(Vec2 size) {
    return size.x > 0 && size.y > 0 && size.x <= kLargestSide && size.y <= kLargestSide;
}

// The numbers of an attribute in an opening tag, if it has exactly `count` of them.
std::vector<float> Numbers(std::string_view tag, const std::string& attribute, std::size_t count) {
    std::size_t at = 0;
    // Whitespace must come before the name, so that "stroke-width=" does not pass for "width=".
    do
        at = tag.find(attribute + '=', at + 1);
    while (at != tag.npos && !std::isspace(static_cast<unsigned char>(tag[at - 1])));
    // The 2 skips the equals sign and the opening quote.
    if (at == tag.npos || at + attribute.size() + 2 > tag.size())
        return {};

    std::vector<float> numbers;
    std::string_view rest = tag.substr(at + attribute.size() + 2);
    for (float number = 0;; numbers.push_back(number)) {
        rest.remove_prefix(std::min(rest.find_first_not_of(" ,"), rest.size()));
        const auto [end, error] = std::from_chars(rest.begin(), rest.end(), number);
        if (error != std::errc() || !std::isfinite(number))
            break;
        rest = {end, rest.end()};
    }
    // Parsing stops at the first thing that is no number, so "24px" gives 24, while "100%" is
    // refused.
    return numbers.size() == count && !rest.starts_with('%') ? numbers : std::vector<float>();
}

} // namespace

std::shared_ptr<Picture> PictureFromSvg(std::string svg) {
    // Shared because the store copies the rasterise function to its workers, which may run after
    // the picture has gone.
    const auto source = std::make_shared<const std::string>(std::move(svg));
    const std::size_t start = source->find("<svg");
    if (start == std::string::npos)
        return nullptr;
    const std::string_view tag = std::string_view(*source).substr(start, source->find('>', start) - start);
    const auto width = Numbers(tag, "width", 1), height = Numbers(tag, "height", 1), box = Numbers(tag, "viewBox", 4);
    if (width.empty() || height.empty() || !IsSane({width[0], height[0]}))
        return nullptr;

    const Vec2 size(width[0], height[0]);
    auto picture = std::make_shared<Picture>(Picture::Kind::Vector, size,
                                             [source](const PictureDevice& device, int across, int down) {
                                                 return device.RasteriseSvg(*source, across, down);
                                             });
    const Rect page = box.empty() ? Rect{0, 0, size.x, size.y} : Rect{box[0], box[1], box[2], box[3]};
    if (page.IsEmpty())
        return nullptr;
    // The pivot becomes a share of the page with y counted from the bottom: "50 25" on a page of
    // 200 by 100 gives 0.25, 0.75.
    if (const auto pivot = Numbers(tag, "data-pivot", 2); !pivot.empty())
        picture->pivot = {(pivot[0] - page.x) / page.width, 1 - (pivot[1] - page.y) / page.height};
    if (const auto slice = Numbers(tag, "data-slice", 4); !slice.empty()) {
        const Vec2 unit = size / page.Size();
        picture->slice = {slice[0] * unit.x, slice[1] * unit.y, slice[2] * unit.x, slice[3] * unit.y};
    }
    return picture;
}

std::shared_ptr<Picture> PictureFromPng(std::string png) {
    // The length is explicit because the literal contains zero bytes.
    constexpr std::string_view kOpening("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    if (png.size() < kOpening.size() + 8 || !png.starts_with(kOpening))
        return nullptr;
    const auto bigEndianAt = [&](std::size_t offset) {
        std::uint32_t value = 0;
        // Without the cast, a signed byte above 127 would smear ones over the higher bits.
        for (const char byte : png.substr(offset, 4))
            value = value << 8 | static_cast<unsigned char>(byte);
        return value;
    };
    const Vec2 size(bigEndianAt(kOpening.size()), bigEndianAt(kOpening.size() + 4));
    if (!IsSane(size))
        return nullptr;

    // The move empties png, so the size has to be read before it.
    const auto source = std::make_shared<const std::string>(std::move(png));
    auto picture =
        std::make_shared<Picture>(Picture::Kind::Fixed, size, [source](const PictureDevice& device, int, int) {
            return device.DecodePng(*source);
        });
    picture->png = source;
    return picture;
}

Bitmap MissingPictureBitmap(int width, int height) {
    constexpr int kSquarePixels = 16;
    Bitmap bitmap(width, height);
    // Both colours are fully opaque; pixel (20, 5) lies in square 1 + 0, which is odd and so dark.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.At(x, y) = (x / kSquarePixels + y / kSquarePixels) % 2 == 0 ? 0xFFFF00FF : 0xFF202020;
    return bitmap;
}

} // namespace Tumbo
