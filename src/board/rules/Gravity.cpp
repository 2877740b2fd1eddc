#include "board/rules/Gravity.h"

#include "board/rules/CellHits.h"
#include "board/rules/Refill.h"
#include "engine/core/Log.h"

namespace Tumbo::Rules {
namespace {

constexpr std::size_t kMaxPasses = 10'000;
// How far up a sliding tile looks for something that would fill the gap better.
constexpr int kLookUpCells = 11;

bool IsObstacle(const TileElement* tile) {
    return !tile || tile->IsBlocker();
}

// One pass over the board, in which no element moves further than one cell. "Above" and "below" are meant in
// the current direction of gravity.
class GravityPass {
public:
    explicit GravityPass(Board& target)
        : board(target), tiles(target.Tiles()), down(TileGravity::GetDirectionPos2D(target.gravDir)) {}

    // Within each line, straight falls have the first claim on a gap, then the two kinds of slide.
    std::vector<TileGravityMove> Run() && {
        TileGravity::ForeachGravity(
            tiles.Size(), board.gravDir, [this](Pos2D p) { TryMoveDown(p); }, [this](Pos2D p) { DiagonalMove1(p); },
            [this](Pos2D p) { DiagonalMove2(p); }, [this](Pos2D p) { FillIfEmpty(p); });
        return std::move(moves);
    }

private:
    using Targets = InlineList<Pos2D, 2>;

    bool IsGap(Pos2D p) const { return tiles.Holds<&TileElement::IsEmpty>(p); }
    bool Falls(Pos2D p) const { return tiles.Holds<&TileElement::HasGravity>(p); }

    void TryMoveDown(Pos2D p) {
        if (IsGap(p + down) && Falls(p) && !movedCells.Contains(p + down))
            MoveChainDown(p, p + down);
    }

    // Slides into the gap under an obstacle beside it.
    void DiagonalMove1(Pos2D p) {
        TrySlide(p, [this](Pos2D target) { return IsObstacle(tiles.GetTile(target - down)); });
    }

    // The top tile of a pile slides into a column that nothing will fill from above.
    void DiagonalMove2(Pos2D p) {
        TrySlide(p, [this, p](Pos2D target) { return !HasTileAbove(p) && !WillBeFilledFromAbove(target); });
    }

    void FillIfEmpty(Pos2D p) {
        if (!IsGap(p) || !Spawns(p))
            return;
        tiles[p] = NextSpawnedElement(board);
        Record(p - down, p, *tiles[p]);
    }

    template <typename Accepts>
    void TrySlide(Pos2D p, Accepts accepts) {
        const Pos2D side{down.y, -down.x};
        Targets targets;
        for (const Pos2D target : {p + down + side, p + down - side})
            if (IsGap(target) && Falls(p) && !movedCells.Contains(p) && accepts(target))
                targets.push_back(target);
        TryMoveChainDown(p, targets);
    }

    void TryMoveChainDown(Pos2D from, const Targets& targets) {
        if (!targets.empty())
            MoveChainDown(from, board.random.Pick(targets));
    }

    // The unbroken run of tiles above follows straight down, also when the lowest one slides.
    void MoveChainDown(Pos2D from, Pos2D to) {
        do {
            Record(from, to, *tiles[from]);
            tiles.SwapTiles(from, to);
            movedCells.Add(to);
            to = from;
            from.Subtract(down);
        } while (Falls(from));
    }

    // Whether `test` holds for any cell above `p` that no obstacle cuts off.
    template <typename Test>
    bool AnyAbove(Pos2D p, Test test) const {
        for (int k = 1; k <= kLookUpCells && !IsObstacle(tiles.GetTile(p - down * k)); ++k)
            if (test(p - down * k))
                return true;
        return false;
    }

    bool HasTileAbove(Pos2D p) const {
        return AnyAbove(p, [this](Pos2D above) { return !IsGap(above); });
    }

    bool WillBeFilledFromAbove(Pos2D p) const {
        return AnyAbove(p, [this](Pos2D above) { return !IsGap(above) || Spawns(above); });
    }

    bool Spawns(Pos2D p) const { return board.level->spawnLocations.Spawns(p, board.gravDir); }

    void Record(Pos2D from, Pos2D to, const TileElement& element) {
        if (moves.empty())
            moves.reserve(tiles.Size().x + tiles.Size().y);
        moves.push_back({from, to, element.Copy()});
    }

    Board& board;
    TileGrid& tiles;
    Pos2D down;
    CellSet movedCells; // received an element in this pass
    std::vector<TileGravityMove> moves;
};

// A tile that the quest does not want is removed all the same, and asks to come back.
bool TryRemoveQuestItem(Board& board, Pos2D p) {
    const TileElement* tile = board.Tiles().GetTile(p);
    if (!tile)
        return false;
    const bool isWanted = board.Quest().ElementAtBottom(*tile);
    if (!isWanted && !tile->IsQuestElement())
        return false;

    if (!isWanted || !board.Quest().HasRemovedAllQuestItems(board.Tiles()))
        board.queuedQuestElement.push_back(tile->Copy());
    const ExplodeTileData hit = EmptyTile(board, p);
    board.tasList.push_back(TileAnimationSequence::Of(p, board.Records().GetSingleExplosion(hit)));
    board.FlushReactions();
    return true;
}

} // namespace

void SettleTiles(Board& board) {
    board.doRemoveSwapBlocker = false;
    ++board.scoreMultiplier;
    board.FlushReactions();

    std::vector<std::vector<TileGravityMove>> gravityMoves;
    while (gravityMoves.size() < kMaxPasses) {
        auto moves = GravityPass(board).Run();
        if (moves.empty())
            break;
        gravityMoves.push_back(std::move(moves));
    }
    if (gravityMoves.size() == kMaxPasses)
        Log::Error("[TileMap] Gravity infinite loop!!!!");
    board.animator.GravityMove(std::move(gravityMoves));
}

bool RemoveQuestItemsOnFloor(Board& board) {
    const Pos2D down = TileGravity::GetDirectionPos2D(board.gravDir);
    const Pos2D last = board.Tiles().Size() - Pos2D::one;
    const Pos2D first{down.x > 0 ? last.x : 0, down.y > 0 ? last.y : 0};
    const Pos2D along = down.x == 0 ? Pos2D::right : Pos2D::up;

    bool removedAny = false;
    for (Pos2D p = first; board.Tiles().Contains(p); p.Add(along))
        removedAny |= TryRemoveQuestItem(board, p);
    return removedAny;
}

bool IsTileMovableByGravity(const Board& board, Pos2D p) {
    return board.Tiles().Holds<&TileElement::HasGravity>(p);
}

bool HasInvalidOrBlockerAbove(const Board& board, Pos2D p) {
    const Pos2D down = TileGravity::GetDirectionPos2D(board.gravDir);
    for (Pos2D above = p - down; board.Tiles().Contains(above); above.Subtract(down))
        if (IsObstacle(board.Tiles().GetTile(above)))
            return true;
    return false;
}

bool CanBeMovedDiagonallyToPosByGravity(const Board& board, Pos2D p) {
    return board.Tiles().Holds<&TileElement::IsEmpty>(p) && HasInvalidOrBlockerAbove(board, p);
}

bool TileBelowIsFilledAndValidForDiagonalMove(const Board& board, Pos2D p, const CellSet& movedCells) {
    const TileElement* tile = board.Tiles().GetTile(p);
    return !tile || (!tile->IsEmpty() && !movedCells.Contains(p));
}

} // namespace Tumbo::Rules
