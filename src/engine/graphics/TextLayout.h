#pragma once

#include "engine/graphics/TextStyle.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tumbo {

struct ShapedText;

// Where a character stands: the top left corner of its place in the line, its advance and the line's height.
struct CharacterBox {
    Vec2 cursor{0, 0};
    float width = 0;
    float height = 0;
    bool startsCharacter = true; // false for the later bytes of one character
};

struct TextLink {
    std::string id;
    std::size_t begin = 0, end = 0;
};

// A text laid out in an area. Positions are relative to the area's top left corner, y upwards, so they have y <= 0.
// Indexes are bytes of the UTF-8 source; a tag's bytes count as characters without width. With no text device every
// character is half as wide as the font size, so that rules built on layout can be tested.
struct TextLayout {
    // A side of `area` that is zero or less is unbounded, and the text is aligned about that edge.
    static TextLayout Make(std::string_view text, const TextStyle& style, Vec2 area);

    // The index of the character boundary nearest to a point.
    std::size_t CaretAt(Vec2 point) const;
    // The index in `links` of the link under a point, or -1.
    int LinkAt(Vec2 point) const;

    Vec2 size{0, 0};    // of the lines themselves
    float fontSize = 0; // after best fit
    int lineCount = 0;
    std::vector<CharacterBox> characters; // one for each byte, and one for the end of the text
    std::size_t visibleCount = 0;         // the bytes before the first line that does not fit the area's height
    std::vector<TextLink> links;

    std::shared_ptr<const ShapedText> shaped; // for the drawing code
};

// The text as it reads, without the tags that a rich style understands.
std::string StripRichTags(std::string_view text);

} // namespace Tumbo
