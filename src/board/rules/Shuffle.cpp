/*
 * Recolours tiles where they lie, one cell after another, and takes for each the first colour of a
 * freshly shuffled list that its neighbours allow. Cells that come later are tested against the
 * colours already given to earlier ones.
 */
#include "board/rules/Shuffle.h"

#include <algorithm>

#include "board/rules/Refill.h"
#include "engine/core/Log.h"

namespace Tumbo::Rules {
namespace {

constexpr int kAllNeighbours = 4;

// With `goDeeper`, a neighbour that is already one of a pair counts as too many.
int GetNeigbourAmountOfSameBasicType(const TileGrid& tiles, Pos2D p, int color, bool goDeeper) {
    int count = 0;
    for (const Pos2D step : {Pos2D::down, Pos2D::left, Pos2D::up, Pos2D::right}) {
        const TileElement* neighbour = tiles.GetTile(p + step);
        if (!neighbour || !neighbour->IsBasicElement() || neighbour->basicElement != color)
            continue;
        // A neighbour of colour 3 that lies beside one other 3 makes the whole count 4, which
        // fails the caller's limit of 1.
        if (goDeeper && GetNeigbourAmountOfSameBasicType(tiles, p + step, color, false) == 1)
            return kAllNeighbours;
        ++count;
    }
    return count;
}

} // namespace

std::vector<Pos2D> ShuffleTiles(Board& board) {
    TileGrid& tiles = board.Tiles();
    std::vector<int> colors = board.level->colors;
    auto cells = tiles.FindAll([&](const TileElement& tile) {
        return tile.IsBasicElement() && std::ranges::find(colors, tile.basicElement) != colors.end();
    });

    for (const Pos2D p : cells) {
        board.Shuffle(colors);
        const auto color = std::ranges::find_if(
            colors, [&](int candidate) { return GetNeigbourAmountOfSameBasicType(tiles, p, candidate, true) <= 1; });
        // The tile then keeps its old colour, and its cell is still returned.
        if (color == colors.end())
            Log::Error("[TileMap] ShuffleTiles - hasPlacedElement == false !?");
        else
            tiles[p] = GetBasicElement(*color);
    }
    return cells;
}

} // namespace Tumbo::Rules
