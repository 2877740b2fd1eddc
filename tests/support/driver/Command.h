#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "support/driver/Script.h"

namespace Tumbo::Testing {

class Driver;

/// The words of a step that stand where its command's pattern has placeholders.
class Arguments {
public:
    explicit Arguments(std::vector<Word> values) : values(std::move(values)) {}

    std::size_t Count() const { return values.size(); }
    const std::string& operator[](std::size_t index) const { return values.at(index).text; }
    bool IsQuoted(std::size_t index) const { return values.at(index).quoted; }
    int Int(std::size_t index) const;
    float Float(std::size_t index) const;

private:
    std::vector<Word> values;
};

/// In a pattern, lower-case words are written as they stand, UPPER-CASE words are arguments, and arguments
/// in [BRACKETS] may be left out. When several patterns fit a step, the one with most fixed words is run.
struct Command {
    std::string_view pattern;
    void (*run)(Driver& driver, const Arguments& arguments);
};

/// Any file of the driver adds commands by defining one of these at namespace scope:
///
///     const Commands kCommands{
///         {"tap cell X Y", [](Driver& driver, const Arguments& at) { driver.hand.Tap(Cell(at.Int(0), at.Int(1))); }},
///     };
struct Commands {
    Commands(std::initializer_list<Command> commands);
};

struct Call {
    Command command;
    Arguments arguments;
};

/// Fails, naming the nearest patterns, when no command fits.
Call Resolve(const Step& step);

std::vector<std::string_view> AllPatterns();

} // namespace Tumbo::Testing
