#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"

#include <optional>

namespace Tumbo {

// Shows a picture with its pivot on the object's origin. With no sprite it shows nothing.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string_view path) : sprite(Sprite::Load(path)) {}

    void Draw(Painter& painter) override;
    // What it covers, in the object's own coordinates.
    Rect Bounds() const;

    Sprite sprite;
    Color color{1, 1, 1, 1};
    // Stretches whatever the sprite is to this size, such as {1, 1} for a board tile; a nine-slice keeps its borders.
    // Without it the sprite has its own size over its pixelsPerUnit.
    std::optional<Vec2> size;
    bool additive = false;
    bool greyscale = false;
};

} // namespace Tumbo
