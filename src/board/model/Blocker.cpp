/*
 * Holds the table of blocker rules and finds the row for an element type, so that behaviour is
 * read from data instead of being tested type by type.
 */
#include "board/model/Blocker.h"

#include <algorithm>

namespace Tumbo {

using enum ElementType;
using enum ReactionCondition;
using enum ActionEachTurn;

// clang-format off
const std::array<Blocker, 6> Blocker::allBlockers{{
    // type                 loses a layer by  layers  holds  moves  each turn           wait  stops
    {Blocker_Simple,        Nearby_Reaction,  6,      false, false, None,               0,    false},
    {Blocker_Lock,          Match_Pattern,    1,      true,  false, None,               0,    false},
    {Blocker_Spreading,     Nearby_Reaction,  1,      false, false, Spread_To_Neigbour, 3,    false},
    {Blocker_Alt_Spreading, Nearby_Reaction,  2,      false, false, Gain_And_Spread,    3,    false},
    {Blocker_Gainer,        Nearby_Reaction,  6,      false, false, Gain_Layer,         2,    false},
    {Blocker_Movable,       SwapTile,         1,      false, true,  None,               2,    true},
}};
// clang-format on

const Blocker* Blocker::GetBlocker(ElementType type) {
    // The result points into the static table, so callers must not delete it. Basic, for example,
    // has no row and gives null, which TileElement takes to mean that no blocker rule applies.
    const auto row = std::ranges::find(allBlockers, type, &Blocker::blockerType);
    return row == allBlockers.end() ? nullptr : &*row;
}

} // namespace Tumbo
