#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Tumbo {

/// The type's name with its namespaces, as the compiler writes it.
std::string FullTypeName(const std::type_info& type);

template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

/// The spelling of an enumerator, cut from the compiler's name for this function.
template <auto Value>
consteval auto EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    return text.substr(text.find_last_of(": ") + 1);
}

/// Gives an enumeration names. Beside it, in its namespace, list the members once:
///
///     constexpr auto EnumMembers(Fruit) { using enum Fruit; return NamedMembers<Apple, Pear>(); }
template <auto First, decltype(First)... Rest>
constexpr auto NamedMembers() {
    using Member = EnumMember<decltype(First)>;
    return std::array{Member{First, EnumeratorName<First>()}, Member{Rest, EnumeratorName<Rest>()}...};
}

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumMembers(value); };

/// The member's name, or the number when no member has that value.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& member : EnumMembers(value))
        if (member.value == value)
            return std::string(member.name);
    return std::to_string(static_cast<long long>(value));
}

template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& member : EnumMembers(E{}))
        if (member.name == name)
            return member.value;
    return std::nullopt;
}

} // namespace Tumbo
