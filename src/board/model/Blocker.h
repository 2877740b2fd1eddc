#pragma once

#include <array>

#include "board/model/BoardEnums.h"

namespace Tumbo {

/// What takes a layer off a blocker.
enum class ReactionCondition {
    Nearby_Reaction,              ///< a match beside it, or an explosion that hits it
    Match_Pattern_Element_Inside, ///< being matched by the colour of the element inside
    Match_Pattern,                ///< being matched by its own colour
    SwapTile,                     ///< a match beside it that the swap of this very blocker made
};

enum class ActionEachTurn { None, Spread_To_Neigbour, Gain_Layer, Gain_And_Spread };

/// One row of the table that tells the six kinds of blocker apart.
struct Blocker {
    ElementType blockerType;
    ReactionCondition reactionCondition;
    int layers; ///< of a new blocker, and the most that gaining can reach
    bool hasElementInside;
    bool canBeMoved;
    ActionEachTurn actionEachTurn;
    int turnsBetweenReactions;
    bool stopsReactions; ///< line and area explosions end here

    static const std::array<Blocker, 6> allBlockers;

    /// Null for a type that is no blocker.
    static const Blocker* GetBlocker(ElementType type);
};

} // namespace Tumbo
