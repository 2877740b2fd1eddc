/*
 * Plays a whole move out on the board, while the animator and the pending reactions record what to
 * show. Swaps, taps and the bonus change the cells and then enter ExecuteGravity, which settles
 * the board and looks for collected quest tiles and matches until neither turns up. That ends in
 * TurnCompleted, so a swap without a match returns before reaching it.
 */
#include "board/rules/Move.h"

#include <cassert>

#include "board/rules/Combinations.h"
#include "board/rules/Explosions.h"
#include "board/rules/Gravity.h"
#include "board/rules/Invariant.h"
#include "board/rules/Reactions.h"
#include "board/rules/TurnEnd.h"
#include "engine/core/Log.h"

namespace Tumbo::Rules {
namespace {

// Out of reach of a real level, but one with a single colour would cascade for ever.
constexpr int kMaxCascadeSteps = 1000;
constexpr int kMaxBonusPasses = 10;

bool CanSwap(const Board& board, Pos2D tile1, Pos2D tile2) {
    return !board.blockInteractions && !board.animator.IsAnimating() &&
           board.Tiles().Holds<&TileElement::IsMovable>(tile1) && board.Tiles().Holds<&TileElement::IsMovable>(tile2);
}

// The grid itself is not swapped here; the animator shows the exchange and the reaction gets both
// cells.
void Combine(Board& board, Pos2D from, Pos2D to) {
    QueueCharacterReaction(board, CharAnimType::Great, /*addHyperText=*/true);
    board.animator.SwapMove({from, to});
    ExecuteHyperAdvancedReaction(board, to, from);
    ExecuteGravity(board);
}

// The two cells and the flag let the match test tell whether a blocker was just moved, so they are
// set before CheckForPatterns runs.
void Exchange(Board& board, Pos2D from, Pos2D to) {
    board.observer.OnTilesSwapped(from, to);
    board.Tiles().SwapTiles(from, to);
    board.swappedFrom = from;
    board.swappedTo = to;
    board.doRemoveSwapBlocker = true;
    board.animator.SwapMove({from, to});
}

} // namespace

void SwapTiles(Board& board, Pos2D tile1, Pos2D tile2, bool checkPattern) {
    board.observer.OnSwapAttempted(tile1, tile2);
    if (!CanSwap(board, tile1, tile2))
        return;
    board.observer.OnSwapAccepted();

    if (board.Tiles()[tile1]->IsAdvancedElement() && board.Tiles()[tile2]->IsAdvancedElement())
        return Combine(board, tile1, tile2);

    Exchange(board, tile1, tile2);
    if (!checkPattern)
        return;
    // A failed test has just set blockInteractions to false, which the swap back needs to get past
    // CanSwap.
    if (CheckForPatterns(board))
        return ExecuteGravity(board);

    // Swapping back is reported like any other swap.
    SwapTiles(board, tile1, tile2, /*checkPattern=*/false);
    board.animator.ExecuteQueue(board.gravDir);
}

void FireTappedElement(Board& board, Pos2D p) {
    QueueCharacterReaction(board, CharAnimType::Great);
    ExecuteAdvancedElement(board, p, board.Tiles()[p]->elementType);
    ExecuteGravity(board);
}

void ExecuteGravity(Board& board) {
    SettleTiles(board);
    int steps = 0;
    // The quest test goes first and short-circuits: when it leaves a gap, the board settles again
    // before matches are looked for.
    while (steps < kMaxCascadeSteps && (RemoveQuestItemsOnFloor(board) || CheckForPatterns(board))) {
        SettleTiles(board);
        ++steps;
    }
    if (steps == kMaxCascadeSteps)
        Log::Error("[TileMap] The cascade does not end; stopped after {} steps", steps);

    // Matters when the limit stops the loop, because the last match found leaves the block on and
    // FindFault would report it.
    board.blockInteractions = false;
    assert(!FindFault(board));
    TurnCompleted(board);
}

void BlowAllRemainingAdvancedTiles(Board& board) {
    int blowAdvancedCount = 0;
    do {
        // One element can take others with it, so the board is searched again after each.
        for (auto cells = GetAdvancedTiles(board); !cells.empty(); cells = GetAdvancedTiles(board)) {
            const Pos2D p = board.random.Pick(cells);
            ExecuteAdvancedElement(board, p, board.Tiles()[p]->elementType);
        }
        board.FlushReactions();
        // Each round ends a turn too, and the first one runs even when no advanced element is
        // left.
        ExecuteGravity(board);
    } while (++blowAdvancedCount < kMaxBonusPasses && !GetAdvancedTiles(board).empty());
    board.animator.ExecuteQueue(board.gravDir);
}

} // namespace Tumbo::Rules
