#pragma once

#include "engine/graphics/TextLayout.h"
#include "engine/graphics/Texture.h"

#include <optional>

namespace Tumbo {

class Painter;

// The cached layout and texture behind one label, which owns it. Hand it the label's text, style and area before every
// use: it lays out again only when they differ from the last time, and makes pixels only when it is drawn.
class TextBlock {
public:
    void Set(std::string_view newText, const TextStyle& newStyle, Vec2 newArea);

    const TextLayout& Layout();
    // The size that the text wants at its full font size when wrapped to `width` (unbounded if zero or less).
    Vec2 PreferredSize(float width = 0);
    // Draws with the area's top left corner at `topLeft`. The alpha also fades outline, shadow and inline sprites.
    void Draw(Painter& painter, Vec2 topLeft, Color color);

    // How many times it has been laid out: a change tells the owner that character boxes have moved.
    int LayoutCount() const { return layoutCount; }

private:
    struct Measure {
        float width;
        Vec2 size;
    };

    std::string text;
    TextStyle style;
    Vec2 area{0, 0};

    std::optional<TextLayout> layout;
    std::optional<Measure> unbounded, wrapped;
    int layoutCount = 0;
    Texture texture;
    Color textureColor{1, 1, 1, 1};
};

} // namespace Tumbo
