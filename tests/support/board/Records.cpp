/*
 * Sums the points of one queue item's animations, while its quest animations and spread tiles are
 * counted into the quest.
 */
#include "support/board/Records.h"

namespace Tumbo::Testing {

long long Credit(const TileAnimatorData& record, QuestObjective& quest) {
    long long points = 0;
    ForEachAnimation(record, [&](const TileAnimation& animation) {
        if (const auto* earned = std::get_if<TileAnimationPoints>(&animation))
            points += earned->points;
        else if (const auto* solved = std::get_if<TileAnimationSolveQuest>(&animation))
            solved->CountTowards(quest);
        else if (const auto* spread = std::get_if<TileAnimationSpread>(&animation))
            quest.SpawnedTile(spread->tileToSpread);
    });
    // Zero, with the quest untouched, when the item is not a reaction.
    return points;
}

} // namespace Tumbo::Testing
