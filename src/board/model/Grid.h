#pragma once

#include <cassert>
#include <optional>
#include <utility>
#include <vector>

#include "board/model/Pos2D.h"
#include "board/model/TileElement.h"

namespace Tumbo {

/// A row of cells fits one machine word, which is what makes the pattern search fast (see CellSet).
inline constexpr int kMaxBoardSide = 32;

/// Every position of a board in the order that all rules scan it: rows from the bottom, each from the left.
class CellRange {
public:
    struct Iterator {
        Pos2D position;
        int width;

        Pos2D operator*() const { return position; }
        Iterator& operator++() {
            if (++position.x == width)
                position = {0, position.y + 1};
            return *this;
        }
        bool operator!=(const Iterator& end) const { return position.y != end.position.y; }
    };

    explicit CellRange(Pos2D boardSize) : size(boardSize.x > 0 ? boardSize : Pos2D::zero) {}
    Iterator begin() const { return {Pos2D::zero, size.x}; }
    Iterator end() const { return {{0, size.y}, size.x}; }

private:
    Pos2D size;
};

/// One value for each position of a rectangular board.
template <typename T>
class Grid {
public:
    Grid() = default;
    explicit Grid(Pos2D gridSize, const T& fill = T()) : size(gridSize), values(gridSize.x * gridSize.y, fill) {}

    Pos2D Size() const { return size; }
    bool Contains(Pos2D p) const { return p.x >= 0 && p.y >= 0 && p.x < size.x && p.y < size.y; }
    CellRange Cells() const { return CellRange(size); }

    T& operator[](Pos2D p) { return values[IndexOf(p)]; }
    const T& operator[](Pos2D p) const { return values[IndexOf(p)]; }
    void SwapTiles(Pos2D a, Pos2D b) { std::swap((*this)[a], (*this)[b]); }

    /// The values, in the order of Cells().
    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }

    friend bool operator==(const Grid&, const Grid&) = default;

private:
    std::size_t IndexOf(Pos2D p) const {
        assert(Contains(p));
        return p.y * size.x + p.x;
    }

    Pos2D size;
    std::vector<T> values;
};

/// Jelly layers under each cell.
using JellyGrid = Grid<int>;

/// The cells of a board. A position without an element is a hole: no tile ever rests there.
class TileGrid : public Grid<std::optional<TileElement>> {
public:
    using Grid::Grid;

    /// Null outside the board and on a hole.
    TileElement* GetTile(Pos2D p) { return IsTileInvalid(p) ? nullptr : &*(*this)[p]; }
    const TileElement* GetTile(Pos2D p) const { return IsTileInvalid(p) ? nullptr : &*(*this)[p]; }
    bool IsTileInvalid(Pos2D p) const { return !Contains(p) || !(*this)[p]; }

    /// Asks the element at `p` a question; false where there is none: `tiles.Holds<&TileElement::HasGravity>(p)`.
    template <bool (TileElement::*Test)() const>
    bool Holds(Pos2D p) const {
        const TileElement* tile = GetTile(p);
        return tile && (tile->*Test)();
    }

    /// The cells whose element passes the test, in scanning order.
    template <typename Test>
    std::vector<Pos2D> FindAll(Test test) const {
        std::vector<Pos2D> found;
        for (const Pos2D p : Cells())
            if (const auto& tile = (*this)[p]; tile && test(*tile))
                found.push_back(p);
        return found;
    }
};

} // namespace Tumbo
