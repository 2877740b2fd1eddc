#pragma once

#include "engine/graphics/Painter.h"
#include "engine/graphics/Renderer.h"
#include "engine/ui/Widget.h"

namespace Tumbo {

/// Something that fills its object's rectangle on a canvas.
class Graphic : public Renderer {
public:
    Color color;
    /// Whether it keeps the pointer from what lies behind it.
    bool catchesPointer = true;
    bool greyscale = false;
    bool additive = false;

protected:
    Paint CurrentPaint() const {
        Paint paint(color);
        paint.greyscale = greyscale;
        paint.additive = additive;
        return paint;
    }
};

/// Invisible, but it catches the pointer: a blocker, or a wider target for the button that it is a child of.
class HitArea : public Graphic {
public:
    void Draw(Painter& /*painter*/) override {}
};

/// Covers its parent.
inline Widget<HitArea> AddHitArea(Object& parent, std::string name) {
    return parent.AddChild(std::move(name)).Stretched().Add<HitArea>();
}

} // namespace Tumbo
