#pragma once

#include "engine/core/Math.h"

#include <concepts>

namespace Tumbo::inline Framekeep {

/// A rotation as the stores keep it.
struct Quaternion {
    float x = 0.f, y = 0.f, z = 0.f, w = 1.f;

    bool operator==(const Quaternion&) const = default;
};

/// A board coordinate. Its type belongs to a room that the framework cannot see.
template <class T>
concept IntegerPair =
    std::same_as<decltype(T::x), int> && std::same_as<decltype(T::y), int> && sizeof(T) == 2 * sizeof(int);

/// The kinds that the stores keep as one entry for each component.
template <class T>
concept Composite = IntegerPair<T> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Quaternion>;

/// Calls `visit(suffix, component)` with ".x" and x, ".y" and y, and so on.
template <Composite T, class Visitor>
void ForEachComponent(T& value, Visitor visit) {
    visit(".x", value.x);
    visit(".y", value.y);
    if constexpr (requires { value.z; })
        visit(".z", value.z);
    if constexpr (requires { value.w; })
        visit(".w", value.w);
}

} // namespace Tumbo::inline Framekeep
