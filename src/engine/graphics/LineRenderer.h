#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"

#include <vector>

namespace Tumbo {

// A ribbon through some points, whose width and colour change evenly along its length.
class LineRenderer : public Renderer {
public:
    void Draw(Painter& painter) override;

    std::vector<Vec2> points;
    bool worldSpace = true; // or else the points, and the widths, are in the object's own coordinates
    float startWidth = 1, endWidth = 1;
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};
    Texture texture; // stretched along the line, left to right; plain colour without one
    bool additive = false;
};

} // namespace Tumbo
