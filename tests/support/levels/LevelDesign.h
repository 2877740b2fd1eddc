#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "board/level/LevelData.h"

namespace Tumbo::Testing {

/// A level as its designer drew it: everything but the free colours, the spawn cells and the limits, which are worked
/// out. docs/levels.md describes the text that it is read from.
struct LevelDesign {
    std::string id;
    std::string title;
    bool isGolden = false;
    bool isTimed = false;
    QuestObjectiveType questType = QuestObjectiveType::Match_Elements;
    std::vector<Objective> objectives;
    int colorCount = 5;
    bool isLastColorRare = false;
    int jellyUnderBlockers = 0;
    std::vector<TileGravityChange> gravityChange;
    std::vector<std::string> rows; ///< from the top, one sign for each cell
};

/// Throws LevelFault, with the number of the line.
std::vector<LevelDesign> ParseDesigns(std::string_view text);

/// The levels of all the folder's files, in the order in which they are played.
std::vector<LevelDesign> ReadDesigns(const std::filesystem::path& folder);

} // namespace Tumbo::Testing
