#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextBlock.h"

namespace Tumbo {

// A text in the world, aligned about its object's origin.
class TextRenderer : public Renderer {
public:
    void Draw(Painter& painter) override;

    std::string text;
    TextStyle style;
    Color color{1, 1, 1, 1};
    // How many of the style's units make one world unit: about 80 where a board tile is one unit wide.
    float pixelsPerUnit = 1;
    // Renderers that show the same text in the same style may share one, and have it laid out and painted only once.
    std::shared_ptr<TextBlock> block = std::make_shared<TextBlock>();
};

} // namespace Tumbo
