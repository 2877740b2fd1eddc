/*
 * Compares what the scene shows with the board data behind it. One check tells whether anything
 * still animates, moves or scales; the other walks the grid, returns the first difference it
 * finds, and compares totals at the end. The second expects a board for which the first holds.
 */
#include "support/board_view/ViewCheck.h"

#include "board/TileMap.h"
#include "board_view/TileAnimator.h"
#include "board_view/TileResources.h"
#include "board_view/views/CellObject.h"
#include "board_view/views/TileObject.h"
#include "engine/graphics/SpriteRenderer.h"

namespace Tumbo::Testing {
namespace {

std::vector<TileObject*> AllTileViews() {
    return TileAnimator::Instance()->tileParent->GetAllInChildren<TileObject>();
}

// Returns the first difference at the cell, or an empty text. Holes and missing views are settled
// first, because the later checks dereference the element and both views.
std::string MismatchAt(Pos2D cell) {
    const TileElement* element = TileMap::GetTile(cell);
    const TileObject* tile = TileAnimator::Instance()->TileAt(cell);
    const CellObject* ground = TileAnimator::Instance()->CellAt(cell);
    if (!element)
        return tile || ground ? "a hole has a view" : "";
    if (!tile || !ground)
        return "there is no view";
    if (tile->tileElement != *element)
        return fmt::format("{} shows in place of {}", tile->tileElement.ToString(), element->ToString());
    if (ground->jellyAmount != TileMap::Instance()->GetJelly(cell))
        return "the jelly is wrong";
    // An empty cell must still have its tile view, with the picture switched off; where that view
    // stands is not compared.
    if (element->IsEmpty())
        return tile->tileMesh->IsEnabled() ? "an empty cell shows a picture" : "";
    if (!tile->tileMesh->IsEnabled() || tile->tileMesh->sprite != TileResources::GetElementTexture(*element))
        return "the picture is wrong";
    const Vec2 place = tile->GetObject().WorldPosition();
    if (glm::distance(place, TileMap::TileToWorldPos(cell)) > 0.01F)
        return fmt::format("the tile stands at {}, {}", place.x, place.y);
    return "";
}

} // namespace

bool BoardIsStill() {
    const auto isBusy = [](const TileObject* tile) { return tile->IsMoving() || tile->isScaling; };
    return !TileAnimator::isAnimating() && std::ranges::none_of(AllTileViews(), isBusy);
}

std::string FindViewMismatch() {
    const TileGrid& tiles = TileMap::Instance()->GetLevelData().tileMap;
    for (const Pos2D cell : tiles.Cells())
        if (const std::string mismatch = MismatchAt(cell); !mismatch.empty())
            return fmt::format("at {} {}", cell.ToString(), mismatch);
    // The walk by cell cannot notice a tile view that no cell refers to, but such a view makes the
    // totals differ.
    const auto views = AllTileViews().size(), cells = tiles.FindAll([](const TileElement&) { return true; }).size();
    return views == cells ? "" : fmt::format("{} cells have {} tile views", cells, views);
}

} // namespace Tumbo::Testing
