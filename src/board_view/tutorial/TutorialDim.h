#pragma once

#include "engine/core/Math.h"
#include "engine/graphics/Renderer.h"

namespace Tumbo {

/// Darkens all of the board camera's view but for some holes. The tutorial overlay owns it.
class TutorialDim : public Renderer {
public:
    void Draw(Painter& painter) override;

    Color color = Color::Clear();
    /// In the world. They may touch and overlap.
    std::vector<Rect> holes;
};

} // namespace Tumbo
