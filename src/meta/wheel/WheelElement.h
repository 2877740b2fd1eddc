#pragma once

#include "board/model/BoardEnums.h"
#include "engine/core/Math.h"

#include <string>

namespace Tumbo {

/// One field of the wheel of fortune: what it wins, and how its picture sits in the win overlay. The wheel's layout
/// holds eight of them, by field number.
struct WheelElement {
    /// The prize's picture in the win overlay.
    std::string sprite;
    /// Names the prize under its picture.
    std::string caption;
    int multiplier = 1;
    bool isWin = true;
    Vec2 size{180, 180};
    Vec2 offset{0, 0};
    BoosterType boosterType = BoosterType::None;
    PowerupType powerups = PowerupType::None;
    bool isJackpot = false;
};

} // namespace Tumbo
