#pragma once

#include "board/level/LevelData.h"

namespace Tumbo::Testing {

inline constexpr int kLevelsPerHub = 10;
inline constexpr int kSecondsPerMove = 3;
inline constexpr int kMinMoves = 15;
inline constexpr int kMaxMoves = 35;

/// How the greedy bot fared on one level, over the seeds from 1 up.
struct Measurement {
    int games = 0;
    std::vector<int> winningActs; ///< ascending
    int threeStarWins = 0;
    int firstWinningSeed = 0;

    int WinPercent() const { return 100 * static_cast<int>(winningActs.size()) / games; }
};

Measurement Measure(const LevelData& level, int seeds);

/// The difficulty curve: the share of games that the bot should win at that place (from 0) in the order of play.
int TargetWinPercent(int place);

/// Sets the limit at which the bot wins about that share of its games, and the star thresholds that go with it.
/// The limit stays between kMinMoves and kMaxMoves: if the share is then far off, the design has to change.
Measurement TuneLimits(LevelData& level, int targetWinPercent, int seeds);

/// The limit in moves, also for a timed level.
int MoveLimit(const LevelData& level);

} // namespace Tumbo::Testing
