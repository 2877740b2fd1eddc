/*
 * Lists the moves that a board offers, picks one, and plays whole levels that way. The tiles are
 * first reduced to a grid of colours, on which each swap of neighbours is tried and undone. A
 * random bot picks from that list, while a greedy one has every move rated on a copy of the board.
 * The loop at the end feeds the chosen moves to a headless game until it is won, stuck or out of
 * acts.
 */
#include "support/board/Bot.h"

#include <algorithm>
#include <limits>

#include "board/TileMap.h"
#include "support/board/MoveRating.h"
#include "support/board/TextGrid.h"

namespace Tumbo::Testing {
namespace {

/// The colours by which cells match, with a margin all round so that looking past an edge needs no test.
class MatchColors {
public:
    // Cells that cannot match keep `kNoColor`, as the margin does, so neither can ever be part of
    // a match.
    explicit MatchColors(const TileGrid& tiles) : colors(tiles.Size() + kMargin * 2, kNoColor) {
        for (const Pos2D p : tiles.Cells())
            if (tiles.Holds<&TileElement::IsAbleToMatchPattern>(p))
                At(p) = tiles[p]->MatchableBasicElement();
    }

    bool SwapMatches(Pos2D a, Pos2D b) {
        std::swap(At(a), At(b));
        // Two cells of the same colour are ruled out first, since swapping them changes nothing.
        const bool matches = At(a) != At(b) && (IsInMatch(a) || IsInMatch(b));
        std::swap(At(a), At(b));
        return matches;
    }

private:
    // Two cells wide because `IsInMatch` looks up to two cells away: from {0, 0}, stored at {2,
    // 2}, it still lands inside the grid.
    static constexpr Pos2D kMargin{2, 2};

    int& At(Pos2D p) { return colors[p + kMargin]; }

    // Every shape contains a line of three or a square.
    bool IsInMatch(Pos2D p) {
        const int color = At(p);
        if (color == kNoColor)
            return false;
        const auto same = [&](Pos2D offset) { return At(p + offset) == color; };
        for (const Pos2D step : {Pos2D::up, Pos2D::right, Pos2D::down, Pos2D::left}) {
            // A quarter turn from `step`. Over the four steps this covers all four squares that
            // have `p` as a corner.
            const Pos2D side{step.y, -step.x};
            if (same(step) && (same(step * 2) || same(-step) || (same(side) && same(step + side))))
                return true;
        }
        return false;
    }

    Grid<int> colors;
};

} // namespace

std::vector<Move> LegalMoves(const TileGrid& tiles) {
    std::vector<Move> moves;
    MatchColors colors(tiles);
    for (const Pos2D p : tiles.Cells()) {
        if (!tiles.Holds<&TileElement::IsMovable>(p))
            continue;
        const bool isAdvanced = tiles[p]->IsAdvancedElement();
        if (isAdvanced)
            moves.push_back({p, p});

        // Looking only right and up meets each pair of neighbours once.
        for (const Pos2D other : {p + Pos2D::right, p + Pos2D::up}) {
            if (!tiles.Holds<&TileElement::IsMovable>(other))
                continue;
            // Only for a combination does the direction matter: it is centred where the swipe ends.
            if (isAdvanced && tiles[other]->IsAdvancedElement())
                moves.insert(moves.end(), {{p, other}, {other, p}});
            else if (colors.SwapMatches(p, other))
                moves.push_back({p, other});
        }
    }
    return moves;
}

std::optional<Move> Bot::ChooseMove(const BoardState& state) {
    return ChooseAmong(LegalMoves(state.level->tileMap), state);
}

std::optional<Move> Bot::ChooseMove(const TileMap& board) {
    auto moves = LegalMoves(board.State().level->tileMap);
    std::erase_if(moves, [&](const Move& move) {
        return !board.IsAllowedTutOverlayPosition(move.from) || !board.IsAllowedTutOverlayPosition(move.to);
    });
    return ChooseAmong(moves, board.State());
}

std::optional<Move> Bot::ChooseAmong(const std::vector<Move>& moves, const BoardState& state) {
    if (moves.empty())
        return std::nullopt;
    if (style == Style::Random)
        return random.Pick(moves);

    MoveRating rating(state);
    Move best = moves.front();
    long long bestRating = std::numeric_limits<long long>::min();
    for (const Move& move : moves) {
        // Strictly greater, so the earliest of equal moves wins. Each rating draws a new seed,
        // which moves the bot's generator on once per move.
        if (const long long value = rating.Rate(move, random.Next()); value > bestRating) {
            best = move;
            bestRating = value;
        }
    }
    return best;
}

GameOutcome PlayLevel(const LevelData& level, std::uint64_t seed, Bot::Style style, int secondsPerMove) {
    HeadlessGame game(CloneLevel(level), seed);
    // The inverted seed keeps the bot from drawing the same sequence as the board's generator.
    Bot bot(style, ~seed);
    const std::vector<int>& goalActs = game.board.level->goalActs;
    const int actsPerMove = level.levelGoalType == LevelGoalType::Time ? secondsPerMove : 1;

    GameOutcome outcome;
    // The next move must still fit: with 60 seconds and 3 per move, the 20th move is played and a
    // 21st is not.
    while (!game.IsWon() && !game.IsStuck() && outcome.acts + actsPerMove <= goalActs.front()) {
        const auto move = bot.ChooseMove(game.board);
        if (!move)
            break;
        game.Play(*move);
        ++outcome.moves;
        outcome.acts += actsPerMove;
    }
    outcome.won = game.IsWon();
    outcome.stars = outcome.won ? LevelGoal{goalActs}.StarsGainedForResult(outcome.acts) : 0;
    outcome.score = game.score;
    return outcome;
}

} // namespace Tumbo::Testing
