/*
 * Turns a moving cursor into rectangles and draws the immediate-mode controls in them. BeginPass
 * must come first in a pass, because it sets the row size that the other methods read and returns
 * the cursor to the corner. DrawGUIElement then hands out rows, and the box and button helpers
 * build on it.
 */
#include "tools/editor/EditorRows.h"

#include "engine/core/Text.h"

namespace Tumbo {

void EditorRows::BeginPass(Vec2 screenSize) {
    screen = screenSize;
    gui->fontSize = static_cast<float>(RoundToInt(screen.y * .025f));
    // On a screen of 1100 by 1080, a row is 200 wide and 54 high.
    seButtonSize = {screen.x / 5.5f, std::floor(screen.y / 20.f)};
    seScreenPos = {0.f, 0.f};
}

Rect EditorRows::DrawGUIElement(bool indent, bool moveXAxis) {
    const float shift = indent ? seIndent : 0.f;
    // The indent is also taken off the width, so indented rows keep the same right edge.
    const Rect row{seScreenPos.x + shift, seScreenPos.y, seButtonSize.x - shift, seButtonSize.y};
    seScreenPos += moveXAxis ? Vec2(seButtonSize.x, 0.f) : Vec2(0.f, seButtonSize.y);
    return row;
}

std::pair<Rect, Rect> EditorRows::SplitRow(bool indent, float share) {
    const Rect row = DrawGUIElement(indent);
    const float left = row.width * share;
    return {{row.x, row.y, left, row.height}, {row.x + left, row.y, row.width - left, row.height}};
}

void EditorRows::DrawBox(const std::string& title, bool indent, Color tint) {
    const Tinted tinted(*this, tint);
    gui->Box(DrawGUIElement(indent), title);
}

void EditorRows::DrawBoxImg(const std::string& title, const Texture& texture, bool indent) {
    gui->Box(DrawGUIElement(indent), title, texture);
}

bool EditorRows::DrawButton(const std::string& title, bool indent, Color tint) {
    return DrawButtonImg(title, {}, indent, tint);
}

bool EditorRows::DrawButtonImg(const std::string& title, const Texture& texture, bool indent, Color tint) {
    const Tinted tinted(*this, tint);
    return gui->Button(DrawGUIElement(indent), title, texture);
}

bool EditorRows::DrawSection(const std::string& title, bool& open, std::initializer_list<bool*> column) {
    if (!DrawButton(title, false, menuColor))
        return open;
    open = !open;
    // Closing a section leaves the others as they are. Flags are compared by address, so the
    // column may include this section's own flag.
    if (open)
        for (bool* other : column)
            *other = other == &open;
    return open;
}

std::optional<int> EditorRows::DrawNumberField(const Rect& rect, const std::string& name, int value) {
    return ParseInt(gui->TextField(rect, name, std::to_string(value)));
}

} // namespace Tumbo
