#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "support/levels/LevelTuning.h"

namespace Tumbo::Testing {

/// One line of assets/levels/measurements.csv: what the bot made of a level when its limits were last set.
struct LevelReport {
    std::string id;
    int moves = 0;
    int games = 0;
    int wins = 0;
    int threeStarWins = 0;
    int firstWinningSeed = 0;

    static constexpr const char* kFileName = "measurements.csv";
    static constexpr const char* kHeader = "id,moves,games,wins,threeStarWins,firstWinningSeed\n";

    static LevelReport Of(const LevelData& level, const Measurement& measurement);
    /// By identifier; nothing when the folder has no such file yet.
    static std::map<std::string, LevelReport> ReadAll(const std::filesystem::path& folder);
    std::string ToLine() const;
};

} // namespace Tumbo::Testing
