#pragma once

#include "board/BoardHost.h"
#include "board/play/LevelClock.h"
#include "board/rules/Board.h"

namespace Tumbo {

/// Keeps a level's limit and says how it ends. A level is first decided (`IsGameOver`), and ends (`IsGameEnded`) on
/// the first frame after that on which nothing plays; `ContinuePlaying` takes both back. Part of TileMap.
class LevelReferee {
public:
    LevelReferee(Board& board, BoardHost& host) : board(board), host(host) {}

    LevelClock clock;

    /// On the board's first frame.
    void Start();
    /// On every frame: runs the countdown, and stops time while a panel is open.
    void Update();
    /// Makes the next frame report the seconds left, changed or not.
    void ForgetReportedTime() { lastTimeRemaining = -1; }

    bool IsTimeLevel() const { return board.level->levelGoalType == LevelGoalType::Time; }
    int GetTimeRemaining() const { return board.level->goalActs.front() - clock.TimePassed(); }
    void AddTurns(int count);
    void FreezeTime();
    void UnfreezeTime();

    void GameOver(bool didWin);
    bool IsGameOver() const { return isGameOver; }
    bool DidWinGame() const { return isGameOver && didWinGame; }
    /// The goals are up to date only now, so this is where a level is won, or lost for want of turns.
    void AnimationCompleted();

    bool IsDueToEnd() const { return isGameOver && !board.gameEnded && !board.animator.IsAnimating(); }
    void BeginEnd();
    void ContinuePlaying();

    LevelResult GetGameState() const;

private:
    void UpdateCountdown();

    Board& board;
    BoardHost& host;
    bool isGameOver = false;
    bool didWinGame = false;
    bool didPlayWinReaction = false;
    int lastTimeRemaining = -1;
};

} // namespace Tumbo
