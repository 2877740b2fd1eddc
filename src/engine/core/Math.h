#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Tumbo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// The logical screen. The window scales it and adds bars.
inline constexpr Vec2 kScreenSize{720.f, 1280.f};

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180.f);
}

constexpr float Degrees(float radians) {
    return radians * (180.f / kPi);
}

/// Not-a-number gives 0, so that a division by a zero duration cannot spread.
constexpr float Clamp01(float value) {
    return value > 0.f ? std::min(value, 1.f) : 0.f;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Interpolates with `t` clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, as 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.f : Clamp01((value - from) / (to - from));
}

/// The nearest integer, a half going to the even neighbour. Saturates; not-a-number gives 0.
int RoundToInt(double value);
/// The nearest integer, a half going away from zero, as std::llround gives it for a magnitude under 2^63, without
/// the library's call: drawing rounds every corner and span so. Adding a half is exact from a half up to 2^52, beyond
/// which every value is whole already.
constexpr std::int64_t RoundHalfAway(double value) {
    constexpr double kAllWhole = 4503599627370496.; // 2^52
    const double magnitude = value < 0 ? -value : value;
    if (magnitude < .5 || magnitude >= kAllWhole) {
        const auto whole = magnitude < .5 ? 0 : static_cast<std::int64_t>(magnitude);
        return value < 0 ? -whole : whole;
    }
    // Where the check's concern, a value just below a half, cannot come.
    const auto rounded = static_cast<std::int64_t>(magnitude + .5); // NOLINT(bugprone-incorrect-roundings)
    return value < 0 ? -rounded : rounded;
}

int FloorToInt(double value);
int CeilToInt(double value);

float MoveTowards(float current, float target, float maxStep);
Vec2 Rotated(Vec2 vector, float degrees);

/// Red, green, blue and straight alpha, each 0..1.
struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.f) {
        return {float(rgb >> 16 & 0xFF) / 255.f, float(rgb >> 8 & 0xFF) / 255.f, float(rgb & 0xFF) / 255.f, alpha};
    }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle: the corner with the least coordinates, and a size.
struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

    static constexpr Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static constexpr Rect Around(Vec2 center, Vec2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    /// The point at the given fractions of the width and the height.
    constexpr Vec2 At(Vec2 fraction) const { return {x + width * fraction.x, y + height * fraction.y}; }
    constexpr bool IsEmpty() const { return width <= 0.f || height <= 0.f; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr Rect Inflated(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    constexpr Rect Intersection(const Rect& o) const {
        const float left = std::max(x, o.x), bottom = std::max(y, o.y);
        return {left, bottom, std::max(0.f, std::min(x + width, o.x + o.width) - left),
                std::max(0.f, std::min(y + height, o.y + o.height) - bottom)};
    }
    constexpr bool Overlaps(const Rect& o) const { return !Intersection(o).IsEmpty(); }
    bool operator==(const Rect&) const = default;
};

/// A 2D affine transform, as the images of the two axes and of the origin.
struct Affine {
    Vec2 xAxis{1.f, 0.f};
    Vec2 yAxis{0.f, 1.f};
    Vec2 origin{0.f, 0.f};

    /// Scales, then rotates, then moves.
    static Affine From(Vec2 translation, float degrees = 0.f, Vec2 scale = {1.f, 1.f});

    // Spelt out by component: this is the inner loop of drawing, and it must be quick unoptimised too.
    Vec2 ApplyToVector(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    Vec2 Apply(Vec2 p) const {
        return {xAxis.x * p.x + yAxis.x * p.y + origin.x, xAxis.y * p.x + yAxis.y * p.y + origin.y};
    }
    /// The upright bounds of the transformed rectangle.
    Rect Bounds(const Rect& rect) const;

    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// A transform that flattens the plane has no inverse; it gives one that maps everything to the origin.
    Affine Inverse() const;
};

} // namespace Tumbo
