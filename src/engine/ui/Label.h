#pragma once

#include "engine/graphics/TextBlock.h"
#include "engine/ui/Graphic.h"

namespace Tumbo {

/// Rich text laid out in its rectangle; a side of no length is unbounded. The pointer passes through it. It is laid
/// out only when it is drawn or measured, and again only after its text, style or size has changed.
class Label : public Graphic {
public:
    explicit Label(std::string text = {}, TextStyle style = {});

    virtual const std::string& Text() const { return shownText; }
    virtual void SetText(std::string text) { shownText = std::move(text); }

    /// Its positions are measured from `TextOrigin`.
    const TextLayout& Layout() { return Block().Layout(); }
    /// Changes whenever the characters may have moved.
    int LayoutCount();
    /// The top left corner of the rectangle, in the object's own space.
    Vec2 TextOrigin() const { return GetObject().LocalRect().At(Anchor::kTopLeft); }
    /// The room that the text wants when wrapped to `width`, or on unbroken lines for 0.
    Vec2 PreferredSize(float width = 0.f) { return Block().PreferredSize(width); }
    /// The index in `Layout().links` of the link at a point of the screen, or -1.
    int LinkAt(Vec2 screenPoint);

    void Draw(Painter& painter) override;

    TextStyle style;

protected:
    /// Called from `LateUpdate` when the rectangle has another size than on the frame before.
    virtual void OnSizeChanged() {}
    void LateUpdate() override;

private:
    TextBlock& Block();

    std::string shownText;
    TextBlock block;
    Vec2 knownSize{0.f, 0.f};
};

Widget<Label> AddLabel(Object& parent, std::string name, std::string text = {}, TextStyle style = {});

} // namespace Tumbo
