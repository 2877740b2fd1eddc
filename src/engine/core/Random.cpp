#include "engine/core/Random.h"

#include <random>

#include <fmt/format.h>

namespace Tumbo::Random {

std::uint64_t Entropy() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

std::string NewGuid() {
    const std::uint64_t high = Entropy(), low = Entropy();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

} // namespace Tumbo::Random
