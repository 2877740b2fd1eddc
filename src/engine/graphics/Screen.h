#pragma once

#include "engine/core/Math.h"

// The screen as the game sees it: logical units with the origin at the bottom left, whatever the size of the window.
namespace Tumbo::Screen {

inline constexpr float kWidth = 720;
inline constexpr float kHeight = 1280;

inline Vec2 Size() {
    return {kWidth, kHeight};
}

} // namespace Tumbo::Screen
