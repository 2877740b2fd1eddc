#pragma once

#include <array>
#include <cstdint>

#include "board/model/Grid.h"

namespace Tumbo {

/// A set of board cells with one bit for each, so that a shape can be tried at every column of a row at once.
class CellSet {
public:
    using Row = std::uint32_t;
    static_assert(sizeof(Row) * 8 >= kMaxBoardSide);

    /// Positions must lie on the board.
    void Add(Pos2D p) {
        rows[p.y] |= Row{1} << p.x;
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    bool Contains(Pos2D p) const { return (rows[p.y] >> p.x) & 1; }

    Row RowAt(int y) const { return rows[y]; }
    int BottomRow() const { return bottom; }
    int TopRow() const { return top; }

private:
    std::array<Row, kMaxBoardSide> rows{};
    int bottom = kMaxBoardSide;
    int top = -1;
};

} // namespace Tumbo
