#pragma once

#include "engine/core/Math.h"
#include "engine/graphics/GraphicsDevices.h"

#include <cmath>

// Passes made by hand for the drawers' tests.
namespace Tumbo::Testing {

constexpr DrawPass::Corner kWhiteInk{0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0};

// Puts a quad of a picture's columns from `firstU` to `lastU`, all its rows, into a pass of the whole window.
inline void AddQuad(DrawPass& pass, DeviceTexture* texture, const Rect& rect, float firstU, float lastU, bool blend,
                    DrawPass::Corner ink = kWhiteInk) {
    const auto corner = [&](float across, float down) {
        ink.x = rect.x + rect.width * across;
        ink.y = rect.y + rect.height * down;
        ink.u = firstU + (lastU - firstU) * across;
        ink.v = down;
        return ink;
    };
    pass.batches.push_back({texture, {0, 0, pass.width, pass.height}, blend, pass.corners.size(), 6});
    pass.corners.insert(pass.corners.end(),
                        {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)});
}

// Turns the quad added last by `turn` radians about `middle`.
inline void TurnLastQuad(DrawPass& pass, Vec2 middle, float turn) {
    const float cosine = std::cos(turn), sine = std::sin(turn);
    for (auto corner = pass.corners.end() - 6; corner != pass.corners.end(); ++corner) {
        const Vec2 from = Vec2(corner->x, corner->y) - middle;
        corner->x = middle.x + from.x * cosine - from.y * sine;
        corner->y = middle.y + from.x * sine + from.y * cosine;
    }
}

} // namespace Tumbo::Testing
