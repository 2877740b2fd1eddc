/*
 * Rates a move by playing it on a copy of the board and measuring the work that is left. Every
 * trial starts from the same position, with refills in colours that no real tile has, and runs
 * until the board is still or those refills are used up. The tiles left are then priced one by
 * one, goal items collected are taken off, and a win outweighs the rest. Points and closeness to
 * the work mostly separate moves that are otherwise alike.
 */
#include "support/board/MoveRating.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "board/rules/Combinations.h"
#include "board/rules/Explosions.h"
#include "board/rules/Gravity.h"
#include "board/rules/Move.h"
#include "board/rules/Reactions.h"
#include "support/board/TextGrid.h"

namespace Tumbo::Testing {
namespace {

// Work is measured so that one goal item, or one layer of jelly, is 100.
constexpr int kGoalItem = 100;
constexpr int kLayerInTheWay = 70; // of a blocker that a goal wants, or that covers one
constexpr int kOtherLayer = 30;
constexpr int kSpreaderExtra = 40;
constexpr int kQuestTileStep = 120;
constexpr int kAdvancedElement = 170;
constexpr int kColorElement = 260;
constexpr int kWin = 1'000'000;
constexpr int kPointsPerWorkUnit = 45;
constexpr int kWorkPerCellOfDistance = 4;
constexpr int kPatientTurns = 4;

// The move and its cascade, without the end of the turn.
void TryMove(Board& board, Move move) {
    const TileGrid& tiles = board.Tiles();
    if (move.IsTap()) {
        Rules::ExecuteAdvancedElement(board, move.from, tiles[move.from]->elementType);
    } else if (tiles[move.from]->IsAdvancedElement() && tiles[move.to]->IsAdvancedElement()) {
        // The end of the swipe goes first, as that is where a combination is centred.
        Rules::ExecuteHyperAdvancedReaction(board, move.to, move.from);
    } else {
        // The check is left out here and made by the next call, so the swap is not judged on its
        // own.
        Rules::SwapTiles(board, move.from, move.to, /*checkPattern=*/false);
        Rules::CheckForPatterns(board);
    }
    // It stops where the made-up refills run out, which also bounds a cascade that would never end.
    do
        Rules::SettleTiles(board);
    // The queue is tested before the rules run, so no further matches are made once real colours
    // could have come in.
    while (!board.randomBasicElementQueue.empty() && board.randomBasicElementQueue.front() >= kBasicColorCount &&
           (Rules::RemoveQuestItemsOnFloor(board) || Rules::CheckForPatterns(board)));
}

bool IsStillWanted(const QuestObjective& quest, const TileElement& tile) {
    return quest.questType != QuestObjectiveType::Remove_Jelly &&
           std::ranges::any_of(quest.objectives, [&](const Objective& objective) {
               const bool isOpen =
                   objective.GetAmountLeft() > 0 || quest.questType == QuestObjectiveType::Remove_All_Of_Type;
               // A tile also counts when the wanted element sits inside it, since it has to be
               // opened first.
               const auto& inside = tile.elementInside;
               return isOpen && (objective.IsSameType(tile) || (inside && objective.IsSameType(*inside)));
           });
}

bool HasWantedJelly(const LevelData& level, Pos2D p) {
    return level.questObjective->questType == QuestObjectiveType::Remove_Jelly && level.jellyMap[p] > 0;
}

// Collecting a quest tile must beat bringing any other one as close as can be.
int CostOfItem(const LevelData& level, const Objective& objective) {
    // On a board 9 cells long this makes 11 steps, or 1320, against the 1080 that `CostOf` grants
    // a quest tile already on the floor.
    const int longestFall = level.tileMap.Size().MagnitudeOfLongestAxis() + 2;
    return TileElement::IsQuestElement(objective.element) ? longestFall * kQuestTileStep : kGoalItem;
}

} // namespace

// Keeps a reference to the position, which must outlive this object and stay unchanged between
// ratings.
MoveRating::MoveRating(const BoardState& state) : position(state), trialStart(state) {
    const LevelData& level = *position.level;
    const bool countsTurns = level.levelGoalType == LevelGoalType::Turns;
    const int turnsAfterThis = countsTurns ? position.GetTurnsRemaining() - 1 : kPatientTurns;
    // With 3 turns remaining, 2 follow this one, which gives 50 percent. On the last turn it is 0,
    // and a level without a turn limit gets 100.
    patiencePercent = 100 * std::clamp(turnsAfterThis, 0, kPatientTurns) / kPatientTurns;

    // Trials write to this clone, so the rated position is never touched.
    trialStart.level = CloneLevel(level);
    trialStart.queuedQuestElement.clear();
    auto& bag = trialStart.randomBasicElementQueue;
    // Enough to refill the board twice: 162 entries for 9 by 9. Each has a number of its own, so
    // refills match neither one another nor a real colour.
    bag.resize(std::size_t{2} * level.tileMap.Size().x * level.tileMap.Size().y);
    std::iota(bag.begin(), bag.end(), kBasicColorCount);
}

long long MoveRating::Rate(Move move, std::uint64_t seed) {
    LevelData& level = *trialStart.level;
    // The trial plays on this very level record, so what the last trial changed must be put back
    // first. For the same reason `level` shows the result once the trial is over.
    level.tileMap = position.level->tileMap;
    level.jellyMap = position.level->jellyMap;
    level.questObjective->objectives = position.level->questObjective->objectives;

    HeadlessGame trial(trialStart, seed);
    TryMove(trial.board, move);
    // Must come before the result is read, since only crediting the records updates the score and
    // the goals. Of that score, 450 points count as 10 units of work.
    trial.PlayPending();

    // When nothing helps directly, a large move close to the work at least stirs the right tiles.
    return (trial.IsWon() ? kWin : 0) - WorkLeft(level) + trial.score / kPointsPerWorkUnit -
           kWorkPerCellOfDistance * DistanceToWork(move.to);
}

int MoveRating::WorkLeft(const LevelData& level) const {
    const QuestObjective& quest = *level.questObjective;
    int work = 0;
    for (const Pos2D p : level.tileMap.Cells())
        if (level.tileMap[p])
            work += CostOf(level, p);
    // Only what this trial collected is taken off: two more basic tiles than in the position make
    // 200 less work.
    if (quest.questType == QuestObjectiveType::Match_Elements || quest.questType == QuestObjectiveType::Move_To_Bottom)
        for (std::size_t i = 0; i < quest.objectives.size(); ++i)
            work -=
                CostOfItem(level, quest.objectives[i]) *
                (quest.objectives[i].amountCollected - position.level->questObjective->objectives[i].amountCollected);
    return work;
}

int MoveRating::CostOf(const LevelData& level, Pos2D p) const {
    const QuestObjective& quest = *level.questObjective;
    const TileElement& tile = *level.tileMap[p];
    const bool isWanted = IsStillWanted(quest, tile);
    const bool isOnJelly = HasWantedJelly(level, p);

    // Two layers of jelly cost 200.
    int cost = isOnJelly ? level.jellyMap[p] * kGoalItem : 0;
    if (isWanted && quest.questType == QuestObjectiveType::Remove_All_Of_Type)
        cost += kGoalItem;
    // The cost is negative and shrinks towards the floor: with 3 plain cells below on a board 9
    // long, it is 360 - 1080 = -720. A quest tile on the board thus counts as progress.
    if (isWanted && tile.IsQuestElement())
        cost += JourneyLeft(level, p) - level.tileMap.Size().MagnitudeOfLongestAxis() * kQuestTileStep;
    if (const Blocker* kind = tile.BlockerKind()) {
        // Two layers cost 140 if they are in the way of the goal, and 60 if not.
        cost += tile.layers * (isWanted || isOnJelly ? kLayerInTheWay : kOtherLayer);
        cost += kind->actionEachTurn == ActionEachTurn::None ? 0 : kSpreaderExtra;
    }
    // Relies on the order of the enum: everything from `Advanced_Color` on gets the higher value.
    // At 50 percent patience the two values are 130 and 85.
    if (tile.IsAdvancedElement())
        cost -= (tile.elementType >= ElementType::Advanced_Color ? kColorElement : kAdvancedElement) * patiencePercent /
                100;
    return cost;
}

// A hole below is a dead end, which the tile must be swapped or slid out of.
int MoveRating::JourneyLeft(const LevelData& level, Pos2D questTile) const {
    const Pos2D down = TileGravity::GetDirectionPos2D(position.gravDir);
    int work = 0;
    // Follows gravity from the next cell to the edge, so a tile on the floor has no journey left.
    // A tile without layers adds 120, one with a single layer 190, and a hole 240.
    for (Pos2D p = questTile + down; level.tileMap.Contains(p); p.Add(down)) {
        const auto& tile = level.tileMap[p];
        work += tile ? kQuestTileStep + tile->layers * kLayerInTheWay : 2 * kQuestTileStep;
    }
    return work;
}

int MoveRating::DistanceToWork(Pos2D from) const {
    const LevelData& level = *position.level;
    // Stays at this value when nothing is wanted, which gives every move the same penalty. The
    // distance is measured on the position before the move.
    int nearest = 2 * kMaxBoardSide;
    for (const Pos2D p : level.tileMap.Cells())
        if (level.tileMap[p] && (HasWantedJelly(level, p) || IsStillWanted(*level.questObjective, *level.tileMap[p])))
            nearest = std::min(nearest, std::abs(p.x - from.x) + std::abs(p.y - from.y));
    return nearest;
}

} // namespace Tumbo::Testing
