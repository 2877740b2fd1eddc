#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>

namespace Tumbo {

/// A small seeded generator (SplitMix64). The standard distributions differ between libraries; this gives the same
/// numbers everywhere, so a seed names a game.
class RandomGenerator {
public:
    constexpr explicit RandomGenerator(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next() {
        std::uint64_t bits = state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    /// From `min` up to but not including `max`; `min` when there is no such number.
    int Range(int min, int max) {
        const auto span = static_cast<std::uint64_t>(max > min ? std::int64_t{max} - min : 0);
        return static_cast<int>(min + static_cast<std::int64_t>((Next() >> 32) * span >> 32));
    }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From 0 up to but not including 1.
    float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

    template <class List>
    decltype(auto) Pick(List& list) {
        if (std::empty(list))
            throw std::out_of_range("Picked from an empty list");
        return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
    }

    bool operator==(const RandomGenerator&) const = default;

private:
    std::uint64_t state;
};

/// The global generator, which the application seeds.
namespace Random {

inline constinit RandomGenerator global;
/// For sparks and clouds, so that what is only seen does not change what the global generator deals.
inline constinit RandomGenerator cosmetic;

inline void Seed(std::uint64_t seed) {
    global = RandomGenerator(seed);
    cosmetic = RandomGenerator(~seed);
}

inline int Range(int min, int max) {
    return global.Range(min, max);
}

inline float Range(float min, float max) {
    return global.Range(min, max);
}

inline float Value() {
    return global.Value();
}

template <class List>
decltype(auto) Pick(List& list) {
    return global.Pick(list);
}

/// From the system's entropy, whatever the seed.
std::uint64_t Entropy();
/// A version 4 identifier in the 36-character form, from the system's entropy.
std::string NewGuid();

} // namespace Random
} // namespace Tumbo
