#include "board/play/LevelReferee.h"

#include "board/TileMap.h"
#include "board/rules/Goals.h"
#include "board/rules/Reactions.h"
#include "engine/core/Application.h"

namespace Tumbo {
namespace {

// The ticking of the last twenty seconds rises every five.
constexpr std::array kCountdownPitches{1.f, 0.667f, 0.333f, 0.f};
constexpr int kSecondsPerPitch = 5;

} // namespace

void LevelReferee::Start() {
    if (IsTimeLevel())
        clock.Start();
    else
        clock.Reset();
}

void LevelReferee::Update() {
    if (!isGameOver && clock.IsRunning() && IsTimeLevel())
        UpdateCountdown();

    // Time stands still for a level against the clock while a panel covers it, and while the player looks at another
    // window, as it does while the game is minimised.
    if (!host.IsPanelOpen() && Application::HasFocus())
        UnfreezeTime();
    else if (!clock.IsFrozen())
        FreezeTime();
}

void LevelReferee::UpdateCountdown() {
    const int remaining = GetTimeRemaining();
    if (remaining == lastTimeRemaining)
        return;

    (*TileMap::goalActionsChanged)(LevelGoalType::Time, remaining);
    if (remaining < 1)
        GameOver(false);
    else if (const int stage = (remaining - 1) / kSecondsPerPitch; stage < std::ssize(kCountdownPitches))
        host.PlaySound("Countdown", kCountdownPitches[stage]);
    lastTimeRemaining = remaining;
}

void LevelReferee::AddTurns(int count) {
    board.level->goalActs.front() += count;
    (*TileMap::goalActionsChanged)(board.level->levelGoalType, board.GetTurnsRemaining());
}

void LevelReferee::FreezeTime() {
    if (IsTimeLevel() && clock.Freeze())
        host.PauseGame(true);
}

void LevelReferee::UnfreezeTime() {
    if (clock.Unfreeze())
        host.PauseGame(false);
}

// A level that has ended stays as it was decided: the bonus of a won level refills the board, and could undo its goal.
void LevelReferee::GameOver(bool didWin) {
    if (*TileMap::isCreatingLevels || board.gameEnded)
        return;
    isGameOver = true;
    didWinGame = didWin;
}

void LevelReferee::AnimationCompleted() {
    if (Rules::IsQuestWon(*board.level))
        GameOver(true);
    else if (!IsTimeLevel() && board.GetTurnsRemaining() <= 0)
        GameOver(false);

    board.tasList.clear();
    const bool reacts = isGameOver && !didPlayWinReaction;
    if (reacts)
        Rules::QueueCharacterReaction(board, didWinGame ? CharAnimType::Win : CharAnimType::FailSad);
    board.FlushReactions();
    if (reacts) {
        didPlayWinReaction = true;
        board.animator.ExecuteQueue(board.gravDir);
    }
}

void LevelReferee::BeginEnd() {
    board.gameEnded = true;
    // The level may end behind an open panel, and neither the bonus nor the result can play while time stands still.
    UnfreezeTime();
    // The last move plays on after time has run out. That must cost neither a win its star nor bought seconds.
    if (const int overrun = -GetTimeRemaining(); IsTimeLevel() && overrun > 0)
        clock.Pause(static_cast<float>(overrun));
    clock.End();
}

void LevelReferee::ContinuePlaying() {
    host.ResumePlay();
    clock.Continue(/*run=*/IsTimeLevel());
    board.gameEnded = false;
    isGameOver = false;
    didPlayWinReaction = false;
}

LevelResult LevelReferee::GetGameState() const {
    const int acts = IsTimeLevel() ? clock.TimePassed() : board.turnsUsed;
    return {
        .LoadIdentifier = *TileMap::levelName,
        .LevelWon = DidWinGame(),
        .ActsUsed = acts,
        .ActsRemaining = IsTimeLevel() ? GetTimeRemaining() : board.GetTurnsRemaining(),
        .Time = static_cast<float>(clock.TimePassed()),
        .TurnsUsed = static_cast<float>(board.turnsUsed),
        .Score = TileMap::Score(),
        .Stars = LevelGoal{board.level->goalActs}.StarsGainedForResult(acts),
        .GoalType = board.level->levelGoalType,
        .Objective = QuestObjective::GetCurrentQuest(),
    };
}

} // namespace Tumbo
