/*
 * Finds matches by laying shapes over groups of touching cells of one colour. FindPatterns
 * flood-fills each group with ColorGroup and passes its cells to DetectPatternType, which tries
 * the strongest shapes first. Turned and mirrored forms are worked out when a PatternData is
 * built, so a search only shifts and combines rows of bits. Hints go through the same
 * DetectPatternType with a table and limit of their own.
 */
#include "board/rules/PatternCheck.h"

#include <algorithm>
#include <bit>
#include <tuple>

namespace Tumbo {
namespace {

constexpr int kSmallestMatch = 3;

// From the weakest shape to the strongest.
std::span<const PatternData> AllPatterns() {
    using enum PatternType;
    using enum ElementType;
    // clang-format off
    static const PatternData table[] = {
        //         makes             turned mirrored in x, y
        {Row3,    Empty,            true,  false, false, {{0, 0}, {0, 1}, {0, 2}}},
        {Column4, Advanced_Column,  false, false, false, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
        {Row4,    Advanced_Row,     false, false, false, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {Square,  Advanced_Cluster, false, false, false, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        {Chair,   Advanced_Cluster, true,  true,  true,  {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}},
        {TShape,  Advanced_Area,    true,  true,  true,  {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {2, 1}}},
        {LShape,  Advanced_Area,    true,  true,  true,  {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}},
        {Row5,    Advanced_Color,   true,  false, false, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}},
        {Row5T1,  Advanced_Vacuum,  true,  true,  true,  {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}}},
        {Row5T2,  Advanced_Vacuum,  true,  true,  true,  {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {2, 2}}},
    };
    // clang-format on
    return table;
}

// Unmirrored, along x, along y, along both; an image that looks like an earlier one is left out.
PatternData::Orientation MirrorImages(const PatternCells& cells, bool flipX, bool flipY) {
    // The far corner of the bounding box; mirroring x to last.x - x keeps the shape at the origin.
    // The L (0,0), (1,0), (2,0), (2,1), (2,2) has its corner at (2,2) and mirrors in x to (0,0),
    // (0,1), (0,2), (1,0), (2,0).
    const Pos2D last{std::ranges::max(cells, {}, &Pos2D::x).x, std::ranges::max(cells, {}, &Pos2D::y).y};
    PatternData::Orientation orientation{last.y + 1, {}};
    // With a flag off, its loop runs twice with false, and the repeated image is dropped below.
    for (const bool mirrorY : {false, flipY}) {
        for (const bool mirrorX : {false, flipX}) {
            PatternCells image;
            for (const Pos2D p : cells)
                image.push_back({mirrorX ? last.x - p.x : p.x, mirrorY ? last.y - p.y : p.y});
            // Without a common order, equal images would not compare as equal. HintTarget relies
            // on this order too.
            std::ranges::stable_sort(image, {}, [](Pos2D p) { return std::tuple(p.x, p.y); });

            const auto isSame = [&](const PatternCells& other) { return std::ranges::equal(image, other); };
            if (std::ranges::none_of(orientation.variants, isSame))
                orientation.variants.push_back(image);
        }
    }
    return orientation;
}

// Bit x is set when the shape, with its bottom-left corner at (x, y), lies wholly inside `cells`.
CellSet::Row ComparePattern(const PatternCells& shape, const CellSet& cells, int y) {
    // Each cell of the shape strikes out the places where it would miss. For three cells side by
    // side and a row with bits 2 to 5 set, 111100 & 011110 & 001111 leaves 001100: the shape fits
    // at x = 2 and x = 3.
    CellSet::Row fits = ~CellSet::Row{0};
    for (const Pos2D p : shape)
        fits &= cells.RowAt(y + p.y) >> p.x;
    return fits;
}

PatternCells Placed(PatternCells shape, Pos2D offset) {
    for (Pos2D& p : shape)
        p.Add(offset);
    return shape;
}

// Appends the shape's placements until `found` has `limit` entries; true once it has.
bool CompareAllDirections(const PatternData& shape, const CellSet& cells, std::size_t limit,
                          std::vector<FoundPattern>& found) {
    for (const auto& [height, variants] : shape.orientations) {
        // Keeps the full height within the occupied rows: for rows 2 to 5 and a height of 3, y is
        // 2, then 3.
        for (int y = cells.BottomRow(); y + height - 1 <= cells.TopRow(); ++y) {
            std::array<CellSet::Row, 4> fits{};
            CellSet::Row places = 0;
            for (std::size_t i = 0; i < variants.size(); ++i) {
                fits[i] = ComparePattern(variants[i], cells, y);
                places |= fits[i];
            }

            // Clears the lowest set bit each time, so places come from left to right. The search
            // below always finds a variant, because `places` is the union of `fits`.
            for (; places != 0; places &= places - 1) {
                const int x = std::countr_zero(places);
                const auto first = std::ranges::find_if(fits, [x](CellSet::Row row) { return (row >> x) & 1; });
                found.push_back(
                    {shape.patternType, Placed(variants[first - fits.begin()], {x, y}), shape.convertToElement});
                if (found.size() >= limit)
                    return true;
            }
        }
    }
    return false;
}

// The flood fill that collects the touching cells of one colour.
struct ColorGroup {
    const TileGrid& tiles;
    CellSet& checked;
    int color;
    CellSet cells = {};
    int size = 0;

    // The cell has to be in `cells` before its neighbours are visited, since Belongs uses that to
    // keep the recursion from coming back.
    void Add(Pos2D p) {
        checked.Add(p);
        cells.Add(p);
        ++size;
        CheckNeigbours(p);
    }

    void CheckNeigbours(Pos2D p) {
        for (const Pos2D step : {Pos2D::up, Pos2D::down, Pos2D::right, Pos2D::left})
            if (Belongs(p + step))
                Add(p + step);
    }

    bool Belongs(Pos2D p) const {
        const TileElement* tile = tiles.GetTile(p);
        return tile && tile->IsAbleToMatchPattern() && tile->MatchableBasicElement() == color && !cells.Contains(p);
    }
};

} // namespace

PatternData::PatternData(PatternType type, ElementType convertTo, bool swapAxis, bool flipX, bool flipY,
                         PatternCells pattern)
    : patternType(type), convertToElement(convertTo) {
    orientations.push_back(MirrorImages(pattern, flipX, flipY));
    if (swapAxis) {
        for (Pos2D& p : pattern)
            std::swap(p.x, p.y);
        // Exchanging x and y exchanges the mirror axes as well, so the flags trade places.
        orientations.push_back(MirrorImages(pattern, /*flipX=*/flipY, /*flipY=*/flipX));
    }
}

std::vector<FoundPattern> PatternCheck::FindPatterns(const TileGrid& tiles) {
    std::vector<FoundPattern> found;
    CellSet checked;
    for (const Pos2D p : tiles.Cells()) {
        if (checked.Contains(p) || !tiles.Holds<&TileElement::IsAbleToMatchPattern>(p))
            continue;
        ColorGroup group{tiles, checked, tiles[p]->MatchableBasicElement()};
        group.Add(p);
        // Size alone does not make a match: three cells round a corner pass here, but no shape
        // fits them.
        if (group.size >= kSmallestMatch)
            DetectPatternType(group.cells, AllPatterns(), 1, found);
    }
    return found;
}

void PatternCheck::DetectPatternType(const CellSet& cells, std::span<const PatternData> patternsToFind, int amount,
                                     std::vector<FoundPattern>& found) {
    // Counts from what `found` already holds, so one list can gather several groups. `amount` must
    // be at least 1, because the limit is tested only after a placement is added.
    const std::size_t limit = found.size() + amount;
    for (auto shape = patternsToFind.rbegin(); shape != patternsToFind.rend(); ++shape)
        if (CompareAllDirections(*shape, cells, limit, found))
            return;
}

} // namespace Tumbo
