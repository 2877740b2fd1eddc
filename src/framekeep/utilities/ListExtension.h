#pragma once

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tumbo::inline Framekeep {
namespace ListExtension {

bool Contains(const auto& list, auto predicate) {
    return std::ranges::any_of(list, predicate);
}

/// The first element that satisfies the predicate, or null.
auto* Get(auto& list, auto predicate) {
    const auto found = std::ranges::find_if(list, predicate);
    return found == std::end(list) ? nullptr : std::addressof(*found);
}

std::vector<std::string> ToStringList(const auto& list, auto toText) {
    std::vector<std::string> texts;
    std::ranges::transform(list, std::back_inserter(texts), toText);
    return texts;
}

std::string ToString(const auto& list, auto toText) {
    return fmt::to_string(fmt::join(ToStringList(list, toText), ""));
}

auto Copy(const auto& list) {
    return std::vector(std::begin(list), std::end(list));
}

void DebugList(const auto& list, auto toText) {
    Log::Info(ToString(list, toText));
}

void Debug(const auto& list, auto toText) {
    DebugList(list, toText);
}

/// Draws from a generator of its own, seeded from the clock, and leaves the global one alone.
void Shuffle(auto& list) {
    RandomGenerator generator(static_cast<std::uint64_t>(Clock::UtcNow().time_since_epoch().count()));
    for (int n = static_cast<int>(std::size(list)); n > 1; --n)
        std::iter_swap(std::begin(list) + generator.Range(0, n), std::begin(list) + n - 1);
}

decltype(auto) RandomItem(auto& list) {
    if (std::empty(list))
        throw std::out_of_range("Cannot select a random item from an empty list");
    return Random::Pick(list);
}

auto RemoveRandom(auto& list) {
    if (list.empty())
        throw std::out_of_range("Cannot remove a random item from an empty list");
    const auto picked = list.begin() + Random::Range(0, static_cast<int>(list.size()));
    auto item = std::move(*picked);
    list.erase(picked);
    return item;
}

/// The least value above the target, or the target when there is none.
int ClosestToUpwards(const auto& values, int target) {
    std::optional<int> closest;
    for (const int value : values)
        if (value > target && (!closest || value < *closest))
            closest = value;
    return closest.value_or(target);
}

template <class T>
void DestroyObjectsAndClear(std::vector<Ref<T>>& components) {
    for (const Ref<T>& component : components)
        if (component)
            component->GetObject().Destroy();
    components.clear();
}

} // namespace ListExtension

namespace Create {

/// Indexed by x, then by y. The size is a board coordinate.
template <class T>
std::vector<std::vector<T>> JaggedArray(const auto& size) {
    std::vector<std::vector<T>> columns(static_cast<std::size_t>(size.x));
    for (auto& column : columns)
        column.resize(static_cast<std::size_t>(size.y));
    return columns;
}

} // namespace Create
} // namespace Tumbo::inline Framekeep
