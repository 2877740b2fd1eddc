/*
 * Runs the steps that follow a finished move in a fixed order: turn counter and gravity, blockers,
 * the offer of a next move, and last the start of the animator. The steps change the board at once
 * and leave records in tasList, which is flushed between them so that growth, spreading and a
 * shuffle stay apart. Blockers that spread are only gathered in the first pass and act in a
 * second.
 */
#include "board/rules/TurnEnd.h"

#include "board/rules/Explosions.h"
#include "board/rules/Hints.h"
#include "board/rules/Reactions.h"
#include "board/rules/Shuffle.h"

namespace Tumbo::Rules {
namespace {

constexpr int kMaxShuffleSearches = 1000;

void FlushAnyReactions(Board& board) {
    if (!board.tasList.empty())
        board.FlushReactions();
}

// The schedule starts again after the turn of its last entry.
void AdvanceGravitySchedule(Board& board) {
    const auto& schedule = board.level->gravityChange;
    if (schedule.empty())
        return;
    // With a last entry at turn 6 the counter runs from 0 to 6, so the schedule repeats every
    // seven turns. The entries must be in ascending order, as the last is taken for the latest.
    if (++board.turnsGravityChange > schedule.back().turn)
        board.turnsGravityChange = 0;
    for (const TileGravityChange& change : schedule)
        if (change.turn == board.turnsGravityChange)
            board.gravDir = change.direction;
}

// Counts the blockers' waits down and lets those that are due gain a layer. Returns the ones that spread instead.
std::vector<Pos2D> RunBlockerActions(Board& board) {
    std::vector<Pos2D> spreaders;
    for (const Pos2D p : board.Tiles().Cells()) {
        auto& tile = board.Tiles()[p];
        const Blocker* kind = tile ? tile->BlockerKind() : nullptr;
        // The countdown comes last in the condition, so only kinds with an action are counted. A
        // wait of 3 lets two turns pass and acts on the third.
        if (!kind || kind->actionEachTurn == ActionEachTurn::None || --tile->effectWaitRounds > 0)
            continue;

        tile->effectWaitRounds = kind->turnsBetweenReactions;
        // A kind whose action is neither of these two has both flags set: it gains until its
        // layers are full, and only then spreads.
        const bool gains = kind->actionEachTurn != ActionEachTurn::Spread_To_Neigbour;
        const bool spreads = kind->actionEachTurn != ActionEachTurn::Gain_Layer;
        if (gains && tile->layers < kind->layers) {
            ++tile->layers;
            board.tasList.push_back(board.Records().GetGainerSequence(p));
        } else if (spreads && !tile->hasAlreadySpread) {
            tile->hasAlreadySpread = true;
            // Spreading here would put new blockers into cells that the loop has yet to reach, and
            // they could act in the same turn.
            spreaders.push_back(p);
        }
    }
    return spreaders;
}

void Spread(Board& board, Pos2D from) {
    InlineList<Pos2D, 4> victims;
    for (const Pos2D step : {Pos2D::up, Pos2D::left, Pos2D::down, Pos2D::right}) {
        // Read afresh for each spreader, so a cell taken by an earlier one is seen as it is now.
        const TileElement* tile = board.Tiles().GetTile(from + step);
        if (tile && (tile->IsBasicElement() || tile->IsAdvancedElement()))
            victims.push_back(from + step);
    }
    if (victims.empty())
        return;

    const Pos2D to = board.random.Pick(victims);
    board.Tiles()[to] = board.Tiles()[from]->Copy();
    board.tasList.push_back(board.Records().GetSpreadingSequence(from, to));
}

// Returns the hints of the shuffled board; none if no colouring has a move.
std::vector<FoundPattern> ShuffleUntilPlayable(Board& board) {
    auto cells = ShuffleTiles(board);
    for (int search = 0; search < kMaxShuffleSearches; ++search) {
        if (auto hints = PatternCheck::FindHints(board.Tiles()); !hints.empty()) {
            QueueCharacterReaction(board, CharAnimType::Bumper);
            // Recorded once, however many tries it took, so the player sees a single shuffle.
            board.tasList.push_back(board.Records().GetShuffleSequence(cells));
            return hints;
        }
        cells = ShuffleTiles(board);
    }
    return {};
}

// An advanced element is a move too, so the board is only shuffled when it has none.
void OfferNextMove(Board& board) {
    board.animator.StopHinting();
    auto hints = PatternCheck::FindHints(board.Tiles());
    if (hints.empty()) {
        if (const auto advanced = GetAdvancedTiles(board); !advanced.empty())
            return board.animator.HintMove({board.random.Pick(advanced)});
        hints = ShuffleUntilPlayable(board);
    }
    if (hints.empty())
        return board.observer.OnNoMovePossible();

    const PatternCells cells = board.random.Pick(hints).tiles;
    board.animator.HintMove({cells.begin(), cells.end()});
}

} // namespace

void TurnCompleted(Board& board) {
    if (board.gameEnded)
        return;

    const GravityDirection oldDirection = board.gravDir;
    ++board.turnsUsed;
    board.scoreMultiplier = 1;
    AdvanceGravitySchedule(board);
    board.observer.OnTurnCounted();

    board.tasList.clear();
    const auto spreaders = RunBlockerActions(board);
    FlushAnyReactions(board);
    for (const Pos2D spreader : spreaders)
        Spread(board, spreader);
    FlushAnyReactions(board);

    --board.dontSpawnBasicElementforTurns;
    OfferNextMove(board);
    // Needed for the shuffle record that OfferNextMove may have added.
    FlushAnyReactions(board);

    board.observer.OnTurnClosing();
    if (board.gravDir != oldDirection)
        board.animator.GravityChange(board.gravDir);
    board.animator.ExecuteQueue(oldDirection); // the direction in which this turn's tiles fell
}

} // namespace Tumbo::Rules
