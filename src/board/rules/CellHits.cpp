/*
 * Applies one hit to one cell. The grid and the jelly change at once, and the returned record
 * carries the points, the colour and any goal that was served. ExplodeTile passes blockers to
 * TryRemoveLayerFromBlocker, and basic and advanced elements to EmptyTile. Nothing fires here:
 * advanced elements only go onto board.triggerAfter, which a caller has to work off.
 */
#include "board/rules/CellHits.h"

namespace Tumbo::Rules {
namespace {

void MarkSolved(ExplodeTileData& hit, const TileElement& element) {
    hit.solvedQuest = SolvedQuestType::Element;
    hit.solvedElement = element.Copy();
}

} // namespace

ExplodeTileData ExplodeTile(Board& board, Pos2D p, bool triggerAdvanced) {
    const TileElement* tile = board.Tiles().GetTile(p);
    if (tile && tile->IsBlocker())
        return TryRemoveLayerFromBlocker(board, p, /*isMatch=*/false, /*forceRemove=*/false);
    if (!tile || !(tile->IsBasicElement() || tile->IsAdvancedElement()))
        return ExplodeTileData(p);

    // Stored before EmptyTile wipes the type that is to fire.
    if (tile->IsAdvancedElement() && triggerAdvanced)
        board.triggerAfter.push_back({tile->elementType, p, /*isHyperAdvanced=*/false});

    ExplodeTileData hit = EmptyTile(board, p);
    // A blocker has returned above, so the jelly under it stays. Jelly replaces an element goal
    // that EmptyTile may have marked.
    if (int& jelly = board.level->jellyMap[p]; jelly > 0) {
        --jelly;
        hit.solvedQuest = SolvedQuestType::Jelly;
    }
    return hit;
}

ExplodeTileData ForceExplodeTile(Board& board, Pos2D p, bool triggerAdvanced) {
    if (board.Tiles().Holds<&TileElement::IsBlocker>(p))
        return TryRemoveLayerFromBlocker(board, p, /*isMatch=*/false, /*forceRemove=*/true);
    return ExplodeTile(board, p, triggerAdvanced);
}

ExplodeTileData EmptyTile(Board& board, Pos2D p) {
    TileElement* tile = board.Tiles().GetTile(p);
    if (!tile)
        return ExplodeTileData(p);

    // With a scoreMultiplier of 3, a cell brings 90 x 3 = 270 points.
    ExplodeTileData hit(p, kPointsPerCell * board.scoreMultiplier);
    hit.basicColor = tile->basicElement;
    // The goal must be matched before SetEmpty.
    if (board.Quest().MatchElement(*tile))
        MarkSolved(hit, *tile);
    tile->SetEmpty();
    return hit;
}

ExplodeTileData TryRemoveLayerFromBlocker(Board& board, Pos2D p, bool isMatch, bool forceRemove) {
    if (!isMatch && !forceRemove && !TileHasReactionContition(board, p, ReactionCondition::Nearby_Reaction))
        return ExplodeTileData(p);

    TileElement& tile = *board.Tiles()[p];
    // Goals are matched against this copy, because RemoveLayer changes the tile itself.
    const TileElement before = tile.Copy();
    tile.RemoveLayer(1);

    // Marked as solved, but the objectives count it only if that was its last layer.
    if (tile.IsBlocker() && before.elementType != ElementType::Blocker_Lock) {
        ExplodeTileData dented(p);
        dented.basicColor = before.basicElement;
        MarkSolved(dented, before);
        return dented;
    }
    // The cell is already empty, so EmptyTile supplies the points and the copy supplies the
    // element.
    if (tile.IsEmpty()) {
        ExplodeTileData destroyed = EmptyTile(board, p);
        MarkSolved(destroyed, before);
        return destroyed;
    }
    ExplodeTileData opened(p, kPointsPerCell * board.scoreMultiplier);
    if (board.Quest().MatchElement(before))
        MarkSolved(opened, before);
    return opened;
}

bool TileHasReactionContition(const Board& board, Pos2D p, ReactionCondition condition) {
    const TileElement* tile = board.Tiles().GetTile(p);
    return tile && tile->HasReactionCondition(condition);
}

} // namespace Tumbo::Rules
