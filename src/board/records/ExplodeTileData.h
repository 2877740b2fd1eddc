#pragma once

#include <optional>

#include "board/model/Pos2D.h"
#include "board/model/TileElement.h"

namespace Tumbo {

enum class SolvedQuestType { None = -1, Element, Jelly };

/// The look of the lines that run from an explosion to its targets.
enum class BombType { LineBomb, ColorBomb, LinearBomb, ClusterBomb, VacuumBomb };

/// What came of touching one cell. With only its position set, it says that nothing happened there.
struct ExplodeTileData {
    explicit ExplodeTileData(Pos2D cell, int points = 0) : position(cell), pointsEarned(points) {}

    Pos2D position;
    int pointsEarned;
    SolvedQuestType solvedQuest = SolvedQuestType::None;
    std::optional<TileElement> solvedElement; ///< as it was before the touch
    int basicColor = kNoColor;                ///< of the points that float up
};

} // namespace Tumbo
