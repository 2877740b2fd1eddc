/*
 * Plays levels through the whole board to their end and checks who wins, what the host is told and
 * how a lost level can go on. Most tests make the one swipe that turns "aaba" into three a in a
 * row, then let frames pass until the result reaches the host. A player that holds its queue
 * stretches a move or a bonus over time, which shows what waits for the animations and what the
 * clock goes on doing.
 */
#include "board/BoardScene.h"

namespace Tumbo::Testing {
namespace {

using enum ElementType;
using enum QuestObjectiveType;
using testing::ElementsAre;
using LevelEnd = BoardScene;

TEST_F(LevelEnd, EachKindOfQuestIsWonByItsLastItemEvenOnTheLastTurn) {
    const struct {
        const char* rows;
        const char* jelly;
        QuestObjectiveType type;
        std::vector<Objective> objectives;
        bool wins;
    } cases[] = {
        {"##### aaba-", "00000 00000", Match_Elements, {{Basic, 3, 0}}, true},
        {"##### aaba-", "00000 00000", Match_Elements, {{Basic, 3, 0}, {Basic, 1, 1}}, false},
        {"1#1## aaba-", "00000 00000", Remove_All_Of_Type, {{Blocker_Simple, 0, -1}}, true},
        {"1#2## aaba-", "00000 00000", Remove_All_Of_Type, {{Blocker_Simple, 0, -1}}, false},
        {"####A aaba-", "00000 00000", Remove_All_Of_Type, {{Basic, 0, 0}}, false},
        {"Q#### aaba-", "00000 00000", Move_To_Bottom, {{Quest_Tile, 1, -1}}, true},
        {"####Q aaba-", "00000 00000", Move_To_Bottom, {{Quest_Tile, 1, -1}}, false},
        {"##### aaba-", "00000 11100", Remove_Jelly, {}, true},
        {"##### aaba-", "00000 12100", Remove_Jelly, {}, false},
        {"##### aaba-", "20000 11100", Remove_Jelly, {}, true}, // jelly under a hole cannot go, and is no goal
    };
    // The swipe matches the three left cells of the bottom row. Blockers above them lose one
    // layer, so a 1 goes and a 2 stays; a Q above them drops to the floor, while one above the row
    // element stays up; and jelly of two layers keeps one.
    for (const auto& [rows, jelly, type, objectives, wins] : cases) {
        SCOPED_TRACE(EnumName(type) + " " + rows);
        const auto level = MakeLevel(rows);
        level->jellyMap = ParseJelly(jelly);
        // A single turn makes the swipe the last one, so a goal met by it has to count before the
        // lack of turns does.
        level->goalActs = {1, 0, 0};
        SetQuest(*level, type, objectives);
        Start(level);
        EXPECT_FALSE(TileMap::IsGameOver());

        // Records from the start of the level are dropped, so the closing animation must be the
        // only one of its kind.
        player.played.clear();
        Swipe({2, 0}, {3, 0});
        EXPECT_TRUE(TileMap::IsGameOver());
        EXPECT_EQ(TileMap::DidWinGame(), wins);
        EXPECT_THAT(AllOf<TileAnimationCharacter>(player.played),
                    ElementsAre(testing::Field(&TileAnimationCharacter::characterMove,
                                               wins ? CharAnimType::Win : CharAnimType::FailSad)));
    }
}

TEST_F(LevelEnd, TheBonusScoresButCannotUndoAWin) {
    const auto level = MakeLevel("aaba#-");
    level->goalActs = {1, 1, 0};
    level->colors = {0};
    level->spawnLocations.Set({5, 0}, {GravityDirection::Down});
    SetQuest(*level, Remove_All_Of_Type, {{Basic, 0, 0}});
    Start(level);
    Swipe({2, 0}, {3, 0});

    // The held queue keeps the bonus from finishing, and the host must not hear of the win in that
    // time. Once it is finished, the result follows between 0.9 and 1.1 seconds later.
    player.holdsQueue = true;
    RunFor(3.f);
    EXPECT_EQ(Cells(), "....#a") << "the bonus has brought the goal's colour back";
    player.Finish();
    RunFor(0.9f);
    EXPECT_TRUE(host->completed.empty());
    RunFor(0.2f);

    ASSERT_EQ(host->completed.size(), 1U);
    const LevelResult& result = host->completed[0];
    EXPECT_TRUE(result.LevelWon);
    EXPECT_EQ(result.LoadIdentifier, "Test_0001");
    // The match clears three cells for 270. The bonus fires the row element, which clears itself
    // and the b across the hole for 180.
    EXPECT_EQ(result.Score, 270 + 180);
    EXPECT_EQ(result.ActsUsed, 1);
    // No turn is left, which meets the third number of goalActs, 0, but not the second, 1.
    EXPECT_EQ(result.Stars, 2);
}

TEST_F(LevelEnd, ALostLevelGoesOnWithItsGoalsAndGravityAsTheyWere) {
    const auto level = MakeLevel("1#1## aaba- ####1");
    level->goalActs = {1, 0, 0};
    level->gravityChange = {{0, GravityDirection::Down}, {1, GravityDirection::Right}};
    SetQuest(*level, Remove_All_Of_Type, {{Blocker_Simple, 0, -1}});
    Start(level);
    Swipe({2, 1}, {3, 1});
    Step();

    ASSERT_EQ(host->completed.size(), 1U);
    EXPECT_FALSE(host->completed[0].LevelWon);
    EXPECT_EQ(host->completed[0].Stars, 1);
    // The goal was given as 0 and is counted from the board: three blockers, of which the swipe
    // reached the two above the match.
    EXPECT_EQ(level->questObjective->objectives[0].amountCollected, 2);
    EXPECT_EQ(level->questObjective->objectives[0].amountGoal, 3);
    EXPECT_EQ(board->GravDir(), GravityDirection::Right);

    // The turns are added before play goes on, since the level ended with none. The double tap
    // then fires the row element, and 5 turns become 4.
    board->AddTurns(5);
    board->ContinuePlaying();
    DoubleTap({4, 1});
    EXPECT_EQ(board->GetTurnsRemaining(), 4);
    EXPECT_THAT(host->interactions, testing::Contains("resume"));
}

TEST_F(LevelEnd, ABoardWithoutAnyMoveIsLost) {
    Start(MakeLevel("aaba1c"));
    Swipe({2, 0}, {3, 0});
    Step();
    EXPECT_FALSE(host->completed.at(0).LevelWon);
    // What is left is "b1c", in which no swap makes a match, so the level is lost with 19 turns to
    // spare.
    EXPECT_EQ(host->completed.at(0).ActsRemaining, 19);
}

TEST_F(LevelEnd, TimeCountsDownAloudAndSoDoSecondsThatWereBought) {
    std::vector<int> reported;
    // The listener is added before the level starts, or it would miss the opening 22.
    TileMap::goalActionsChanged->Add([&](LevelGoalType, int left) { reported.push_back(left); });
    Start(TimeLevel("aaba", {22, 10, 5}));
    RunFor(7.5f);
    EXPECT_THAT(reported, ElementsAre(22, 21, 20, 19, 18, 17, 16, 15));
    // The 22 and 21 pass in silence; the six sounds belong to the seconds from 20 to 15.
    EXPECT_THAT(host->sounds, ElementsAre("Countdown 0", "Countdown 0", "Countdown 0", "Countdown 0", "Countdown 0",
                                          "Countdown 0.333"));
    RunFor(14.f);
    EXPECT_EQ(host->sounds.back(), "Countdown 1");
    EXPECT_FALSE(TileMap::IsGameOver());
    // Time runs far past the end here, yet the host gets a single result.
    RunFor(60.f);
    ASSERT_EQ(host->completed.size(), 1U);

    // On a time level the added turns are seconds: 30 of them outlast the next 29 and are gone
    // after 31.
    board->AddTurns(30);
    board->ContinuePlaying();
    RunFor(29.f);
    EXPECT_FALSE(TileMap::IsGameOver());
    RunFor(2.f);
    EXPECT_EQ(host->completed.size(), 2U);
}

TEST_F(LevelEnd, PanelsAnimationsAndTheWinScreenCostNoTime) {
    const auto level = TimeLevel("aaba-", {60, 20, 5});
    SetQuest(*level, Match_Elements, {{Basic, 3, 0}});
    Start(level);
    RunFor(2.f);

    host->isPanelOpen = true;
    // These frames pass at a time scale of 0, and the host is told of the pause once, not in each
    // frame.
    Step(600);
    EXPECT_EQ(Time::Scale(), 0.f);
    host->isPanelOpen = false;
    Step();
    EXPECT_THAT(host->interactions, ElementsAre("pause", "unpause"));

    board->PauseTime(2.4f);
    RunFor(2.4f);
    board->ResumeTime();
    RunFor(2.4f);
    Swipe({2, 0}, {3, 0});
    RunFor(30.f);
    board->EndLevel();
    // Only the first 2 seconds and the 2.4 after ResumeTime count, 4.4 in all, so 4 are used. The
    // paused 2.4 would have made it 6, and the 30 after the win far more.
    EXPECT_EQ(host->reported.at(0).ActsUsed, 4);
    EXPECT_EQ(host->reported.at(0).Stars, 3);
}

TEST_F(LevelEnd, AMoveThatPlaysOnAfterTheLastSecondIsNotCharged) {
    // The lost round comes last on purpose of the lines after the loop, which carry on from a
    // level that was not won.
    for (const bool wins : {true, false}) {
        const auto level = TimeLevel("aaba-", {5, 3, 2});
        SetQuest(*level, Match_Elements, {{Basic, wins ? 3 : 4, 0}});
        Start(level);
        player.holdsQueue = true;
        Swipe({2, 0}, {3, 0});
        // The clock of 5 seconds runs out while the move is still playing, and its outcome decides
        // the level only once the player finishes.
        RunFor(9.5f);
        player.holdsQueue = false;
        player.Finish();
        RunFor(2.f);

        const LevelResult result = board->GetGameState();
        EXPECT_EQ(result.LevelWon, wins);
        EXPECT_EQ(result.Stars, 1);
        EXPECT_EQ(result.ActsRemaining, 0);
    }
    board->AddTurns(30);
    board->ContinuePlaying();
    // Exactly 30 are left, so the 4.5 seconds that the move ran over are not taken from the new
    // time.
    EXPECT_EQ(board->GetTimeRemaining(), 30);
}

TEST_F(LevelEnd, ALevelThatEndsBehindAPanelLetsTimeGoOn) {
    // The panel is open from the first frame, so time stands still until the level ends; the
    // result could not arrive if it stayed that way.
    host->isPanelOpen = true;
    Start(TimeLevel("aaba", {60, 20, 5}));
    board->GameOver(true);
    Step(120);
    EXPECT_EQ(Time::Scale(), 1.f);
    EXPECT_EQ(host->completed.size(), 1U);
}

TEST_F(LevelEnd, OnlyATimeLevelStopsTimeAndOnlyWhileItIsThere) {
    host->isPanelOpen = true;
    Start(TimeLevel("aaba", {60, 20, 5}));
    EXPECT_EQ(Time::Scale(), 0.f);
    // The panel is still open here. The old board goes and the new level counts turns, so time has
    // to run again.
    Start(MakeLevel("aaba"));
    EXPECT_EQ(Time::Scale(), 1.f);
}

TEST_F(LevelEnd, ARefusedLevelLeavesABoardOnWhichNothingHappens) {
    // No new map was asked for, so a null level is refused. Touches, powerups and the player's
    // signal must still be accepted by the board and lead to no result.
    Start(nullptr);
    Swipe({0, 0}, {1, 0});
    EXPECT_FALSE(board->StartUsePowerup(PowerupType::doubleDecker));
    board->AnimationCompleted();
    RunFor(2.f);
    EXPECT_TRUE(Logged("\"Test_0001\" cannot be played"));
    EXPECT_TRUE(host->completed.empty());
}

} // namespace
} // namespace Tumbo::Testing
