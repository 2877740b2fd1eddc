#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Tumbo {

/// A cell of the board, or a step between cells. x grows to the right and y upwards from the bottom-left cell.
struct Pos2D {
    int x = 0;
    int y = 0;

    static const Pos2D up, down, right, left, zero, one;

    constexpr void Set(int newX, int newY) { *this = {newX, newY}; }
    constexpr void Set(Pos2D p) { *this = p; }
    constexpr void Add(int dx, int dy) { Set(x + dx, y + dy); }
    constexpr void Add(Pos2D p) { Add(p.x, p.y); }
    constexpr void Subtract(int dx, int dy) { Set(x - dx, y - dy); }
    constexpr void Subtract(Pos2D p) { Subtract(p.x, p.y); }

    constexpr bool OnlyOneAxis() const { return x == 0 || y == 0; }
    constexpr Pos2D Normalized() const { return {std::clamp(x, -1, 1), std::clamp(y, -1, 1)}; }
    constexpr void Normalize() { *this = Normalized(); }
    int MagnitudeOfLongestAxis() const;
    float Magnitude() const;

    /// True for the four orthogonal neighbours only.
    bool IsNeighbour(Pos2D p) const;

    /// "(3, -1)"
    std::string ToString() const;
    /// Parentheses and blanks are ignored. Anything but two parts gives (0, 0); a part that is no number gives none.
    static std::optional<Pos2D> FromString(std::string_view text);

    friend constexpr bool operator==(Pos2D, Pos2D) = default;
    friend constexpr Pos2D operator+(Pos2D a, Pos2D b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Pos2D operator-(Pos2D a, Pos2D b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Pos2D operator-(Pos2D p) { return {-p.x, -p.y}; }
    friend constexpr Pos2D operator*(Pos2D a, Pos2D b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Pos2D operator*(Pos2D p, int factor) { return {p.x * factor, p.y * factor}; }
    /// A component divided by zero gives zero.
    friend constexpr Pos2D operator/(Pos2D a, Pos2D b) { return {b.x ? a.x / b.x : 0, b.y ? a.y / b.y : 0}; }
    friend constexpr Pos2D operator/(Pos2D p, int divisor) { return p / Pos2D{divisor, divisor}; }
};

inline constexpr Pos2D Pos2D::up{0, 1};
inline constexpr Pos2D Pos2D::down{0, -1};
inline constexpr Pos2D Pos2D::right{1, 0};
inline constexpr Pos2D Pos2D::left{-1, 0};
inline constexpr Pos2D Pos2D::zero{0, 0};
inline constexpr Pos2D Pos2D::one{1, 1};

} // namespace Tumbo

template <>
struct std::hash<Tumbo::Pos2D> {
    std::size_t operator()(Tumbo::Pos2D p) const noexcept { return std::hash<int>{}(p.x) * 31 + std::hash<int>{}(p.y); }
};
