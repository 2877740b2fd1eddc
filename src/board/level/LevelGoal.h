#pragma once

#include <span>

namespace Tumbo {

/// A level's limit, its two-star and its three-star threshold, in acts: turns, or seconds in a time level.
inline constexpr std::size_t kGoalActCount = 3;

/// The star rule. It looks at the level's own numbers, so extra turns move the thresholds that they are added to.
struct LevelGoal {
    std::span<const int> goalActs;

    /// The best threshold that `acts` stays within; 0 beyond the limit.
    int StarsGainedForResult(int acts) const {
        int stars = static_cast<int>(goalActs.size());
        while (stars > 0 && goalActs[stars - 1] < acts)
            --stars;
        return stars;
    }
};

} // namespace Tumbo
