#pragma once

#include "engine/core/Math.h"
#include "engine/graphics/Renderer.h"

namespace Tumbo {

/// Darkens all that lies behind it, but for some holes. Its object owns it.
class TutorialDim : public Renderer {
public:
    void Draw(Painter& painter) override;

    Color color = Color::Clear();
    /// In the object's own space. They may touch and overlap.
    std::vector<Rect> holes;
};

} // namespace Tumbo
