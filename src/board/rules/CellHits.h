#pragma once

#include "board/rules/Board.h"

/// What can happen to one cell. Every match, explosion and power-up is made of these. Each changes the grid at
/// once and returns what the player is to be shown and credited with later.
namespace Tumbo::Rules {

/// Both are multiplied by the cascade's multiplier.
inline constexpr int kPointsPerCell = 90;
inline constexpr int kPointsPerAdvancedElement = 180;

/// Removes a basic or advanced element with one layer of the jelly under it, or hits a blocker. With
/// `triggerAdvanced` an advanced element is stored to fire afterwards. Quest tiles are immune.
ExplodeTileData ExplodeTile(Board& board, Pos2D p, bool triggerAdvanced);

/// The same, except that every kind of blocker loses a layer.
ExplodeTileData ForceExplodeTile(Board& board, Pos2D p, bool triggerAdvanced);

/// Clears the cell, whatever it holds.
ExplodeTileData EmptyTile(Board& board, Pos2D p);

/// `p` must hold a blocker. Locks and movable blockers give way only to `isMatch` or `forceRemove`.
ExplodeTileData TryRemoveLayerFromBlocker(Board& board, Pos2D p, bool isMatch, bool forceRemove);

bool TileHasReactionContition(const Board& board, Pos2D p, ReactionCondition condition);

} // namespace Tumbo::Rules
