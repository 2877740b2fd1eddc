/*
 * Works out which cells each shape of explosion reaches and hits them through CellHits or the
 * action passed in. A shape hits its start first, then its targets, and adds one sequence to
 * board.tasList. Advanced elements hit on the way collect in board.triggerAfter instead of firing
 * inside the running shape. TriggerStoredAdvancedReactions then fires them through FireElement,
 * which runs further shapes that may store more.
 */
#include "board/rules/Explosions.h"

#include <algorithm>

#include "board/rules/CellHits.h"

namespace Tumbo::Rules {
namespace {

using Hits = std::vector<ExplodeTileData>;

bool StopsExplosions(const Board& board, Pos2D p) {
    return board.Tiles().Holds<&TileElement::StopsExplosions>(p);
}

// Holes do not stop a line. The blocker that does is still hit.
Hits ExplodeArm(Board& board, Pos2D center, Pos2D step) {
    Hits hits;
    bool stopped = false;
    for (Pos2D p = center + step; !stopped && board.Tiles().Contains(p); p.Add(step)) {
        // Asked before the hit, which can remove the blocker: one that breaks here still ends the
        // arm.
        stopped = StopsExplosions(board, p);
        hits.push_back(ExplodeTile(board, p, /*triggerAdvanced=*/true));
    }
    return hits;
}

// The rings of an area explosion. Eight rays leave the centre and the diagonal ones branch, so that each cell of
// the square lies on exactly one path and a stopping blocker shelters the cells behind it.
class AreaRings {
public:
    AreaRings(Board& target, int layerCount, ActionOnTile actionOnTile)
        : board(target), maxLayer(layerCount), action(actionOnTile) {}

