#pragma once

#include "engine/core/Names.h"

namespace Tumbo {

/// A mechanic that has a help page. The numbers are kept in the preferences: never renumber them.
enum class MechanicType {
    Advanced_Area,
    Advanced_Cluster,
    Advanced_Color,
    Advanced_Vacuum,
    Blocker_Simple,
    Blocker_Lock,
    Blocker_Spreading,
    Blocker_Alt_Spreading,
    Blocker_Gainer,
    Blocker_Movable,
    Quest_Tile,
    Jelly,
    Gravity,
    Empty,
    ignore,
};

constexpr auto EnumMembers(MechanicType) {
    using enum MechanicType;
    return NamedMembers<Advanced_Area, Advanced_Cluster, Advanced_Color, Advanced_Vacuum, Blocker_Simple, Blocker_Lock,
                        Blocker_Spreading, Blocker_Alt_Spreading, Blocker_Gainer, Blocker_Movable, Quest_Tile, Jelly,
                        Gravity, Empty, ignore>();
}

} // namespace Tumbo
