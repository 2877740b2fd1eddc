#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Names.h"

// Everything here ignores the machine's locale.

namespace Tumbo {

/// One parameter of `Format`: a text, a number or a named enumerator.
struct FormatArgument {
    FormatArgument(std::string text) : value(std::move(text)) {}
    FormatArgument(std::string_view text) : value(std::string(text)) {}
    FormatArgument(const char* text) : value(std::string(text)) {}
    FormatArgument(std::integral auto number) : value(static_cast<long long>(number)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(NamedEnum auto member) : value(EnumName(member)) {}

    std::variant<std::string, long long, float, double> value;
};

/// Fills "{0}", "{1}"... in a text that comes from a table; "{{" and "}}" are braces. A number may have a style, as in
/// "{0:N0}": see `FormatNumber`. A placeholder that is malformed or has no argument stays as it is.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, std::vector<FormatArgument>{FormatArgument(arguments)...});
}

/// "N0" groups thousands (12,480), "F1" fixes the decimals, "D2" and "00" pad with zeros. Halves round away from zero.
std::string FormatNumber(double number, std::string_view style);

/// The whole text must be the number, but for blanks round it and a leading plus sign.
std::optional<int> ParseInt(std::string_view text);
std::optional<long long> ParseLong(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Keeps empty pieces: n separators give n + 1 of them.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> SplitDroppingEmpty(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// ASCII letters only.
std::string ToLower(std::string text);
std::string ToUpper(std::string text);

} // namespace Tumbo
