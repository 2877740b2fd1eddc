#pragma once

#include <cstdint>
#include <functional>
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

/// The game's randomness, handed out by purpose, so that a seed names a whole run: a draw that only shows or sounds
/// cannot move what the board deals, and the board cannot move what the rest of the game draws.
namespace Random {

/// What changes the game outside the board: each level's seed, the wheel, a place chosen for the player. The
/// application seeds it with the run's seed.
inline constinit RandomGenerator global;
/// The board's, seeded anew with each level's own seed, so that a level plays the same from its seed alone.
inline constinit RandomGenerator board;
/// For what is only seen or heard: sparks, clouds, splashes, voices.
inline constinit RandomGenerator cosmetic;

/// Where a number must not be guessed. Empty is the system's entropy.
using Source = std::function<std::uint64_t()>;

inline void Seed(std::uint64_t seed) {
    global = RandomGenerator(seed);
    board = RandomGenerator(seed);
    cosmetic = RandomGenerator(~seed);
}

/// At the start of a level.
inline void SeedBoard(std::uint64_t seed) {
    board = RandomGenerator(seed);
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
/// From the strong source: the system's entropy, unless the application was handed another (journeys hand it a
/// seeded one, so that a run repeats).
std::uint64_t Strong();
/// The application sets this; an empty source is the system's entropy.
void SetStrongSource(Source source);
/// The application sets this too; an empty source is the strong source. Identifiers may have a source of their own
/// because they must differ from every other run's, even one that repeats this run's seed on the same data folder.
void SetIdentifierSource(Source source);
/// A version 4 identifier in the 36-character form, from the identifier source.
std::string NewGuid();

} // namespace Random
} // namespace Tumbo
