/*
 * Decides which element comes into a cell. NextSpawnedElement gives a queued quest tile when its
 * timer runs out, and otherwise the next colour from a shuffled bag filled by the level's weights.
 * GetBasicElement(Board&), which fills a new grid in CreateTileMap, places queued quest tiles at
 * once and ignores the weights. Both paths pass over a banned colour by way of BannedColor.
 */
#include "board/rules/Refill.h"

#include <algorithm>

#include "board/level/LevelCheck.h"

namespace Tumbo::Rules {
namespace {

constexpr int kSetsPerBag = 5;
constexpr int kLongestQuestWaitSpawns = 9;

// The level editor writes weights as they are typed, so they are bounded here too.
int WeightOf(const LevelData& level, int color) {
    // A colour without an entry weighs 0, and so does one with a negative weight.
    const auto& weights = level.colorSpawnChances;
    return color >= 0 && color < std::ssize(weights) ? std::clamp(weights[color], 0, kMaxColorWeight) : 0;
}

// The colour that must not come now, if any. A ban is ignored when no other colour could come in its place.
template <typename CanCome>
int BannedColor(const Board& board, CanCome canCome) {
    const int banned = board.dontSpawnBasicElement;
    // Both callers draw until a colour other than the banned one comes, which would never end
    // without an alternative. With weights 5 and 0 and the first colour banned, the ban is
    // dropped.
    const auto isAlternative = [&](int color) { return color != banned && canCome(color); };
    const bool holds =
        board.dontSpawnBasicElementforTurns > 0 && std::ranges::any_of(board.level->colors, isAlternative);
    return holds ? banned : kNoColor;
}

void FillRandomBasicQueue(Board& board) {
    auto& bag = board.randomBasicElementQueue;
    // Weights 2 and 1 put ten and five entries into a bag of fifteen, so the shares come out
    // exactly over a whole bag.
    for (int set = 0; set < kSetsPerBag; ++set)
        for (const int color : board.level->colors)
            bag.insert(bag.end(), WeightOf(*board.level, color), color);
    // With all weights at 0 nothing was added, and the caller takes the front of the bag next.
    if (bag.empty())
        bag.push_back(board.RandomColor());
    board.Shuffle(bag);
}

// A waiting quest tile comes one to nine spawns after the one that starts its timer, unless it is no longer needed.
bool IsQuestTileDue(Board& board) {
    if (board.queuedQuestElement.empty())
        return false;
    // A wait of 3 drawn here brings the tile on the third call after this one. Each call counts
    // down, so ask exactly once for each spawn.
    if (board.randomWaitBeforeSpawnQuest <= 0) {
        board.randomWaitBeforeSpawnQuest = 1 + board.RandomIndex(kLongestQuestWaitSpawns);
        return false;
    }
    if (--board.randomWaitBeforeSpawnQuest > 0)
        return false;
    board.queuedQuestElement.pop_front();
    return !board.Quest().HasRemovedAllQuestItems(board.Tiles());
}

} // namespace

TileElement GetBasicElement(int color) {
    return TileElement(ElementType::Basic, color);
}

TileElement GetBlocker(Board& board, ElementType type) {
    const Blocker* kind = Blocker::GetBlocker(type);
    return TileElement(type, board.RandomColor(), kind ? kind->layers : 0, kind ? kind->turnsBetweenReactions : 0);
}

TileElement NextSpawnedElement(Board& board) {
    if (IsQuestTileDue(board))
        return TileElement(ElementType::Quest_Tile);
    return GetBasicElement(GetNextRandomBasicElement(board));
}

int GetNextRandomBasicElement(Board& board) {
    const int banned = BannedColor(board, [&](int color) { return WeightOf(*board.level, color) > 0; });
    auto& bag = board.randomBasicElementQueue;
    int color = kNoColor;
    do {
        if (bag.empty())
            FillRandomBasicQueue(board);
        // A banned colour is taken out and thrown away, not put back, so the bag runs down faster
        // during a ban.
        color = bag.front();
        bag.pop_front();
    } while (color == banned);
    return color;
}

TileElement GetBasicElement(Board& board) {
    // Drawn even when a quest tile is returned; moving it below that test would change the order
    // of later draws.
    int color = board.RandomColor();
    if (!board.queuedQuestElement.empty() && !board.Quest().HasRemovedAllQuestItems(board.Tiles())) {
        TileElement questElement = board.queuedQuestElement.front().Copy();
        board.queuedQuestElement.pop_front();
        return questElement;
    }
    const int banned = BannedColor(board, [](int) { return true; });
    while (color == banned)
        color = board.RandomColor();
    return GetBasicElement(color);
}

void CreateTileMap(Board& board, Pos2D size, bool forceEmptyTiles) {
    board.level->tileMap = TileGrid(size);
    // Both grids get the same size, which FindFault insists on.
    board.level->jellyMap = JellyGrid(size);
    for (const Pos2D p : board.Tiles().Cells())
        board.Tiles()[p] = forceEmptyTiles ? TileElement() : GetBasicElement(board);
}

} // namespace Tumbo::Rules
