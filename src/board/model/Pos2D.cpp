/*
 * Measures steps between cells and converts positions to and from text.
 */
#include "board/model/Pos2D.h"

#include <cmath>
#include <cstdlib>

#include <fmt/core.h>

#include "engine/core/Text.h"

namespace Tumbo {

int Pos2D::MagnitudeOfLongestAxis() const {
    return std::max(std::abs(x), std::abs(y));
}

float Pos2D::Magnitude() const {
    return static_cast<float>(std::hypot(x, y));
}

bool Pos2D::IsNeighbour(Pos2D p) const {
    // A diagonal step sums to 2 and the cell itself to 0.
    return std::abs(p.x - x) + std::abs(p.y - y) == 1;
}

std::string Pos2D::ToString() const {
    return fmt::format("({}, {})", x, y);
}

std::optional<Pos2D> Pos2D::FromString(std::string_view text) {
    std::string bare(text);
    // "(3, -1)" is reduced to "3,-1" before it is split.
    std::erase_if(bare, [](char c) { return c == '(' || c == ')' || c == ' '; });

    const auto parts = Split(bare, ',');
    // So "5" gives (0, 0), whereas "5,a" gives nullopt further down.
    if (parts.size() != 2)
        return zero;
    const auto x = ParseInt(parts[0]);
    const auto y = ParseInt(parts[1]);
    if (!x || !y)
        return std::nullopt;
    return Pos2D{*x, *y};
}

} // namespace Tumbo
