#pragma once

#include "engine/core/Names.h"
#include "framekeep/utilities/ListExtension.h"
#include "framekeep/utilities/TypeNames.h"

#include <functional>
#include <string>

// Collections as text, for the log. Each is passed by address, and a null one reads "NULL".

namespace Tumbo::inline Framekeep {
namespace Dbg {

/// An enumerator's name, a record's ToString(), or whatever fmt makes of the value.
template <class T>
std::string TextOf(const T& value) {
    if constexpr (NamedEnum<T>)
        return EnumName(value);
    else if constexpr (requires { value.ToString(); })
        return value.ToString();
    else if constexpr (requires { value.second; })
        return TextOf(value.first) + ":" + TextOf(value.second);
    else
        return fmt::to_string(value);
}

template <class List>
std::string Describe(const std::string& label, const List* list, std::string_view separator) {
    if (!list)
        return "NULL";
    const auto texts = ListExtension::ToStringList(*list, [](const auto& item) { return TextOf(item); });
    return fmt::format("{}[{}]: {{{}}}", label, texts.size(), fmt::join(texts, separator));
}

/// A jagged array, a row to a line.
std::string Array(const auto& rows) {
    return ListExtension::ToString(rows, [](const auto& row) {
        return ListExtension::ToString(row, [](const auto& item) { return TextOf(item) + ", "; }) + "\n";
    });
}

} // namespace Dbg

namespace ListExt {

template <class List>
std::string ToStr(const List* list, std::string_view separator) {
    return Dbg::Describe(DottedTypeName(typeid(typename List::value_type)), list, separator);
}

/// The first element whose `field` holds the value, or null.
template <class T, NamedEnum E>
const T* GetOfType(const std::vector<T>& list, E value, E T::*field) {
    const T* found = ListExtension::Get(list, [&](const T& item) { return item.*field == value; });
    if (!found)
        Log::Error("GetOfType typ ({}) not found in list!", EnumName(value));
    return found;
}

std::string EnumToString(const auto& /*list*/, const auto& /*value*/) {
    return "ERR";
}

} // namespace ListExt

namespace DictionaryExt {

template <class Map>
std::string ToStr(const Map* map) {
    const std::string label = fmt::format("Dictionary ({}:{})", DottedTypeName(typeid(typename Map::key_type)),
                                          DottedTypeName(typeid(typename Map::mapped_type)));
    return Dbg::Describe(label, map, ", ");
}

} // namespace DictionaryExt

namespace ArrayExt {

template <class Array>
std::string ToStr(const Array* array) {
    return Dbg::Describe(ClassName(typeid(typename Array::value_type)), array, ", ");
}

} // namespace ArrayExt
} // namespace Tumbo::inline Framekeep
