#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/ImmediateGui.h"

namespace Tumbo {

/// Lays the level editor's controls out in rows: each takes the rectangle at the cursor and moves the cursor on.
/// The editor owns it and lends it to its tabs. Rectangles are in screen units from the top left.
class EditorRows {
public:
    static constexpr Color kRed = Color::Hex(0xFF0000), kGreen = Color::Hex(0x00FF00);
    static constexpr bool kIndented = true;

    /// Holds a tint until the end of a block, and then goes back to white.
    class Tinted {
    public:
        Tinted(EditorRows& rows, Color color) : gui(*rows.gui) { gui.tint = color; }
        Tinted(const Tinted&) = delete;
        ~Tinted() { gui.tint = Color::White(); }

    private:
        ImmediateGui& gui;
    };

    /// Sizes the font and the rows for the screen, and puts the cursor in its top left corner.
    void BeginPass(Vec2 screenSize);

    /// The rectangle of the next row.
    Rect DrawGUIElement(bool indent = false, bool moveXAxis = false);
    /// The next row, cut in two at that share of its width.
    std::pair<Rect, Rect> SplitRow(bool indent = false, float share = .5f);

    void DrawBox(const std::string& title, bool indent = false, Color tint = {});
    void DrawBoxImg(const std::string& title, const Texture& texture, bool indent = false);
    bool DrawButton(const std::string& title, bool indent = false, Color tint = {});
    bool DrawButtonImg(const std::string& title, const Texture& texture, bool indent = false, Color tint = {});
    void DrawHeader(const std::string& title) { DrawBox(title, false, headerColor); }
    /// A button that flips `open`, which it answers with. Opening a section closes the others of its column, which
    /// would together run off the screen or into the rows at its foot.
    bool DrawSection(const std::string& title, bool& open, std::initializer_list<bool*> column = {});
    /// Nothing when the field's text is not a whole number.
    std::optional<int> DrawNumberField(const Rect& rect, const std::string& name, int value);

    void StartRightColumn() { seScreenPos = {screen.x - seButtonSize.x, 0.f}; }
    /// Puts the cursor where that many rows end at the bottom of the screen.
    void StartAtBottom(float x, int rowCount) { seScreenPos = {x, screen.y - seButtonSize.y * float(rowCount)}; }

    Ref<ImmediateGui> gui;
    Vec2 screen{0.f, 0.f};
    Vec2 seScreenPos{0.f, 0.f};
    Vec2 seButtonSize{150.f, 20.f};
    float seIndent = 15.f;
    Color headerColor{0.f, 1.f, 1.f};
    Color menuColor{1.f, .92f, .016f};
};

} // namespace Tumbo
