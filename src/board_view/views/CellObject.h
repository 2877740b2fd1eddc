#pragma once

#include "engine/core/Object.h"

#include <array>

namespace Tumbo {

class SpriteRenderer;

/// The ground of one cell, with its stretch of the board's frame and its jelly. The animator hands it out.
class CellObject : public Component {
public:
    /// Clockwise: from above for sides, from the top left for corners.
    using Sides = std::array<bool, 4>;

    /// A cell texture, and the degrees by which it is turned.
    struct OutlineShape {
        int texture;
        float rotation;
        bool operator==(const OutlineShape&) const = default;
    };

    static void BuildTemplate(Object& object);
    /// `neighbours` says on which sides the board ends.
    static OutlineShape OutlineFor(Sides neighbours);

    void SetColor(Sides neighbours);
    /// Where the board ends only diagonally, the frames of two other cells meet and need a joint.
    void SetInnerCorners(Sides corners);
    void SetJellyAmount(int layers);
    void SetBlockerBg(int /*index*/) {}

    Ref<SpriteRenderer> ground, outline, jelly, blocker;
    int jellyAmount = 0;

private:
    void OnCreate() override;

    std::array<Ref<Object>, 4> innerCorners;
};

} // namespace Tumbo
