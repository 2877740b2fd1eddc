/*
 * Collects command patterns in one table and finds the command that a step means. Commands objects
 * append to the table as they are constructed; resolving matches a step's words against every
 * pattern and returns the chosen command with its arguments still as words. A word becomes a
 * number only when the command asks for one, and the journey fails if it is not one.
 */
#include "support/driver/Command.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <sstream>

#include <fmt/core.h>

namespace Tumbo::Testing {
namespace {

// Static inside the function, so that it exists whenever a Commands object at namespace scope
// registers, whatever order the files are initialised in.
std::vector<Command>& Table() {
    static std::vector<Command> table;
    return table;
}

template <class Number>
Number Parse(std::string_view text) {
    // std::from_chars accepts a minus sign but no plus, so one leading plus is dropped.
    const std::string_view digits = text.substr(text.starts_with('+') ? 1 : 0);
    Number value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size())
        throw JourneyFailure(fmt::format("expected a number, found \"{}\"", text));
    return value;
}

std::optional<Arguments> Match(std::string_view pattern, const std::vector<Word>& words) {
    std::istringstream parts{std::string(pattern)};
    std::vector<Word> values;
    auto word = words.begin();
    for (std::string part; parts >> part; ++word) {
        // Once the words run out, a bracketed part ends the match without a look at the parts
        // after it, so optional arguments must stand last in a pattern.
        if (word == words.end())
            return part.starts_with('[') ? std::optional(Arguments(values)) : std::nullopt;
        if (std::islower(static_cast<unsigned char>(part[0])) == 0)
            values.push_back(*word);
        else if (word->quoted || word->text != part)
            return std::nullopt;
    }
    return word == words.end() ? std::optional(Arguments(values)) : std::nullopt;
}

} // namespace

int Arguments::Int(std::size_t index) const {
    return Parse<int>((*this)[index]);
}

float Arguments::Float(std::size_t index) const {
    return Parse<float>((*this)[index]);
}

Commands::Commands(std::initializer_list<Command> commands) {
    Table().insert(Table().end(), commands);
}

Call Resolve(const Step& step) {
    std::optional<Call> best;
    for (const Command& command : Table()) {
        const auto arguments = Match(command.pattern, step.words);
        // Every fitting pattern accounts for all the step's words, so fewer arguments mean more
        // fixed words. On a tie the command registered first stays.
        if (arguments && (!best || arguments->Count() < best->arguments.Count()))
            best = Call{command, *arguments};
    }
    if (best)
        return *best;

    std::string message = fmt::format("{}: no such command: {}", step.Place(), step.Text());
    for (const std::string_view pattern : AllPatterns())
        if (pattern.substr(0, pattern.find(' ')) == step.words[0].text)
            message += fmt::format("\n  there is: {}", pattern);
    throw JourneyFailure(message);
}

std::vector<std::string_view> AllPatterns() {
    std::vector<std::string_view> patterns;
    for (const Command& command : Table())
        patterns.push_back(command.pattern);
    std::ranges::sort(patterns);
    return patterns;
}

} // namespace Tumbo::Testing
