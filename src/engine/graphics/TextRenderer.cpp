/*
 * Draws a text through its block, scaled from style units to world units.
 */
#include "engine/graphics/TextRenderer.h"

#include "engine/core/Object.h"
#include "engine/graphics/Painter.h"

namespace Tumbo {

void TextRenderer::Draw(Painter& painter) {
    const Painter::Scope scope(painter);
    painter.SetTransform(GetObject().WorldTransform() * Affine::From({0, 0}, 0, Vec2(1 / pixelsPerUnit)));
    // An area without sides neither wraps nor limits the text.
    block->Set(text, style, {0, 0});
    block->Draw(painter, {0, 0}, color);
}

} // namespace Tumbo
