#include "engine/ui/Label.h"

#include "engine/ui/Canvas.h"

#include <typeinfo>

namespace Tumbo {

Label::Label(std::string text, TextStyle style) : style(std::move(style)), shownText(std::move(text)) {
    catchesPointer = false;
}

TextBlock& Label::Block() {
    block.Set(shownText, style, GetObject().RectSize());
    return block;
}

int Label::LayoutCount() {
    Layout();
    return block.LayoutCount();
}

int Label::LinkAt(Vec2 screenPoint) {
    return Layout().LinkAt(ScreenToLocal(GetObject(), screenPoint) - TextOrigin());
}

void Label::LateUpdate() {
    // The size is watched only for a class that hears of its changes. A plain label, as most are, has nothing to do
    // each frame, and the base's hook takes it off the list of those visited.
    if (typeid(*this) == typeid(Label))
        return Component::LateUpdate();
    const Vec2 size = GetObject().RectSize();
    if (std::exchange(knownSize, size) != size)
        OnSizeChanged();
}

void Label::Draw(Painter& painter) {
    // The rows of a long list that are scrolled far away are never laid out. The margin allows for overflowing text.
    const Rect rect = GetObject().LocalRect();
    if (shownText.empty() || (!rect.IsEmpty() && !painter.IsVisible(rect.Inflated(kScreenSize.x))))
        return;
    const Painter::Scope scope(painter);
    if (greyscale)
        painter.Greyscale();
    Block().Draw(painter, TextOrigin(), color);
}

Widget<Label> AddLabel(Object& parent, std::string name, std::string text, TextStyle style) {
    return parent.AddChild(std::move(name)).Add<Label>(std::move(text), std::move(style));
}

} // namespace Tumbo
