/*
 * Commands that play the puzzle board by real taps and swipes, by hand or through a bot, and check
 * how a level went. Most first wait in AwaitBoard until a level is loaded and at rest. The
 * autoplay commands use AwaitTurn, which also clears lessons and pages out of the way, and then
 * PlayBotMove, which plays one move and checks that it was taken. They share no state of their
 * own: whether the level is decided is asked of the TileMap each time.
 */
#include "board/TileMap.h"
#include "board_view/TileAnimator.h"
#include "board_view/TileResources.h"
#include "board_view/tutorial/TutorialFade.h"
#include "framekeep/panels/CanvasController.h"
#include "support/board/Bot.h"
#include "support/board_view/ViewCheck.h"
#include "support/driver/Command.h"
#include "support/driver/Driver.h"
#include "support/driver/commands/SignatureCommands.h"

namespace Tumbo::Testing {
namespace {

// Bounds the autoplay loops, so that a level that is never decided cannot keep a journey running
// forever.
constexpr int kMostMoves = 400;
constexpr int kSwipeFrames = 4;
/// A won level fires what is left on the board, pass after pass, and the refills can make more: seen to last a minute
/// and a half of play.
constexpr float kBonusLimitSeconds = 240;

bool HasBoard() {
    return TileMap::HasInstance() && TileMap::Instance()->HasLevel();
}
bool LessonWaitsForTap() {
    return TutorialFade::HasInstance() && TutorialFade::Instance()->IsWaitingForTap();
}
// Asks for a board first, so it is false, not an error, where no level is loaded.
bool IsDecided() {
    return HasBoard() && TileMap::IsGameOver();
}

/// A lesson that waits for a tap holds the animator, but is as still as the board will get.
std::string WhyBoardIsBusy() {
    // Without a board there is nothing to wait for, so steps on other screens are not held up.
    if (!HasBoard())
        return "";
    if (TutorialFade::isShowingTutorial())
        return "a lesson is fading";
    return BoardIsStill() || LessonWaitsForTap() ? "" : "the board is moving";
}

// Not used by name again: constructing it is what hands the check over.
const BusyCheck kBoardCheck(WhyBoardIsBusy);

// The order matters: the board has to exist before its state can choose the limit. A decided level
// gets the long one, for what may still go off after a win.
void AwaitBoard(Driver& driver) {
    driver.WaitUntilClear([] { return HasBoard() ? "" : "there is no board"; }, kWaitLimitSeconds);
    driver.WaitUntilIdle(IsDecided() ? kBonusLimitSeconds : kWaitLimitSeconds);
}

Pos2D CellAt(const Arguments& arguments, std::size_t first) {
    return {arguments.Int(first), arguments.Int(first + 1)};
}

// Goes from tile to world to screen coordinates. Cells outside the board are refused before the
// conversion, as a press there would only land somewhere beside it.
Vec2 OnScreen(Pos2D cell) {
    if (TileMap::IsTileOutOfBounds(cell))
        throw JourneyFailure(cell.ToString() + " is not on the board");
    return TileResources::ConvertTilePosToUIPos(TileMap::TileToWorldPos(cell));
}

void Play(Driver& driver, Move move) {
    if (move.IsTap()) {
        // A tap move takes two taps on the same cell. The place is worked out anew for the second
        // one.
        driver.hand.Tap(OnScreen(move.from));
        driver.hand.Tap(OnScreen(move.from));
    } else {
        // Both ends before the press: a swipe that ends the level may take the board away before the finger moves.
        const Vec2 from = OnScreen(move.from), to = OnScreen(move.to);
        driver.hand.Press(from);
        driver.hand.MoveTo(to, kSwipeFrames);
        driver.hand.Release();
    }
}

void CheckViews() {
    if (const std::string mismatch = FindViewMismatch(); !mismatch.empty())
        throw JourneyFailure("the views differ from the board: " + mismatch);
}

/// Taps through lessons and mechanic pages, as a player in a hurry would.
void AwaitTurn(Driver& driver) {
    // Each round removes one thing in the way and then waits for the board again, since one lesson
    // may follow another. It returns when nothing is in the way or when the level is decided, so
    // callers have to check IsDecided before they play. An open panel goes first; one other than
    // the mechanic page fails the journey.
    for (AwaitBoard(driver); !IsDecided(); AwaitBoard(driver)) {
        const Ref<UI_PanelBase> top = CanvasController::Instance()->TopActivePanel();
        if (top && top->GetObject().name == Panels::Menu::MechanicInfo.panelName)
            driver.hand.Tap(*top->GetObject().FindDescendant("Continue"));
        else if (top)
            throw JourneyFailure(top->GetObject().name + " is in the way");
        else if (LessonWaitsForTap())
            driver.hand.Tap(kScreenSize / 2.F);
        else if (CanvasController::Instance()->IsOpen(Panels::Menu::TutorialOverlay))
            driver.hand.Tap(*CanvasController::Instance()->GetObject().FindDescendant("GotIt"));
        else
            return;
    }
}

// Needs a board at rest on an undecided level, as AwaitTurn leaves it.
void PlayBotMove(Driver& driver, Bot& bot) {
    const auto move = bot.ChooseMove(*TileMap::Instance());
    if (!move)
        throw JourneyFailure("the bot finds no move");
    // Taken before the move, as an unchanged count afterwards is the sign that the game refused
    // it.
    const int turnsBefore = TileMap::Instance()->State().turnsUsed;
    Play(driver, *move);
    driver.WaitUntilClear(WhyBoardIsBusy, kWaitLimitSeconds);
    // A level that is lost is loaded afresh, behind the views of the old board.
    if (IsDecided())
        return NoteDecidedBoard(driver);
    if (TileMap::Instance()->State().turnsUsed == turnsBefore)
        throw JourneyFailure(
            fmt::format("the move from {} to {} was not taken", move->from.ToString(), move->to.ToString()));
    // The wait also ends when a lesson asks for a tap, and then the animator may still be held
    // with the views behind the board. They are compared only when it is truly still.
    if (BoardIsStill())
        CheckViews();
}

void Autoplay(Driver& driver, int moves, Bot::Style style = Bot::Style::Greedy) {
    // One bot plays the whole run instead of a new one for each move.
    Bot bot(style);
    for (int played = 0; played < moves; ++played) {
        AwaitTurn(driver);
        if (IsDecided())
            return;
        PlayBotMove(driver, bot);
    }
}

// An undecided level fails either way, with the message for the outcome that was asked for.
void ExpectOutcome(bool won) {
    if (!IsDecided() || TileMap::DidWinGame() != won)
        throw JourneyFailure(won ? "the level was not won" : "the level was not lost");
}

/// Tops the limit up as it plays, so that the outcome does not hang on the deal.
void AutoplayToWin(Driver& driver) {
    constexpr int kSpareTurns = 2, kSpareSeconds = 45;
    Bot bot(Bot::Style::Greedy);
    AwaitTurn(driver);
    for (int played = 0; played < kMostMoves && !IsDecided(); ++played) {
        // Fetched anew for each move, not kept across the play and the waits.
        TileMap& board = *TileMap::Instance();
        const bool timed = TileMap::GetLevelGoalType() == LevelGoalType::Time;
        // Only what is missing is added: with 1 turn left it adds 1, and with 30 seconds left it
        // adds 15. AddTurns serves for both, as timed levels count their seconds through it.
        if (const int lack = timed ? kSpareSeconds - board.GetTimeRemaining() : kSpareTurns - board.GetTurnsRemaining();
            lack > 0)
            board.AddTurns(lack);
        PlayBotMove(driver, bot);
        if (!IsDecided())
            AwaitTurn(driver);
    }
    ExpectOutcome(true);
}

/// Takes away all but one move and plays that, or all but a second and waits.
void AutoplayToLose(Driver& driver) {
    AwaitTurn(driver);
    TileMap& board = *TileMap::Instance();
    if (TileMap::GetLevelGoalType() == LevelGoalType::Time) {
        // The sum is negative when more than a second is left: at 30 seconds it adds -29.
        board.AddTurns(1 - board.GetTimeRemaining());
        driver.WaitUntilClear([] { return IsDecided() ? "" : "the clock has not run out"; });
    } else {
        board.AddTurns(1 - board.GetTurnsRemaining());
        // With a single turn left the count is only a cap, as Autoplay stops once the level is
        // decided. If the random move happens to win, the check below fails the journey.
        Autoplay(driver, kMostMoves, Bot::Style::Random);
    }
    ExpectOutcome(false);
}

// Words in capitals stand for arguments, which are numbered from 0 without the other words: in
// "autoplay COUNT moves" the count is argument 0. The single moves wait only for the board and
// leave lessons alone, so that a journey can play through them itself.
const Commands kCommands{
    {"swipe X Y X Y",
     [](Driver& driver, const Arguments& cells) {
         AwaitBoard(driver);
         Play(driver, {CellAt(cells, 0), CellAt(cells, 2)});
     }},
    {"tap cell X Y",
     [](Driver& driver, const Arguments& cell) {
         AwaitBoard(driver);
         driver.hand.Tap(OnScreen(CellAt(cell, 0)));
     }},
    {"double tap lesson",
     [](Driver& driver, const Arguments&) {
         AwaitBoard(driver);
         const Object& finger = *TutorialFade::Instance()->finger;
         if (!finger.IsActiveInHierarchy())
             throw JourneyFailure("no hand points at a cell");
         // The cell is read from where the hand is now, so the script need not name it. Both ends
         // of the move are that cell, which makes it a tap.
         const Pos2D cell = TileMap::WorldToTilePos(finger.WorldPosition());
         Play(driver, {cell, cell});
     }},
    {"autoplay", [](Driver& driver, const Arguments&) { Autoplay(driver, kMostMoves); }},
    {"autoplay COUNT moves", [](Driver& driver, const Arguments& count) { Autoplay(driver, count.Int(0)); }},
    {"autoplay to win", [](Driver& driver, const Arguments&) { AutoplayToWin(driver); }},
    {"autoplay to lose", [](Driver& driver, const Arguments&) { AutoplayToLose(driver); }},
    {"wait turn", [](Driver& driver, const Arguments&) { AwaitTurn(driver); }},
    {"expect gravity DIRECTION",
     [](Driver& driver, const Arguments& direction) {
         AwaitBoard(driver);
         if (const GravityDirection now = TileMap::Instance()->GravDir(); EnumName(now) != direction[0])
             throw JourneyFailure("gravity points " + EnumName(now));
     }},
    {"expect turns used COUNT",
     [](Driver& driver, const Arguments& count) {
         AwaitBoard(driver);
         if (const int used = TileMap::Instance()->State().turnsUsed; used != count.Int(0))
             throw JourneyFailure(fmt::format("{} turns have been used", used));
     }},
};

} // namespace
} // namespace Tumbo::Testing
