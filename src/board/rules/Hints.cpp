/*
 * Finds groups of three equal tiles that one swap could line up, and works out where the odd one
 * has to go. FindHints gathers the cells of a kind, has DetectPatternType lay the near-miss shapes
 * into them, and then drops the hints whose HintTarget holds nothing movable.
 */
#include "board/rules/Hints.h"

#include "engine/core/Log.h"

namespace Tumbo::PatternCheck {
namespace {

constexpr int kHintsPerColor = 10;

std::span<const PatternData> HintingPatterns() {
    static const PatternData table[] = {
        {PatternType::Row3, ElementType::Empty, true, true, true, {{0, 0}, {0, 1}, {1, 2}}},
        {PatternType::Row3, ElementType::Empty, true, true, true, {{0, 0}, {0, 2}, {1, 1}}},
        {PatternType::Row3, ElementType::Empty, true, true, true, {{0, 0}, {0, 1}, {0, 3}}},
    };
    return table;
}

// Every cell that holds the same as `kind`, wherever it lies.
CellSet GetAllOfKind(const TileElement& kind, const TileGrid& tiles, CellSet& checked) {
    CellSet cells;
    for (const Pos2D p : tiles.Cells()) {
        if (tiles[p] == kind) {
            cells.Add(p);
            checked.Add(p);
        }
    }
    return cells;
}

} // namespace

// The limit of ten applies before the last filter, so a colour can end with fewer hints even where
// more placements exist.
std::vector<FoundPattern> FindHints(const TileGrid& tiles) {
    std::vector<FoundPattern> hints;
    hints.reserve(kHintsPerColor * kBasicColorCount);
    CellSet checked;
    for (const Pos2D p : tiles.Cells()) {
        const auto& tile = tiles[p];
        if (!checked.Contains(p) && tile && tile->IsAbleToMatchPattern() && tile->IsMovable())
            DetectPatternType(GetAllOfKind(*tile, tiles, checked), HintingPatterns(), kHintsPerColor, hints);
    }
    std::erase_if(
        hints, [&](const FoundPattern& hint) { return !tiles.Holds<&TileElement::IsMovable>(HintTarget(hint.tiles)); });
    return hints;
}

// Relies on the cells being sorted by column, then from the bottom. The gap in (0,0), (0,1), (0,3)
// gives (0,2). In (0,0), (0,1), (1,2) the first two share x = 0, so the third moves from (1,2) to
// (0,2).
Pos2D HintTarget(const PatternCells& hint) {
    // In one line, and so already in order: the target is the gap.
    if ((hint[2] - hint[0]).OnlyOneAxis() && (hint[1] - hint[0]).Normalized() == (hint[2] - hint[0]).Normalized()) {
        const Pos2D step = (hint[1] - hint[0]).Normalized();
        return hint[0] + step == hint[1] ? hint[1] + step : hint[0] + step;
    }

    // Otherwise the odd tile steps sideways into the line of the other two.
    for (const auto& [first, second, odd] : {std::array{0, 1, 2}, {1, 2, 0}, {0, 2, 1}}) {
        if (hint[first].x == hint[second].x)
            return {hint[first].x, hint[odd].y};
        if (hint[first].y == hint[second].y)
            return {hint[odd].x, hint[first].y};
    }
    Log::Error("[PatternCheck] Invalid pattern!?!?");
    return hint[0];
}

} // namespace Tumbo::PatternCheck
