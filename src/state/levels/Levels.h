#pragma once

#include <string>
#include <vector>

namespace Tumbo {

struct OldHub {
    std::vector<std::string> levelTitles;
    std::vector<std::string> challengeLevelTitles;
};

/// Level titles by hub, for content in which each hub owns its levels. The game's catalogue does not use it.
struct Levels {
    /// Both log an error and give "ERR" when there is no such level.
    std::string GetLevelTitle(int hubIdx, int lvlIdx) const;
    std::string GetChallengeLevelTitle(int hubIdx, int challengeLvlIdx) const;

    std::vector<OldHub> hubLevels;
};

} // namespace Tumbo
