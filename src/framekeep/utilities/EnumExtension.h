#pragma once

#include "engine/core/Names.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace Tumbo::inline Framekeep {

namespace HelperMethods {

/// In ascending order of the values read as unsigned, so that a `None` of -1 comes last.
template <NamedEnum T>
std::vector<T> GetEnumValues() {
    std::vector<T> values;
    for (const auto& member : EnumMembers(T{}))
        values.push_back(member.value);
    std::ranges::sort(values, {}, [](T value) { return static_cast<std::uint32_t>(value); });
    return values;
}

} // namespace HelperMethods

namespace EnumExtension {

struct EnumTypeData {
    std::string name;
    int layer = 0;
};

/// An action that returns a bool ends the walk by returning true.
template <NamedEnum T, class Visitor>
void Foreach(Visitor action) {
    for (const T value : HelperMethods::GetEnumValues<T>()) {
        if constexpr (!std::is_same_v<std::invoke_result_t<Visitor, T>, bool>)
            action(value);
        else if (action(value))
            return;
    }
}

template <NamedEnum T, class Visitor>
void Foreach(T /*any*/, Visitor action) {
    Foreach<T>(std::move(action));
}

} // namespace EnumExtension

namespace EnumExtensions {

template <NamedEnum T, class Visitor>
void Mode(Visitor action) {
    std::ranges::for_each(HelperMethods::GetEnumValues<T>(), action);
}

/// Takes only a member's exact name. On failure `value` is zero.
template <NamedEnum T>
bool TryParse(std::string_view text, T& value) {
    const auto parsed = ParseEnum<T>(text);
    value = parsed.value_or(T{});
    return parsed.has_value();
}

} // namespace EnumExtensions
} // namespace Tumbo::inline Framekeep
