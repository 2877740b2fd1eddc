/*
 * Plays moves straight through the rules, with the game object itself serving as the board's
 * animation queue and observer. The rules queue records as they run, and executing the queue turns
 * the new ones into points and goal progress.
 */
#include "support/board/HeadlessGame.h"

#include "board/rules/Goals.h"
#include "board/rules/Move.h"
#include "support/board/Records.h"

namespace Tumbo::Testing {

HeadlessGame::HeadlessGame(std::shared_ptr<LevelData> level, std::uint64_t seed) : HeadlessGame(BoardState(), seed) {
    Rules::TakeLevel(board, std::move(level));
}

HeadlessGame::HeadlessGame(BoardState state, std::uint64_t seed)
    : random(seed), board(std::move(state), random, *this, *this) {}

void HeadlessGame::Play(Move move) {
    // Credits what is still queued before the records are cleared, or its points would be lost.
    ExecuteQueue(board.gravDir);
    records.clear();
    fired.clear();
    credited = 0;
    if (move.IsTap())
        Rules::FireTappedElement(board, move.from);
    else
        Rules::SwapTiles(board, move.from, move.to);
}

void HeadlessGame::PlayPending() {
    board.FlushReactions();
    ExecuteQueue(board.gravDir);
}

bool HeadlessGame::IsWon() const {
    return Rules::IsQuestWon(*board.level);
}

void HeadlessGame::ExecuteQueue(GravityDirection) {
    // `credited` outlasts the call, so running the queue several times in one move counts each
    // record once.
    for (; credited < records.size(); ++credited)
        score += Credit(records[credited], *board.level->questObjective);
}

} // namespace Tumbo::Testing
