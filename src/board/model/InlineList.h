#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <initializer_list>

namespace Tumbo {

/// A list with a small, known upper bound, kept without a heap allocation. A move makes hundreds of them.
template <typename T, std::size_t Capacity>
class InlineList {
public:
    using value_type = T;

    constexpr InlineList() = default;
    constexpr InlineList(std::initializer_list<T> values) {
        for (const T& value : values)
            push_back(value);
    }

    constexpr void push_back(const T& value) {
        assert(count < Capacity);
        items[count++] = value;
    }

    constexpr std::size_t size() const { return count; }
    constexpr bool empty() const { return count == 0; }
    constexpr const T& operator[](std::size_t index) const {
        assert(index < count);
        return items[index];
    }

    constexpr T* begin() { return items.data(); }
    constexpr T* end() { return items.data() + count; }
    constexpr const T* begin() const { return items.data(); }
    constexpr const T* end() const { return items.data() + count; }

private:
    std::array<T, Capacity> items{};
    unsigned count = 0;
};

} // namespace Tumbo
