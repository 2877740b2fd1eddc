#pragma once

#include <span>
#include <vector>

#include "board/level/QuestObjective.h"
#include "board/records/TileAnimatorData.h"

namespace Tumbo::Testing {

/// Visits the animations of a queue item, sequence by sequence and track by track.
template <typename Visitor>
void ForEachAnimation(const TileAnimatorData& record, Visitor visit) {
    if (const auto* reaction = std::get_if<ReactionData>(&record))
        for (const TileAnimationSequence& sequence : reaction->sequences)
            for (const TileAnimationTrack& track : sequence.sequence)
                for (const TileAnimation& animation : track)
                    visit(animation);
}

/// The queue items, or the animations inside them, that are of one kind.
template <typename Kind>
std::vector<Kind> AllOf(std::span<const TileAnimatorData> records) {
    std::vector<Kind> found;
    const auto keep = [&](const auto& variant) {
        if (const auto* record = std::get_if<Kind>(&variant))
            found.push_back(*record);
    };
    for (const TileAnimatorData& record : records) {
        if constexpr (std::is_constructible_v<TileAnimatorData, Kind>)
            keep(record);
        else
            ForEachAnimation(record, keep);
    }
    return found;
}

/// Does to the quest what playing the item does, and returns its points.
long long Credit(const TileAnimatorData& record, QuestObjective& quest);

} // namespace Tumbo::Testing
