#pragma once

#include "engine/core/Math.h"

// The screen as the game sees it: logical units with the origin at the bottom left, whatever the size of the window.
namespace Tumbo::Screen {

inline constexpr float kWidth = kScreenSize.x;
inline constexpr float kHeight = kScreenSize.y;

inline Vec2 Size() {
    return kScreenSize;
}

} // namespace Tumbo::Screen
