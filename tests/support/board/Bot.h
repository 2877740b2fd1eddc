#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "support/board/HeadlessGame.h"

namespace Tumbo {
class TileMap;
}

namespace Tumbo::Testing {

/// Every swipe that makes a match or a combination, and a double tap on every advanced element.
std::vector<Move> LegalMoves(const TileGrid& tiles);

/// A seeded player. Choosing a move changes neither the board nor any generator but the bot's own.
class Bot {
public:
    enum class Style {
        Random,
        /// Tries each move on a copy and takes the one that leaves the least to do. Like a person, it sees one move
        /// ahead and nothing of the tiles that have yet to come.
        Greedy,
    };

    explicit Bot(Style style, std::uint64_t seed = 1) : style(style), random(seed) {}

    /// None when there is no move.
    std::optional<Move> ChooseMove(const BoardState& state);
    /// Keeps to the cells that a tutorial allows. Ask when the animator is idle.
    std::optional<Move> ChooseMove(const TileMap& board);

private:
    std::optional<Move> ChooseAmong(const std::vector<Move>& moves, const BoardState& state);

    Style style;
    RandomGenerator random;
};

struct GameOutcome {
    bool won = false;
    int moves = 0;
    int acts = 0;  ///< Turns, or seconds in a time level.
    int stars = 0; ///< 0 when lost.
    long long score = 0;
};

/// Plays a copy of a freshly read level to its end, with no booster or power-up. Safe to call from many threads.
GameOutcome PlayLevel(const LevelData& level, std::uint64_t seed, Bot::Style style = Bot::Style::Greedy,
                      int secondsPerMove = 3);

} // namespace Tumbo::Testing
