/*
 * Looks a resting board over and puts the first broken rule into words. FindFault tests for
 * pending work and unequal grid sizes first, then hands each cell that is not a hole to
 * FindCellFault, which dereferences it at once.
 */
#include "board/rules/Invariant.h"

#include "board/level/LevelCheck.h"
#include "board/rules/Gravity.h"

namespace Tumbo::Rules {
namespace {

std::optional<std::string> FindCellFault(const Board& board, Pos2D p) {
    const TileElement& tile = *board.Tiles()[p];
    try {
        CheckElement(tile);
    } catch (const LevelFault& fault) {
        return fault.what();
    }
    if (board.level->jellyMap[p] < 0)
        return "the jelly is negative";
    if (tile.IsEmpty() && board.level->spawnLocations.Spawns(p, board.gravDir))
        return "a spawn cell is empty";
    // Against the pull of gravity lies the cell whose tile would drop straight into this one.
    if (tile.IsEmpty() && IsTileMovableByGravity(board, p - TileGravity::GetDirectionPos2D(board.gravDir)))
        return "a tile hangs above a gap";
    return std::nullopt;
}

} // namespace

std::optional<std::string> FindFault(const Board& board) {
    if (board.blockInteractions || !board.triggerAfter.empty() || !board.tasList.empty())
        return "the move is not finished";
    // Comes before the loop, which indexes the jelly with cells of the grid.
    if (board.level->jellyMap.Size() != board.Tiles().Size())
        return "the jelly and the grid differ in size";
    for (const Pos2D p : board.Tiles().Cells())
        if (const auto fault = board.Tiles()[p] ? FindCellFault(board, p) : std::nullopt)
            return p.ToString() + ": " + *fault;
    return std::nullopt;
}

} // namespace Tumbo::Rules
