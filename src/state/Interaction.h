#pragma once

#include <cstdint>
#include <optional>

#include "board/model/BoardEnums.h"

namespace Tumbo {

struct GridPosition {
    int X = 0;
    int Y = 0;

    bool operator==(const GridPosition&) const = default;
};

enum class InteractionType {
    BasicMove,
    Advanced,
    UsePowerup,
    UseBooster,
    PauseGame,
    UnPauseGame,
    HyperAdvanced,
    GameOver,    ///< Recorded by the interaction collector, never raised on the bus.
    ResumeLevel, ///< Likewise.
};

/// One thing that the player did in a level. `Type` says which of the other fields mean anything.
struct Interaction {
    /// Stamped with the present local time.
    static Interaction Now(InteractionType type);
    /// The local date and time, in ticks of 100 nanoseconds since 0001-01-01.
    static std::int64_t TicksNow();

    std::optional<GridPosition> MoveFrom;
    std::optional<GridPosition> MoveTo;
    std::int64_t DateTimeTick = 0;
    bool Won = false;
    InteractionType Type{};
    ElementType Advanced{};
    Tumbo::HyperAdvanced HyperAdvanced{};
    PowerupType Powerup{};
    BoosterType Booster{};
};

} // namespace Tumbo
