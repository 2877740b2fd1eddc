/*
 * Parses, formats and splits text. FormatList walks a pattern and hands each placeholder to Fill,
 * which picks the argument by index and sends styled numbers through FormatNumber. The number
 * parsers share one template, which also reads placeholder indices and the digit counts in styles.
 * Trim returns a view into its input, so that text must outlive the result.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Tumbo {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars accepts no plus sign, so one is dropped; "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Stopping short of the end, as at the x in "12x", counts as failure, and so does overflow.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

/// The text for what stands between a pair of braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    const std::size_t colon = placeholder.find(':');
    const auto index = Parse<std::size_t>(placeholder.substr(0, colon));
    if (!index || *index >= arguments.size())
        return std::nullopt;
    return std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::is_arithmetic_v<T>)
                if (colon != std::string_view::npos)
                    return FormatNumber(static_cast<double>(value), placeholder.substr(colon + 1));
            return fmt::format("{}", value);
        },
        arguments[*index].value);
}

std::string ShiftCase(std::string text, char first, char last, int shift) {
    for (char& letter : text)
        if (letter >= first && letter <= last)
            letter = static_cast<char>(letter + shift);
    return text;
}

} // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    while (!pattern.empty()) {
        const std::size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
        // Doubled braces are tried before a placeholder, so "{{0}}" comes out as "{0}".
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            result += pattern.front();
            pattern.remove_prefix(2);
        } else if (const auto filled =
                       close == std::string_view::npos ? std::nullopt : Fill(pattern.substr(1, close - 1), arguments)) {
            result += *filled;
            pattern.remove_prefix(close + 1);
        } else {
            // A brace that opens nothing usable is copied alone and the scan goes on right after
            // it, so later placeholders are still filled.
            result += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return result;
}

std::string FormatNumber(double number, std::string_view style) {
    if (style.empty() || !std::isfinite(number))
        return fmt::format("{}", number);

    constexpr int kMostDigits = 15;
    const char kind = ToUpper(std::string(style)).front();
    const bool hasDecimals = kind == 'N' || kind == 'F';
    // "N" alone means two decimals, and "F20" is cut to 15.
    const int count = std::clamp(ParseInt(style.substr(1)).value_or(hasDecimals ? 2 : 0), 0, kMostDigits);
    const int decimals = hasDecimals ? count : 0;
    const int width = kind == 'D' ? count : static_cast<int>(kind == '0' ? style.size() : 0);

    // Rounds the magnitude first, since formatting alone can take a tie such as 2.5 to the even 2.
    const double unit = std::pow(10., decimals), rounded = std::round(std::abs(number) * unit) / unit;
    std::string digits = fmt::format("{:0{}.{}f}", rounded, width, decimals);
    if (kind == 'N')
        for (std::size_t at = std::min(digits.find('.'), digits.size()); at > 3;)
            digits.insert(at -= 3, ",");
    // The sign is added after padding, so -5 in "D2" is -05; -0.4 in "N0" is 0 rather than -0.
    return number < 0 && rounded != 0 ? "-" + digits : digits;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<long long> ParseLong(std::string_view text) {
    return Parse<long long>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitDroppingEmpty(std::string_view text, char separator) {
    auto pieces = Split(text, separator);
    std::erase(pieces, std::string());
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For a text of blanks, the first search is clamped to the size and the second wraps from npos
    // to 0, leaving an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // Goes on after the inserted text, so replacing "a" by "aa" ends. An empty `from` leaves the
    // text unchanged.
    for (std::size_t at = 0; !from.empty() && (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

std::string ToLower(std::string text) {
    return ShiftCase(std::move(text), 'A', 'Z', 'a' - 'A');
}

std::string ToUpper(std::string text) {
    return ShiftCase(std::move(text), 'a', 'z', 'A' - 'a');
}

} // namespace Tumbo
