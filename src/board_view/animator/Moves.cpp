/*
 * Plays swaps, hints and falls as routines that move tile views between the slots of tileObjects.
 * A fall has two stages: BuildChains joins the moves of successive passes into one path per tile,
 * then ExecuteGravityMoves lifts each tile out of its slot, sends it flying and settles it in its
 * last cell. The swap and gravity routines end by calling ExecuteQueue, which carries the run on,
 * so leaving one early would stall the queue. The hint routine has no such duty and loops beside
 * the run.
 */
#include "board_view/TileAnimator.h"

#include "board/TileMap.h"
#include "board_view/views/TileObject.h"
#include "framekeep/audio/SoundManager.h"

#include <map>

namespace Tumbo {
namespace {

constexpr float kSecondsBetweenPasses = 0.2F;

} // namespace

// Swaps.

Routine TileAnimator::DoSwapMove(std::vector<TileSwapMove> moves) {
    const char* const accepted = Random::cosmetic.Value() > 0.5F ? "Swap1" : "Swap2";
    // A lone move is a swap that stands; a second move swaps the tiles back, hence the failure
    // sound.
    SoundManager::PlaySingleFire(moves.size() == 1 ? accepted : "SwapFailed");
    for (const TileSwapMove& move : moves) {
        tileObjects.SwapTiles(move.moveFrom, move.moveTo);
        float seconds = 0;
        // The slots have already changed places, so each tile only has to travel to the cell it is
        // now filed under. The longer trip sets the wait, and empty cells add nothing.
        for (const Pos2D cell : {move.moveFrom, move.moveTo})
            if (TileObject* tile = TileAt(cell))
                seconds = std::max(seconds, tile->AnimateTo(TileMap::TileToWorldPos(cell), true));
        co_yield Seconds{seconds};
    }
    ExecuteQueue(gravDir);
}

// Hints.

bool TileAnimator::MayHint() const {
    return isHinting && !TileMap::IsGameOver();
}

Routine TileAnimator::DoHintMove(HintData hintData, float startDelay) {
    const std::vector<Pos2D>& cells = hintData.hintLocations;
    if (startDelay > 0)
        co_yield Seconds{startDelay};
    // Asked again after each wait, since the hint may be called off or the game may end while the
    // routine sleeps.
    while (MayHint()) {
        for (std::size_t i = 0; i < cells.size() && MayHint(); ++i) {
            if (TileObject* tile = TileAt(cells[i]))
                tile->PlayHintMove();
            if (i + 1 < cells.size())
                co_yield Seconds{intervalHintingDelay};
        }
        if (MayHint())
            co_yield Seconds{initialHintingDelay};
    }
    for (const Pos2D cell : cells)
        if (TileObject* tile = TileAt(cell))
            tile->StopHint();
}

// Gravity.

bool TileAnimator::MoveGrav::CanAdd(Pos2D moveFrom, int moveCount) const {
    // A chain grows only in the pass right after its latest move. One begun in pass 2 holds two
    // cells and fits pass 3, as 2 + 2 == 3 + 1; having grown, it no longer matches, so one pass
    // cannot extend it twice.
    return startMove + std::ssize(gravMoves) == moveCount + 1 && gravMoves.back() == moveFrom;
}

void TileAnimator::MoveGrav::Add(Pos2D moveTo, const TileElement& element) {
    // A mismatch is only logged: the cell still joins, and the chain keeps the element it began
    // with.
    if (element != tileElement)
        Log::Error("[TileAnimator] TileElement is not same!!!!");
    gravMoves.push_back(moveTo);
}

std::string TileAnimator::MoveGrav::ToString() const {
    std::string text = fmt::format("{}: ", startMove);
    for (const Pos2D cell : gravMoves)
        text += cell.ToString() + ", ";
    return text + " - " + tileElement.ToJsonString();
}

std::vector<TileAnimator::MoveGrav> TileAnimator::BuildChains(std::vector<std::vector<TileGravityMove>> passes,
                                                              GravityDirection gravity) {
    std::vector<MoveGrav> chains;
    for (int step = 0; step < std::ssize(passes); ++step) {
        std::vector<TileGravityMove>& moves = passes[step];
        // Moves that continue a chain are taken out of the pass, so those left over begin new
        // chains. Going backwards, an erase shifts only entries already looked at.
        for (MoveGrav& chain : chains)
            for (auto i = std::ssize(moves); i-- > 0;)
                if (chain.CanAdd(moves[i].moveFrom, step)) {
                    chain.Add(moves[i].moveTo, moves[i].movedElement);
                    moves.erase(moves.begin() + i);
                }
        for (const TileGravityMove& move : moves)
            chains.push_back({step, move.movedElement.Copy(), {move.moveFrom, move.moveTo}});
    }
    // Sorts by how far along gravity each tile starts. For a direction of (0, -1), starts at y 5
    // and y 2 rank as -5 and -2; ExecuteGravityMoves walks from the back, so the tile at y 2 is
    // lifted first.
    std::ranges::stable_sort(chains, {}, [down = TileGravity::GetDirectionPos2D(gravity)](const MoveGrav& chain) {
        const Pos2D along = chain.gravMoves.front() * down;
        return along.x + along.y;
    });
    return chains;
}

// A tile sets off for its last cell at once, but takes that cell's slot only in the pass in which it gets there: until
// then the slot may hold a tile that has yet to slide away.
Routine TileAnimator::ExecuteGravityMoves(std::vector<MoveGrav> chains) {
    struct Fall {
        Ref<TileObject> tile;
        Pos2D last;
    };
    std::multimap<int, Fall> fallsByLastPass;
    float endWait = 0;
    for (int step = 0; !chains.empty(); ++step) {
        endWait = 0;
        for (auto i = std::ssize(chains); i-- > 0;) {
            if (chains[i].startMove != step)
                continue;
            const Pos2D last = chains[i].gravMoves.back();
            if (TileObject* tile = LiftTile(chains[i])) {
                endWait = std::max(endWait, tile->GravityTo(TileMap::TileToWorldPos(last), gravDir));
                // The key is the pass of the last move: a chain of 4 cells begun in pass 3 moves
                // in passes 3, 4 and 5, and 3 + 4 - 2 = 5.
                fallsByLastPass.emplace(step + static_cast<int>(chains[i].gravMoves.size()) - 2, Fall{tile, last});
            }
            chains.erase(chains.begin() + i);
        }
        // Settling follows the lifting, so a tile that leaves in this same pass is out of the slot
        // before the next one takes it. With no chains left, nothing more will be lifted and the
        // remaining falls settle at once.
        while (!fallsByLastPass.empty() && (chains.empty() || fallsByLastPass.begin()->first <= step)) {
            const Fall fall = fallsByLastPass.extract(fallsByLastPass.begin()).mapped();
            SettleTile(fall.tile.Get(), fall.last);
        }
        if (!chains.empty())
            co_yield Seconds{kSecondsBetweenPasses};
    }
    co_yield Seconds{endWait};
    ExecuteQueue(gravDir);
}

TileObject* TileAnimator::LiftTile(const MoveGrav& chain) {
    const Pos2D first = chain.gravMoves.front();
    // A start on the board empties its slot, and gives null if no tile was there. A start off the
    // board means a new tile, taken from the pool at that outside position.
    if (!TileMap::IsTileInvalid(first))
        return std::exchange(tileObjects[first], nullptr).Get();
    SoundManager::PlaySingleFire(RandomTileFlySound());
    TileObject& entering = GetTile(TileMap::TileToWorldPos(first), chain.tileElement);
    entering.PlayEntry();
    return &entering;
}

void TileAnimator::SettleTile(TileObject* tile, Pos2D cell) {
    if (TileObject* old = TileAt(cell); old && !old->isScaling) {
        if (!old->tileElement.IsEmpty())
            Log::Error("[TileAnimator] This should be null or scale!! {}, tileElement: {}", cell.ToString(),
                       old->tileElement.ToString());
        old->ScaleToZero();
    }
    tileObjects[cell] = tile;
}

} // namespace Tumbo
