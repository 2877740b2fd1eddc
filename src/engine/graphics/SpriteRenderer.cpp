/*
 * Turns a sprite's size, pivot and colour settings into one painter call, drawn where its bounds
 * say.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/graphics/Painter.h"

namespace Tumbo {

Rect SpriteRenderer::Bounds() const {
    // A pivot of 0.5 and a size of {1, 1} give corners at -0.5 and 0.5.
    const Vec2 extent = size.value_or(sprite.Size() / sprite.pixelsPerUnit);
    return Rect::FromCorners(-sprite.Pivot() * extent, (1.F - sprite.Pivot()) * extent);
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite)
        return;
    Paint paint(color);
    paint.additive = additive;
    paint.greyscale = greyscale;
    painter.DrawSliced(sprite, Bounds(), paint, 1 / sprite.pixelsPerUnit);
}

} // namespace Tumbo
