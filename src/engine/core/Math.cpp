/*
 * Holds the rounding, stepping and 2D transform functions that are not inline. The integer
 * conversions share one saturating cast, and rotation of a vector goes through `Affine::From`.
 */
#include "engine/core/Math.h"

#include <limits>

#include <glm/common.hpp>

namespace Tumbo {
namespace {

int Saturated(double whole) {
    using Limits = std::numeric_limits<int>;
    // Casting a double outside the range of int is undefined, so it is clamped first: 3e9 gives
    // 2147483647. Clamping would let not-a-number through, hence the separate test.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

} // namespace

int RoundToInt(double value) {
    return Saturated(std::nearbyint(value));
}

int FloorToInt(double value) {
    return Saturated(std::floor(value));
}

int CeilToInt(double value) {
    return Saturated(std::ceil(value));
}

float MoveTowards(float current, float target, float maxStep) {
    // Steps of 4 from 3 towards 10 give 7, then exactly 10, with no overshoot.
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

Vec2 Rotated(Vec2 vector, float degrees) {
    return Affine::From({0.f, 0.f}, degrees).ApplyToVector(vector);
}

Affine Affine::From(Vec2 translation, float degrees, Vec2 scale) {
    if (degrees == 0.f)
        return {{scale.x, 0.f}, {0.f, scale.y}, translation};
    const float cos = std::cos(Radians(degrees)), sin = std::sin(Radians(degrees));
    return {{cos * scale.x, sin * scale.x}, {-sin * scale.y, cos * scale.y}, translation};
}

Rect Affine::Bounds(const Rect& rect) const {
    // Absolute values add each side's reach: a 4 by 2 rectangle turned by 90 degrees gets bounds 2
    // wide and 4 high.
    const Vec2 size = glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height);
    return Rect::Around(Apply(rect.Center()), size);
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    // Also refuses subnormal, infinite and not-a-number determinants, not just zero.
    if (!std::isnormal(determinant))
        return {{0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // Needs the inverted axes already in place, as the old origin must map back to zero.
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

} // namespace Tumbo
