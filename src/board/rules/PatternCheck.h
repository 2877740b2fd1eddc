#pragma once

#include <span>
#include <vector>

#include "board/model/CellSet.h"
#include "board/model/InlineList.h"

namespace Tumbo {

enum class PatternType { Row3, Row4, Column4, Square, Chair, TShape, LShape, Row5, Row5T1, Row5T2, Hint };

/// Column by column, each from the bottom. The largest shape has seven cells.
using PatternCells = InlineList<Pos2D, 7>;

/// A shape, with every way in which it may be laid worked out once.
struct PatternData {
    /// The mirror images that share one bounding box, in the order in which they are tried.
    struct Orientation {
        int height = 0;
        InlineList<PatternCells, 4> variants;
    };

    PatternData(PatternType type, ElementType convertTo, bool swapAxis, bool flipX, bool flipY, PatternCells pattern);

    PatternType patternType;
    ElementType convertToElement;            ///< the advanced element that a match makes, or Empty
    InlineList<Orientation, 2> orientations; ///< plain, then turned
};

/// A shape laid on the board.
struct FoundPattern {
    PatternType patternType;
    PatternCells tiles;
    ElementType convertToElement;
};

namespace PatternCheck {

/// All matches, in the scanning order of their groups. A group of touching cells of one colour gives at most one:
/// the best shape that fits. Its other cells stay on the board.
std::vector<FoundPattern> FindPatterns(const TileGrid& tiles);

/// Lays shapes into `cells` and appends up to `amount` placements to `found`. The table is tried from its end,
/// each shape plain and then turned, from the bottom-left, with at most one mirror image at each place.
void DetectPatternType(const CellSet& cells, std::span<const PatternData> patternsToFind, int amount,
                       std::vector<FoundPattern>& found);

} // namespace PatternCheck

} // namespace Tumbo
