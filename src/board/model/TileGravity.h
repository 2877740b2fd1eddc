#pragma once

#include <array>

#include "board/model/BoardEnums.h"
#include "board/model/Pos2D.h"

namespace Tumbo {

/// One entry of a level's gravity schedule. Turn 0 gives the direction that the level starts with.
struct TileGravityChange {
    int turn = 0;
    GravityDirection direction = GravityDirection::Down;

    friend bool operator==(const TileGravityChange&, const TileGravityChange&) = default;
};

/// The geometry of the four directions. The "floor" is the edge that gravity pulls towards.
namespace TileGravity {

constexpr Pos2D GetDirectionPos2D(GravityDirection direction) {
    switch (direction) {
    case GravityDirection::Left: return Pos2D::left;
    case GravityDirection::Up: return Pos2D::up;
    case GravityDirection::Right: return Pos2D::right;
    default: return Pos2D::down;
    }
}

/// True on the line farthest from the floor.
constexpr bool IsTopRow(Pos2D p, GravityDirection direction, Pos2D mapSize) {
    switch (direction) {
    case GravityDirection::Down: return p.y == mapSize.y - 1;
    case GravityDirection::Left: return p.x == mapSize.x - 1;
    case GravityDirection::Up: return p.y == 0;
    case GravityDirection::Right: return p.x == 0;
    }
    return false;
}

/// Either cell may lie outside the board.
constexpr std::array<Pos2D, 2> GetPossibleDiagonalPositionsBelow(Pos2D p, GravityDirection direction) {
    const Pos2D down = GetDirectionPos2D(direction);
    const Pos2D side = down.x != 0 ? Pos2D::up : Pos2D::right;
    return {p + down - side, p + down + side};
}

template <typename Action>
void Foreach(bool inverse, int max, Action&& action) {
    for (int i = 0; i < max; ++i)
        action(inverse ? max - 1 - i : i);
}

/// Row by row. Each action runs over the whole row before the next one starts.
template <typename... Actions>
void ForeachYX(Pos2D size, bool flipY, bool flipX, Actions&&... actions) {
    Foreach(flipY, size.y, [&](int y) { (Foreach(flipX, size.x, [&](int x) { actions(Pos2D{x, y}); }), ...); });
}

/// Column by column, likewise.
template <typename... Actions>
void ForeachXY(Pos2D size, bool flipX, bool flipY, Actions&&... actions) {
    Foreach(flipX, size.x, [&](int x) { (Foreach(flipY, size.y, [&](int y) { actions(Pos2D{x, y}); }), ...); });
}

/// Line by line from the floor outwards, each line from the left as seen standing on that floor.
template <typename... Actions>
void ForeachGravity(Pos2D size, GravityDirection direction, Actions&&... actions) {
    switch (direction) {
    case GravityDirection::Down: return ForeachYX(size, false, false, actions...);
    case GravityDirection::Left: return ForeachXY(size, false, true, actions...);
    case GravityDirection::Up: return ForeachYX(size, true, true, actions...);
    case GravityDirection::Right: return ForeachXY(size, true, false, actions...);
    }
}

} // namespace TileGravity

} // namespace Tumbo
