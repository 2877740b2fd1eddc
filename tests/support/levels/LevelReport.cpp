/*
 * Builds a level's report from its measurement and carries it to and from a line of
 * comma-separated text, with ToLine and ReadAll keeping to the same order of fields.
 */
#include "support/levels/LevelReport.h"

#include <sstream>

#include <fmt/core.h>

#include "engine/core/Text.h"
#include "engine/io/Files.h"

namespace Tumbo::Testing {

LevelReport LevelReport::Of(const LevelData& level, const Measurement& measurement) {
    return {level.id,
            MoveLimit(level),
            measurement.games,
            static_cast<int>(measurement.winningActs.size()),
            measurement.threeStarWins,
            measurement.firstWinningSeed};
}

std::map<std::string, LevelReport> LevelReport::ReadAll(const std::filesystem::path& folder) {
    // Commas become spaces so that >> can split the fields, which works as long as no identifier
    // contains either. A missing file counts as empty text and gives an empty map.
    std::istringstream fields(ReplaceAll(Files::Read(folder / kFileName).value_or(""), ",", " "));
    std::string header;
    std::getline(fields, header);

    std::map<std::string, LevelReport> reports;
    for (LevelReport r; fields >> r.id >> r.moves >> r.games >> r.wins >> r.threeStarWins >> r.firstWinningSeed;)
        reports[r.id] = r;
    return reports;
}

std::string LevelReport::ToLine() const {
    return fmt::format("{},{},{},{},{},{}\n", id, moves, games, wins, threeStarWins, firstWinningSeed);
}

} // namespace Tumbo::Testing
