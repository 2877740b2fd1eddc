#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tumbo::Testing {

/// Ends a journey. The driver adds the place in the script and a screenshot.
struct JourneyFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Word {
    std::string text;
    bool quoted = false; // a quoted word is always an argument, never part of a command's name
};

/// One command of a journey, and where it was written.
struct Step {
    std::filesystem::path file;
    int line = 0;
    std::vector<Word> words;

    std::string Place() const;
    std::string Text() const;
};

/// Reads a journey with its includes and repeats unrolled, so that one index says where a run stands.
std::vector<Step> LoadScript(const std::filesystem::path& file);

} // namespace Tumbo::Testing
