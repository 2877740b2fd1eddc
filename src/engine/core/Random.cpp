/*
 * Supplies 64-bit draws and identifiers through a chain of fallbacks: the identifier source, then
 * the strong source, then the system's entropy.
 */
#include "engine/core/Random.h"

#include <random>

#include <fmt/format.h>

#include "engine/core/PerRun.h"

namespace Tumbo::Random {
namespace {

PerRun<Source> strongSource;
PerRun<Source> identifierSource;

} // namespace

std::uint64_t Entropy() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

std::uint64_t Strong() {
    return *strongSource ? (*strongSource)() : Entropy();
}

void SetStrongSource(Source source) {
    strongSource = std::move(source);
}

void SetIdentifierSource(Source source) {
    identifierSource = std::move(source);
}

std::string NewGuid() {
    const auto draw = [] { return *identifierSource ? (*identifierSource)() : Strong(); };
    const std::uint64_t high = draw(), low = draw();
    // Shifting low by 50 leaves 14 bits, so adding 0x8000 makes the fourth group begin with 8, 9,
    // a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

} // namespace Tumbo::Random
