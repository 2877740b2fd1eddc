#pragma once

#include <span>

#include "board/rules/Board.h"

/// The five shapes of explosion, and the advanced elements that are made of them. Each shape changes the grid at
/// once and adds one sequence to the pending ones.
namespace Tumbo::Rules {

inline constexpr int kClusterTargets = 4;
inline constexpr int kVacuumBanTurns = 2;

/// What an explosion does to each cell that it reaches: ExplodeTile, unless a combination or power-up knows better.
using ActionOnTile = ExplodeTileData (*)(Board& board, Pos2D p, bool triggerAdvanced);
/// Cells removed just before an explosion, to be shown with it.
using ExplodeIncludes = std::span<const ExplodeTileData>;

/// 2 x `layers` + 1 parallel lines, each from edge to edge unless a blocker stops it.
void RowExplosion(Board& board, Pos2D start, bool isColumnExplosion, int layers, ExplodeIncludes includes = {});
/// The square that reaches `layers` cells from the start, less what lies in a stopping blocker's shadow.
void AreaExplosion(Board& board, Pos2D start, bool triggerAdvancedOnStartLocation, int layers, ActionOnTile action,
                   ExplodeIncludes includes = {});
/// Random targets: breakable blockers first, then advanced elements, then basic ones.
void ClusterExplosion(Board& board, Pos2D start, int elementsToExplode, ActionOnTile action,
                      ExplodeIncludes includes = {});
/// Every basic element of one colour.
void ColorExplosion(Board& board, Pos2D start, int color, ActionOnTile action, bool includeAdvanced,
                    ExplodeIncludes includes = {}, BombType bombType = BombType::ColorBomb);
/// The same, and the colour is not refilled for `turnsRemove` turns.
void VacuumExplosion(Board& board, Pos2D start, int color, ActionOnTile action, bool includeAdvanced,
                     ExplodeIncludes includes = {}, int turnsRemove = kVacuumBanTurns);

/// Fires an element of that type at `p`, whatever the cell holds, and then all that it sets off. Nothing falls yet.
void ExecuteAdvancedElement(Board& board, Pos2D p, ElementType type);
/// Fires the stored elements one after another until none is left.
void TriggerStoredAdvancedReactions(Board& board);

std::vector<Pos2D> GetAdvancedTiles(const Board& board);

/// The difference and the union of two lists of cells. Both change `list`, keep its order and return it.
std::vector<Pos2D>& RemoveListFromList(std::vector<Pos2D>& list, std::span<const Pos2D> removeFromList);
std::vector<Pos2D>& AddListToList(std::vector<Pos2D>& list, std::span<const Pos2D> addToList);

} // namespace Tumbo::Rules
