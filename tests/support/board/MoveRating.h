#pragma once

#include "support/board/HeadlessGame.h"

namespace Tumbo::Testing {

/// The greedy bot's judgement of the moves in one position. It tries each on a copy of the board whose refills match
/// nothing, so that luck is not mistaken for skill.
class MoveRating {
public:
    explicit MoveRating(const BoardState& position);

    /// Higher is better. The seed decides what the rules leave to chance, such as a cluster's targets.
    long long Rate(Move move, std::uint64_t seed);

private:
    int WorkLeft(const LevelData& level) const;
    int CostOf(const LevelData& level, Pos2D p) const;
    int JourneyLeft(const LevelData& level, Pos2D questTile) const;
    int DistanceToWork(Pos2D p) const;

    const BoardState& position;
    BoardState trialStart;
    /// How much an advanced element in hand is worth: nothing, once there is no turn left to fire it in.
    int patiencePercent;
};

} // namespace Tumbo::Testing
