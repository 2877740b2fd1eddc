/*
 * Tests the board for matches and carries them out. CheckForPatterns takes the list from
 * FindPatterns, and ClearPattern then hits the matched cells, places the advanced element that the
 * shape makes, and knocks layers off the blockers around it. Each match becomes one sequence in
 * board.tasList, where the queued character reactions and sounds wait as well.
 */
#include "board/rules/Reactions.h"

#include <algorithm>

#include "board/rules/CellHits.h"
#include "board/rules/PatternCheck.h"

namespace Tumbo::Rules {
namespace {

constexpr int kMaxCenterRedraws = 100;
constexpr int kCheeredMultiplier = 3;

// Four for each of the seven cells of the largest shape is more than any can have.
using Neighbours = InlineList<Pos2D, 28>;

bool IsLock(const Board& board, Pos2D p) {
    return board.Tiles()[p]->elementType == ElementType::Blocker_Lock;
}

// Some of them may lie outside the board.
Neighbours GetTilesAroundPattern(const PatternCells& tiles) {
    // Leaving out repeats means that a blocker touching two cells of a match is hit once for it.
    // Three in a row have eight neighbours: three on each side and one at each end.
    Neighbours around;
    for (const Pos2D tile : tiles)
        for (const Pos2D step : {Pos2D::left, Pos2D::down, Pos2D::up, Pos2D::right})
            if (const Pos2D p = tile + step; std::ranges::count(tiles, p) + std::ranges::count(around, p) == 0)
                around.push_back(p);
    return around;
}

// Where the match's advanced element appears. A lock is avoided, because its own element comes out there.
Pos2D PickCenter(Board& board, const PatternCells& tiles) {
    // When every cell is a lock, the redraws run out and a lock is returned, which ClearPattern
    // allows for.
    Pos2D center = board.random.Pick(tiles);
    for (int redraw = 0; redraw < kMaxCenterRedraws && IsLock(board, center); ++redraw)
        center = board.random.Pick(tiles);
    return center;
}

std::vector<ExplodeTileData> RemoveLayerFromBlockersInList(Board& board, const Neighbours& around) {
    std::vector<ExplodeTileData> hits;
    for (const Pos2D p : around) {
        if (!board.Tiles().Holds<&TileElement::IsBlocker>(p))
            continue;
        // A movable blocker breaks only when the player has just moved it next to the match.
        const bool isMovable = board.Tiles()[p]->elementType == ElementType::Blocker_Movable;
        // Either cell may hold the blocker, as the player can drag it or the tile that it trades
        // places with.
        const bool wasSwapped = board.doRemoveSwapBlocker && (p == board.swappedFrom || p == board.swappedTo);
        if (!isMovable || wasSwapped)
            hits.push_back(TryRemoveLayerFromBlocker(board, p, /*isMatch=*/false, /*forceRemove=*/isMovable));
    }
    return hits;
}

ExplodeTileData HitMatchedCell(Board& board, Pos2D p) {
    if (board.Tiles()[p]->IsBlocker())
        return TryRemoveLayerFromBlocker(board, p, /*isMatch=*/true, /*forceRemove=*/false);
    return ExplodeTile(board, p, /*triggerAdvanced=*/false);
}

void ClearPattern(Board& board, const FoundPattern& match) {
    const bool converts = match.convertToElement != ElementType::Empty;
    const Pos2D center = PickCenter(board, match.tiles);
    // Read before the hits, which may take the lock away.
    const bool centerWasLock = IsLock(board, center);

    std::vector<ExplodeTileData> hits;
    hits.reserve(match.tiles.size());
    for (const Pos2D p : match.tiles)
        hits.push_back(HitMatchedCell(board, p));
    // Set after the hits, or the new element would be hit along with the match. With a lock at the
    // centre none is set, though the bonus below is still given.
    if (converts && !centerWasLock)
        board.Tiles()[center]->SetAdvanced(match.convertToElement);

    const ExplodeTileData bonus(center, converts ? kPointsPerAdvancedElement * board.scoreMultiplier : 0);
    const auto neighbours = RemoveLayerFromBlockersInList(board, GetTilesAroundPattern(match.tiles));
    board.tasList.push_back(
        board.Records().GetMatchSequence(bonus, hits, neighbours, match.patternType != PatternType::Row3));
}

void ClearAllFoundPatterns(Board& board, const std::vector<FoundPattern>& foundPatterns) {
    // Drops whatever is still pending, so earlier reactions must be flushed by now; in the cascade
    // SettleTiles has done that.
    board.tasList.clear();
    for (const FoundPattern& match : foundPatterns)
        ClearPattern(board, match);
    // Tests for the exact value, so that a longer cascade does not cheer again at each higher
    // multiplier.
    if (board.scoreMultiplier == kCheeredMultiplier)
        QueueCharacterReaction(board, CharAnimType::Win);
}

} // namespace

// All matches are found on the untouched grid before the first is cleared. After a match the block
// stays on until ExecuteGravity lifts it; without one it is lifted here, which the swap back in
// SwapTiles needs.
bool CheckForPatterns(Board& board) {
    board.triggerAfter.clear();
    const auto foundPatterns = PatternCheck::FindPatterns(board.Tiles());
    board.blockInteractions = !foundPatterns.empty();
    if (foundPatterns.empty())
        return false;
    ClearAllFoundPatterns(board, foundPatterns);
    return true;
}

// The character and the text go into one track, and so into a single sequence.
void QueueCharacterReaction(Board& board, CharAnimType anim, bool addHyperText) {
    TileAnimationTrack track{TileAnimationCharacter{anim}};
    if (addHyperText)
        track.emplace_back(TileAnimationHyper{});
    board.tasList.push_back(TileAnimationSequence::Of(TileAnimationSequence::kNoStartPos, std::move(track)));
}

void QueueSound(Board& board, SoundType sound) {
    board.tasList.push_back(TileAnimationSequence::Of(TileAnimationSequence::kNoStartPos, {TileAnimationSound{sound}}));
}

} // namespace Tumbo::Rules
