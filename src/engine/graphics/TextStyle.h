#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace Tumbo {

// Three rows of three, so that value % 3 is the column and value / 3 the row.
enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Everything about a text's look but its colour, which can change without a new layout. Lengths are in local units.
struct TextStyle {
    float size = 32;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    // Shrinks from `size` as far as `minSize`, until the text fits its area without breaking a word.
    bool bestFit = false;
    float minSize = 12;
    // Leaves out the lines below the area instead of overflowing it.
    bool truncate = false;
    float lineSpacing = 1;

    // Reads <b>, <i>, <u>, <color=#rrggbb[aa]|name>, <size=N|N%>, <link=id>, <br> and <sprite=group/name|index>.
    // Anything else between angle brackets shows as written.
    bool rich = true;
    std::vector<std::string> sprites; // the pictures that <sprite=0>, <sprite=1>... stand for

    float outline = 0; // how far it reaches beyond the letters
    Color outlineColor{0.169F, 0.137F, 0.314F, 1};
    Vec2 shadowOffset{0, 0}; // y upwards: {0, -3} is a drop shadow
    Color shadowColor{0.169F, 0.137F, 0.314F, 1};

    bool operator==(const TextStyle&) const = default;
};

} // namespace Tumbo
