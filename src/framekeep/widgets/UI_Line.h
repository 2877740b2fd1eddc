#pragma once

#include "engine/core/Object.h"

namespace Tumbo::inline Framekeep {

/// Lays its own rectangle, which has the line's width and its pivot at the bottom, from one point to another.
class UI_Line : public Component {
public:
    void SetPosition(Vec2 start, Vec2 end) {
        Object& line = GetObject();
        const Vec2 span = end - start;
        line.SetLocalPosition(start);
        line.size.y = glm::length(span);
        line.rotation += Degrees(std::atan2(span.y, span.x)) - 90.f - line.WorldRotation();
    }
};

} // namespace Tumbo::inline Framekeep
