#pragma once

#include "board/rules/Board.h"

/// Where new elements come from.
namespace Tumbo::Rules {

TileElement GetBasicElement(int color);
/// A blocker at full strength, of a random colour of the level.
TileElement GetBlocker(Board& board, ElementType type);

/// What a spawn cell makes next: a colour from the bag, or now and then a quest tile that is due to come back.
TileElement NextSpawnedElement(Board& board);

/// Draws from a shuffled bag instead of rolling dice, so that no colour stays away for long.
int GetNextRandomBasicElement(Board& board);

/// A waiting quest tile if one is needed, otherwise any colour with equal chance.
TileElement GetBasicElement(Board& board);
/// Replaces the grid with one of that size, without holes or jelly.
void CreateTileMap(Board& board, Pos2D size, bool forceEmptyTiles);

} // namespace Tumbo::Rules
