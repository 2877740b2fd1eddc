#pragma once

#include "engine/core/Object.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/ParticleSystem.h"

#include <cstdint>
#include <string>
#include <vector>

// Small operations on the engine's own objects and values.

namespace Tumbo::inline Framekeep {

/// A setter replaces the whole range with one value; a getter reads the range's upper end.
namespace ParticleSystemExtensions {

// clang-format off
inline void SetMaxStartColor(ParticleSystem& system, Color color) { system.startColor = color; }
inline void SetMaxStartSize(ParticleSystem& system, float size) { system.startSize = size; }
inline void SetMaxStartSpeed(ParticleSystem& system, float speed) { system.startSpeed = speed; }
inline void SetMaxStartLifetime(ParticleSystem& system, float seconds) { system.startLifetime = seconds; }
inline void SetMaxGravityModifier(ParticleSystem& system, float gravity) { system.gravity = gravity; }
inline void SetMaxConstantRateOverTime(ParticleSystem& system, float perSecond) { system.rate = perSecond; }
inline void SetEmission(ParticleSystem& system, bool emits) { system.emissionEnabled = emits; }

inline Color GetMaxStartColor(const ParticleSystem& system) { return system.startColor.max; }
inline float GetMaxStartSize(const ParticleSystem& system) { return system.startSize.max; }
inline float GetMaxStartSpeed(const ParticleSystem& system) { return system.startSpeed.max; }
inline float GetMaxStartLifetime(const ParticleSystem& system) { return system.startLifetime.max; }
inline float GetMaxGravityModifier(const ParticleSystem& system) { return system.gravity.max; }
// clang-format on

} // namespace ParticleSystemExtensions

namespace RectExtensions {

/// Rows of equal height from the least y upwards, each shared out by its weights. Weights that add up to 0 give cells
/// without width.
std::vector<std::vector<Rect>> Split(const Rect& rect, const std::vector<std::vector<float>>& rows);

} // namespace RectExtensions

namespace ColorExtensions {

constexpr Color Opaque(Color color) {
    return color.WithAlpha(1.f);
}

constexpr Color Transparent(Color color) {
    return color.WithAlpha(0.f);
}

} // namespace ColorExtensions

/// Bit n of a mask stands for layer n. A name that no layer has counts as layer 31.
namespace LayerMaskExtensionsFK {

using LayerMask = std::uint32_t;
using LayerNames = std::vector<std::string>;

LayerMask NamesToMask(const LayerNames& names);
LayerMask LayerNumbersToMask(const std::vector<int>& numbers);
LayerMask Create(const LayerNames& names);
LayerMask Create(const std::vector<int>& numbers);
LayerMask Inverse(LayerMask mask);
LayerMask AddToMask(LayerMask mask, const LayerNames& names);
LayerMask RemoveFromMask(LayerMask mask, const LayerNames& names);
/// Leaves out the layers without a name.
LayerNames MaskToNames(LayerMask mask);
std::string MaskToString(LayerMask mask, std::string_view delimiter = ", ");
void SetLayerRecursively(Object& object, int layer);

} // namespace LayerMaskExtensionsFK

namespace LineRendererExtensions {

inline void SetStartAndEndColors(LineRenderer& line, Color start, Color end) {
    line.startColor = start;
    line.endColor = end;
}

} // namespace LineRendererExtensions

namespace VectorExtensions {

// clang-format off
constexpr Vec2 XY(Vec3 vector) { return {vector.x, vector.y}; }
constexpr Vec2 XZ(Vec3 vector) { return {vector.x, vector.z}; }
constexpr Vec2 YZ(Vec3 vector) { return {vector.y, vector.z}; }
// clang-format on

} // namespace VectorExtensions

namespace ObjectComponentExtensions {

template <class T>
T& GetOrAddComponent(Object& object) {
    return object.GetOrAdd<T>();
}

} // namespace ObjectComponentExtensions
} // namespace Tumbo::inline Framekeep
