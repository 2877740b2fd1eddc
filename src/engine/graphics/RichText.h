#pragma once

#include "engine/graphics/TextDevice.h"
#include "engine/graphics/TextLayout.h"
#include "engine/graphics/Texture.h"

namespace Tumbo {

// A label's source text taken apart into the characters that show and the looks that its tags give them.
struct RichText {
    struct InlineSprite {
        std::size_t index; // in `plain`
        std::string name;
    };

    // Bytes that are not UTF-8 become question marks. Unless `readTags` is set, the whole text is one run.
    static RichText Parse(std::string_view source, float fontSize, bool readTags);

    std::string plain;
    std::vector<TextRun> runs;
    std::vector<std::size_t> plainIndex; // for each byte of the source, and for its end
    std::vector<TextLink> links;         // in indexes of the source
    std::vector<InlineSprite> sprites;
};

// What TextBlock needs to draw a layout.
struct ShapedText {
    struct PlacedSprite {
        Texture texture;
        Vec2 corner, size; // bottom left
    };

    std::unique_ptr<ShapedLines> lines;
    std::vector<Vec2> origins; // of the baselines of the lines that are drawn
    std::vector<PlacedSprite> sprites;
    Vec2 inkMin{0, 0}, inkMax{0, 0}; // around the letters, their outline and their shadow
    bool hasOwnColors = false;       // or else it can be drawn white once and tinted
};

} // namespace Tumbo