    // Can only be called on a temporary, because it moves the rings out. AreaExplosion has already
    // hit the centre, so the test below sees what that hit left there.
    std::vector<Hits> CalculateAreaExplosion(Pos2D center) && {
        constexpr Pos2D kRays[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
        if (maxLayer > 0 && !StopsExplosions(board, center))
            for (const Pos2D ray : kRays)
                RecursiveAreaExplosion(center + ray, ray, 1);
        return std::move(rings);
    }

private:
    // Offsets from the centre with maxLayer 2: ray (1,1) visits (1,1), then (2,2), (1,2) and
    // (2,1), while ray (0,1) visits (0,1) and (0,2). The eight rays give 8 cells in ring 1 and 4 x
    // 3 + 4 x 1 = 16 in ring 2, which is the 5 x 5 square without its centre.
    void RecursiveAreaExplosion(Pos2D p, Pos2D ray, int layer) {
        if (!board.Tiles().Contains(p))
            return;
        // Tested before this cell is hit below, so a blocker that breaks in this explosion still
        // shelters what lies behind it.
        if (layer < maxLayer && !StopsExplosions(board, p)) {
            RecursiveAreaExplosion(p + ray, ray, layer + 1);
            if (!ray.OnlyOneAxis())
                for (const Pos2D branch : {Pos2D{0, ray.y}, Pos2D{ray.x, 0}})
                    RecursiveAreaExplosion(p + branch, branch, layer + 1);
        }
        // The recursion above runs first, so layer 2 can arrive here while there are no rings yet.
        // Resizing creates the inner list too, and layer n is kept at index n - 1.
        if (std::ssize(rings) < layer)
            rings.resize(layer);
        rings[layer - 1].push_back(action(board, p, /*triggerAdvanced=*/true));
    }

    Board& board;
    int maxLayer;
    ActionOnTile action;
    std::vector<Hits> rings;
};

// Locks and movable blockers do not give way to a plain ExplodeTile, so choosing one would waste a
// target.
bool IsBreakableBlocker(const TileElement& tile) {
    return tile.IsBlocker() && tile.elementType != ElementType::Blocker_Lock &&
           tile.elementType != ElementType::Blocker_Movable;
}

// Goes by `type` and not by the cell, because a stored element was wiped from the grid when it was
// hit. For a type without a shape the observer is told, but nothing explodes.
void FireElement(Board& board, Pos2D p, ElementType type) {
    board.observer.OnAdvancedFired(p, type);
    switch (type) {
    case ElementType::Advanced_Row: return RowExplosion(board, p, /*isColumnExplosion=*/false, 0);
    case ElementType::Advanced_Column: return RowExplosion(board, p, /*isColumnExplosion=*/true, 0);
    case ElementType::Advanced_Area: return AreaExplosion(board, p, false, 1, ExplodeTile);
    case ElementType::Advanced_Cluster: return ClusterExplosion(board, p, kClusterTargets, ExplodeTile);
    // The colour is drawn when the element fires, not when it was stored.
    case ElementType::Advanced_Color: return ColorExplosion(board, p, board.RandomColor(), ExplodeTile, false);
    case ElementType::Advanced_Vacuum: return VacuumExplosion(board, p, board.RandomColor(), ExplodeTile, false);
    default: return;
    }
}

} // namespace

void RowExplosion(Board& board, Pos2D start, bool isColumnExplosion, int layers, ExplodeIncludes includes) {
    const Pos2D along = isColumnExplosion ? Pos2D::up : Pos2D::right;
    const Pos2D across = isColumnExplosion ? Pos2D::right : Pos2D::up;

    std::vector<LineHits> lines;
    // With `layers` 1, k takes -1, 0 and 1. A line whose centre lies off the board is skipped, so
    // a start on the edge gets two lines.
    for (int k = -layers; k <= layers; ++k) {
        const Pos2D center = start + across * k;
        if (!board.Tiles().Contains(center))
            continue;
        lines.push_back({ExplodeTile(board, center, /*triggerAdvanced=*/false), {}, {}});
        if (StopsExplosions(board, center))
            break;
        lines.back().end1 = ExplodeArm(board, center, along);
        lines.back().end2 = ExplodeArm(board, center, -along);
    }
    board.tasList.push_back(board.Records().GetLineSequence(lines, secPrUnitSpeedDefault, includes));
}

void AreaExplosion(Board& board, Pos2D start, bool triggerAdvancedOnStartLocation, int layers, ActionOnTile action,
                   ExplodeIncludes includes) {
    const ExplodeTileData center = action(board, start, triggerAdvancedOnStartLocation);
    const auto rings = AreaRings(board, layers, action).CalculateAreaExplosion(start);
    board.tasList.push_back(board.Records().GetAreaSequence(center, rings, secPrUnitSpeedDefault, includes));
}

void ClusterExplosion(Board& board, Pos2D start, int elementsToExplode, ActionOnTile action, ExplodeIncludes includes) {
    // Not stored for firing, or the element that is going off now would go off again. Clearing it
    // before the lists are made also keeps it from being its own target.
    const ExplodeTileData center = ExplodeTile(board, start, /*triggerAdvanced=*/false);

    std::array byPreference{board.Tiles().FindAll(IsBreakableBlocker), GetAdvancedTiles(board),
                            board.Tiles().FindAll([](const TileElement& tile) { return tile.IsBasicElement(); })};
    Hits hits;
    // With 4 targets, 1 breakable blocker and 2 advanced elements, those three are hit and one
    // basic element completes the number. If the lists run out, fewer cells are hit.
    for (std::vector<Pos2D>& candidates : byPreference) {
        while (!candidates.empty() && std::ssize(hits) < elementsToExplode) {
            const auto target = candidates.begin() + board.RandomIndex(candidates.size());
            hits.push_back(action(board, *target, /*triggerAdvanced=*/true));
            // Each cell is drawn at most once.
            candidates.erase(target);
        }
    }
    board.tasList.push_back(
        board.Records().GetClusterSequence(center, hits, secPrUnitSpeedDefault, includes, BombType::ClusterBomb));
}

void ColorExplosion(Board& board, Pos2D start, int color, ActionOnTile action, bool includeAdvanced,
                    ExplodeIncludes includes, BombType bombType) {
    const ExplodeTileData center = ExplodeTile(board, start, /*triggerAdvanced=*/false);

    const auto isTarget = [&](const TileElement& tile) {
        // For colour 2, a basic element of colour 2 is hit and one of colour 3 is not. An advanced
        // element counts only with `includeAdvanced`, whatever its colour.
        return tile.IsBasicElement() ? tile.basicElement == color : includeAdvanced && tile.IsAdvancedElement();
    };
    Hits hits;
    // The list is complete before the first hit, so clearing cells does not disturb the search.
    for (const Pos2D p : board.Tiles().FindAll(isTarget))
        hits.push_back(action(board, p, /*triggerAdvanced=*/true));
    board.tasList.push_back(
        board.Records().GetClusterSequence(center, hits, secPrUnitSpeedDefault, includes, bombType));
}

void VacuumExplosion(Board& board, Pos2D start, int color, ActionOnTile action, bool includeAdvanced,
                     ExplodeIncludes includes, int turnsRemove) {
    // There is room for one ban only: a new vacuum replaces both the colour and the remaining
    // turns of the last one.
    board.dontSpawnBasicElement = color;
    board.dontSpawnBasicElementforTurns = turnsRemove;
    ColorExplosion(board, start, color, action, includeAdvanced, includes, BombType::VacuumBomb);
}

void ExecuteAdvancedElement(Board& board, Pos2D p, ElementType type) {
    FireElement(board, p, type);
    TriggerStoredAdvancedReactions(board);
}

// The loop ends because FireElement uses ExplodeTile, which clears an advanced element as it
// stores it, so each one on the board can join only once.
void TriggerStoredAdvancedReactions(Board& board) {
    auto& waiting = board.triggerAfter;
    while (!waiting.empty()) {
        // Searched afresh each round. If a row, a hyper-advanced cluster and a column wait in that
        // order, the cluster fires first, then the row, then the column, and newly stored ones
        // queue behind them.
        auto next = std::ranges::find(waiting, true, &ElementToTrigger::isHyperAdvanced);
        if (next == waiting.end())
            next = waiting.begin();
        // Taken off the list first: firing adds to it.
        const ElementToTrigger element = *next;
        waiting.erase(next);
        FireElement(board, element.position, element.elementType);
    }
}

std::vector<Pos2D> GetAdvancedTiles(const Board& board) {
    return board.Tiles().FindAll([](const TileElement& tile) { return tile.IsAdvancedElement(); });
}

std::vector<Pos2D>& RemoveListFromList(std::vector<Pos2D>& list, std::span<const Pos2D> removeFromList) {
    // Drops every occurrence, so a cell listed twice in `list` goes completely.
    std::erase_if(list, [&](Pos2D p) { return std::ranges::count(removeFromList, p) > 0; });
    return list;
}

std::vector<Pos2D>& AddListToList(std::vector<Pos2D>& list, std::span<const Pos2D> addToList) {
    // Compares with the growing list, so a cell repeated in `addToList` is added once: {a, b} and
    // {b, c, c} give {a, b, c}.
    for (const Pos2D p : addToList)
        if (std::ranges::count(list, p) == 0)
            list.push_back(p);
    return list;
}

} // namespace Tumbo::Rules
