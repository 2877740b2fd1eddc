#pragma once

#include "engine/graphics/GraphicsDevices.h"
#include "engine/graphics/TextStyle.h"

#include <optional>

namespace Tumbo {

// A stretch of plain text, in bytes, with one look.
struct TextRun {
    std::size_t begin = 0, end = 0;
    float scale = 1; // of the font size
    bool bold = false, italic = false, underline = false;
    std::optional<Color> color;
    float gap = 0; // when above 0, the run is an empty space this many font sizes wide, kept for a sprite
};

// A text shaped and broken into lines. Placing the lines is the engine's business.
class ShapedLines {
public:
    struct Job {
        int width, height;         // of the bitmap
        Vec2 scale;                // pixels to a unit
        std::vector<Vec2> origins; // where each line's baseline starts, in units, y downwards; the rest are left out
        Color color;
        const TextStyle& style;
    };

    virtual ~ShapedLines() = default;
    virtual Bitmap Rasterise(const Job&) const { return {}; }

    std::vector<std::size_t> lineStarts; // never empty
    std::vector<float> advances;         // one for each byte; a character's first byte has its whole width
};

class TextDevice {
public:
    virtual ~TextDevice() = default;

    // `text` is valid UTF-8 and `runs` cover it in order. A `wrapWidth` of 0 breaks lines at line feeds only.
    virtual std::unique_ptr<ShapedLines> Shape(const std::string& text, const std::vector<TextRun>& runs,
                                               float fontSize, float wrapWidth) = 0;
};

} // namespace Tumbo
