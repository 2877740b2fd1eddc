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

private:
    TextBlock block;
};

} // namespace Tumbo
