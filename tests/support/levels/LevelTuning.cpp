#include "support/levels/LevelTuning.h"

#include <algorithm>
#include <array>

#include "support/board/Bot.h"

namespace Tumbo::Testing {
namespace {

constexpr int kLevelCount = 180;
constexpr int kFirstWinPercent = 90;
constexpr int kLastWinPercent = 64;
/// Each hub climbs twice, and a golden level is the reward after each climb.
constexpr std::array<int, kLevelsPerHub> kHubSwing{8, 3, -3, -13, 10, 7, 0, -6, -17, 10};
/// A beginner plays worse than the bot, so the first hub allows for its very worst games.
constexpr std::array<int, kLevelsPerHub> kFirstHubWinPercent{100, 100, 100, 99, 100, 99, 98, 98, 96, 99};

constexpr int kClockStepMoves = 15 / kSecondsPerMove; ///< the clock starts on a quarter of a minute
constexpr int kThreeStarPercent = 15;                 ///< of all games
constexpr int kMaxThreeStarPercent = 30;
constexpr int kTwoStarPercent = 65; ///< of the wins

int ActsPerMove(const LevelData& level) {
    return level.levelGoalType == LevelGoalType::Time ? kSecondsPerMove : 1;
}

Measurement MeasureWithLimit(LevelData& level, int moves, int seeds) {
    level.goalActs = {moves * ActsPerMove(level), 0, 0};
    return Measure(level, seeds);
}

/// The acts within which that many of the games were won.
int ActsForWins(const Measurement& measurement, int wins) {
    if (measurement.winningActs.empty())
        throw LevelFault("the bot never wins it");
    return measurement.winningActs[std::clamp<int>(wins, 1, std::ssize(measurement.winningActs)) - 1];
}

void SetStarThresholds(LevelData& level, Measurement& measurement) {
    const auto& acts = measurement.winningActs;
    const int step = ActsPerMove(level);
    const int limit = level.goalActs[0];
    const auto winsWithin = [&](int most) {
        return static_cast<int>(std::ranges::upper_bound(acts, most) - acts.begin());
    };

    int three = std::min(ActsForWins(measurement, measurement.games * kThreeStarPercent / 100), limit - 2 * step);
    // In a short level very many games can end on the same move.
    if (winsWithin(three) > measurement.games * kMaxThreeStarPercent / 100 && three > acts.front())
        three -= step;
    const int two = ActsForWins(measurement, static_cast<int>(acts.size()) * kTwoStarPercent / 100);
    level.goalActs = {limit, std::clamp(two, three + step, limit - step), three};
    measurement.threeStarWins = winsWithin(three);
}

} // namespace

Measurement Measure(const LevelData& level, int seeds) {
    Measurement measurement;
    measurement.games = seeds;
    for (int seed = 1; seed <= seeds; ++seed) {
        const GameOutcome outcome = PlayLevel(level, seed, Bot::Style::Greedy, kSecondsPerMove);
        if (!outcome.won)
            continue;
        if (measurement.winningActs.empty())
            measurement.firstWinningSeed = seed;
        measurement.winningActs.push_back(outcome.acts);
        measurement.threeStarWins += outcome.stars == 3;
    }
    std::ranges::sort(measurement.winningActs);
    return measurement;
}

int TargetWinPercent(int place) {
    if (place < kLevelsPerHub)
        return kFirstHubWinPercent[place];
    const int trend = kFirstWinPercent + (kLastWinPercent - kFirstWinPercent) * place / kLevelCount;
    return trend + kHubSwing[place % kLevelsPerHub];
}

// The bot spends its advanced elements as the limit comes near, so games with a generous limit only give a first guess.
Measurement TuneLimits(LevelData& level, int targetWinPercent, int seeds) {
    const Measurement guess = MeasureWithLimit(level, kMaxMoves, seeds / 2);
    int moves = std::max(kMinMoves, ActsForWins(guess, guess.games * targetWinPercent / 100) / ActsPerMove(level));

    Measurement best = MeasureWithLimit(level, moves, seeds);
    const auto miss = [&](const Measurement& measurement) { return measurement.WinPercent() - targetWinPercent; };
    const int step = miss(best) < 0 ? 1 : -1;
    while (miss(best) * step < -1 && moves + step >= kMinMoves && moves + step <= kMaxMoves) {
        Measurement next = MeasureWithLimit(level, moves + step, seeds);
        if (miss(next) * step > std::abs(miss(best)))
            break;
        best = std::move(next);
        moves += step;
    }

    // Rounding up also allows for people, who need longer over a move than the bot is given.
    if (level.levelGoalType == LevelGoalType::Time) {
        moves = std::min(kMaxMoves, (moves / kClockStepMoves + 1) * kClockStepMoves);
        best = MeasureWithLimit(level, moves, seeds);
    }
    level.goalActs.front() = moves * ActsPerMove(level);
    SetStarThresholds(level, best);
    return best;
}

int MoveLimit(const LevelData& level) {
    return level.goalActs.front() / ActsPerMove(level);
}

} // namespace Tumbo::Testing
