/*
 * Turns a journey's text file into one flat list of steps. Append reads line by line, splits each
 * into words and either acts on it, for include, repeat and end, or adds it as a step. Included
 * files and unrolled repeats go into the same list, while each step keeps the file and line it was
 * written on for messages. Mistakes in the script's structure throw JourneyFailure while loading.
 */
#include "support/driver/Script.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <iomanip>
#include <sstream>

#include <fmt/core.h>

namespace Tumbo::Testing {
namespace {

// The first file has depth 0, so 16 includes may nest. The limit ends the recursion of a file that
// includes itself, directly or through others.
constexpr int kMaxIncludeDepth = 16;

[[noreturn]] void Reject(const Step& step, std::string_view why) {
    throw JourneyFailure(fmt::format("{}: {}", step.Place(), why));
}

void ReadWords(const std::string& line, Step& step) {
    std::istringstream in(line);
    // A # starts a comment only where a word would begin: "a#b" stays one word, and a # inside
    // quotation marks is kept.
    while (in >> std::ws && !in.eof() && in.peek() != '#') {
        Word word{.text = {}, .quoted = in.peek() == '"'};
        in >> std::quoted(word.text);
        // A closed quotation stops reading at its closing mark, before the end of the line is
        // noticed; reaching the end means that the mark never came.
        if (word.quoted && in.eof())
            Reject(step, "a quotation is not closed");
        step.words.push_back(std::move(word));
    }
}

// Comparing the count first keeps words[0] from being read on a blank line. An include or repeat
// with another number of words is no match and stays an ordinary step.
bool Is(const Step& step, std::string_view keyword, std::size_t wordCount) {
    return step.words.size() == wordCount && step.words[0].text == keyword;
}

int RepeatCount(const Step& step) {
    const std::string& text = step.words[1].text;
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The whole word has to be the number, so "3x" is rejected, as is a count too large for an
    // int.
    if (error != std::errc{} || end != text.data() + text.size() || count < 1)
        Reject(step, "repeat needs a count of 1 or more");
    return count;
}

struct OpenRepeat {
    Step step;
    std::size_t firstIndex;
};

void Unroll(const OpenRepeat& repeat, std::vector<Step>& steps) {
    // Copied first, because inserting a vector's own elements into itself is not allowed. The body
    // is already there once, so a count of 3 adds two copies.
    const std::vector<Step> body(steps.begin() + static_cast<std::ptrdiff_t>(repeat.firstIndex), steps.end());
    for (int round = RepeatCount(repeat.step); round > 1; --round)
        steps.insert(steps.end(), body.begin(), body.end());
}

void Append(const std::filesystem::path& file, int depth, std::vector<Step>& steps) {
    std::ifstream in(file);
    if (!in)
        throw JourneyFailure(fmt::format("cannot read {}", file.string()));

    // Innermost repeat last. An inner end unrolls before the outer one, which then copies the
    // result. The list belongs to this file alone, so a repeat cannot be closed in another file.
    std::vector<OpenRepeat> repeats;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        Step step{file, ++lineNumber, {}};
        ReadWords(line, step);
        if (Is(step, "include", 2)) {
            if (depth == kMaxIncludeDepth)
                Reject(step, "this file includes itself");
            Append(file.parent_path() / step.words[1].text, depth + 1, steps);
        } else if (Is(step, "repeat", 2)) {
            repeats.push_back({step, steps.size()});
        } else if (Is(step, "end", 1)) {
            if (repeats.empty())
                Reject(step, "end without repeat");
            Unroll(repeats.back(), steps);
            repeats.pop_back();
        } else if (!step.words.empty()) {
            steps.push_back(std::move(step));
        }
    }
    if (!repeats.empty())
        Reject(repeats.back().step, "repeat without end");
}

} // namespace

std::string Step::Place() const {
    return fmt::format("{}:{}", file.string(), line);
}

// Puts the step together again from its words, with single spaces and without the comment.
std::string Step::Text() const {
    std::string text;
    for (const Word& word : words)
        text += (text.empty() ? "" : " ") + (word.quoted ? '"' + word.text + '"' : word.text);
    return text;
}

std::vector<Step> LoadScript(const std::filesystem::path& file) {
    std::vector<Step> steps;
    Append(file, 0, steps);
    return steps;
}

} // namespace Tumbo::Testing
