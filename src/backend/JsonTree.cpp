/*
 * Turns loosely typed JSON values into C++ ones. Numeric reads all pass through AsDouble, which
 * alone decides what counts as a number; the int and float forms then narrow its result without
 * overflow, and the At forms look the member up first.
 */
#include "backend/JsonTree.h"

#include "engine/core/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tumbo::Backend {
namespace {

// Clamps before the cast, because casting a double outside the target's range is undefined: 3e9 as
// an int gives 2147483647.
template <class Number>
Number Saturate(double number) {
    return static_cast<Number>(
        std::clamp<double>(number, std::numeric_limits<Number>::lowest(), std::numeric_limits<Number>::max()));
}

} // namespace

// NaN passes through a clamp unchanged, so it is caught first.
int TruncateToInt(double number) {
    return std::isnan(number) ? 0 : Saturate<int>(number);
}

double AsDouble(const Json& value) {
    if (value.is_number())
        return value.get<double>();
    if (value.is_null())
        return 0;
    if (value.is_string())
        if (const auto number = ParseDouble(value.get_ref<const std::string&>()))
            return *number;
    throw std::invalid_argument(ToText(value) + " is not a number");
}

int AsInt(const Json& value) {
    return TruncateToInt(AsDouble(value));
}

bool AsBool(const Json& value) {
    if (value.is_boolean())
        return value.get<bool>();
    // A text is true only when it spells "true" in any case; "1" is false, though the number 1 is
    // true.
    if (value.is_string())
        return ToLower(value.get<std::string>()) == "true";
    return AsDouble(value) != 0;
}

std::string AsText(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    return value.is_null() ? "" : ToText(value);
}

double DoubleAt(const Json& object, std::string_view name) {
    return AsDouble(Member(object, name));
}

float FloatAt(const Json& object, std::string_view name) {
    return Saturate<float>(DoubleAt(object, name));
}

int IntAt(const Json& object, std::string_view name) {
    return AsInt(Member(object, name));
}

bool BoolAt(const Json& object, std::string_view name) {
    return AsBool(Member(object, name));
}

std::string TextAt(const Json& object, std::string_view name) {
    return AsText(Member(object, name));
}

} // namespace Tumbo::Backend
