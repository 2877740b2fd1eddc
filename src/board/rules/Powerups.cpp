/*
 * Applies boosters and power-ups to the board. Boosters turn random basic tiles into advanced ones
 * and flush the record of each, without starting a cascade. Power-ups swap or blast the given
 * cells and then run the full cascade through ExecuteGravity.
 */
#include "board/rules/Powerups.h"

#include "board/rules/CellHits.h"
#include "board/rules/Explosions.h"
#include "board/rules/Move.h"

namespace Tumbo::Rules {
namespace {

constexpr int kBoosterRounds = 3;

// A call converts two tiles for black_cab and one for guard or corgi, so three rounds make up to
// six or three advanced elements.
void ConvertForBooster(Board& board, BoosterType booster) {
    using enum ElementType;
    switch (booster) {
    case BoosterType::guard: return ConvertRandomBasicIntoAdvanced(board, Advanced_Color);
    case BoosterType::corgi: return ConvertRandomBasicIntoAdvanced(board, Advanced_Vacuum);
    case BoosterType::black_cab:
        ConvertRandomBasicIntoAdvanced(board, board.RandomIndex(2) == 0 ? Advanced_Row : Advanced_Column);
        return ConvertRandomBasicIntoAdvanced(board, Advanced_Area);
    case BoosterType::None: return;
    }
}

// The end of the turn counts it again.
void GiveTurnBack(Board& board) {
    // Runs before ExecuteGravity, which ends the turn: 5 turns used become 4 here and 5 again
    // there.
    --board.turnsUsed;
}

} // namespace

void ExecuteBooster(Board& board, BoosterType booster) {
    board.animator.BoosterMove({{Pos2D::zero, Pos2D::zero}, booster});
    for (int round = 0; round < kBoosterRounds; ++round)
        ConvertForBooster(board, booster);
}

void ConvertRandomBasicIntoAdvanced(Board& board, ElementType advancedElement) {
    const auto cells = board.Tiles().FindAll([](const TileElement& tile) { return tile.IsBasicElement(); });
    if (cells.empty())
        return;
    const Pos2D p = board.random.Pick(cells);
    board.Tiles()[p] = TileElement(advancedElement);
    board.tasList.push_back(board.Records().GetConvertSequence(p));
    board.FlushReactions();
}

void ExecuteBeefeater(Board& board, Pos2D first, Pos2D second) {
    GiveTurnBack(board);
    // Unlike a swipe, this needs no match and is never swapped back; swappedFrom and swappedTo
    // keep their old values.
    board.Tiles().SwapTiles(first, second);
    board.animator.SwapMove({first, second});
    ExecuteGravity(board);
}

void ExecuteRaven(Board& board, Pos2D target) {
    GiveTurnBack(board);
    AreaExplosion(board, target, /*triggerAdvancedOnStartLocation=*/true, /*layers=*/0, ForceExplodeTile);
    // Has to come before ExecuteGravity, whose match test empties triggerAfter.
    TriggerStoredAdvancedReactions(board);
    ExecuteGravity(board);
}

} // namespace Tumbo::Rules
