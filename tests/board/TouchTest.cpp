/*
 * Drives the board as a player does, with swipes and taps through BoardScene, and checks what
 * comes out: events, interactions and sounds at the host, animations and indicators at the player,
 * and the cells, score and turns of the board. Start loads a level, the test then touches cells,
 * and RunFor lets time pass where a delay matters. The two aliases give touch and powerups a suite
 * each on the same fixture.
 */
#include "board/BoardScene.h"

namespace Tumbo::Testing {
namespace {

using testing::ElementsAre;
using Touch = BoardScene;
using Powerups = BoardScene;

std::string MoveEvent(int x, int y, std::string_view direction) {
    // Doubled braces are how fmt writes a single one.
    return fmt::format(R"(EvtMakeMove {{"x":{},"y":{},"direction":"{}"}})", x, y, direction);
}

TEST_F(Touch, EveryStraightSwipeIsReportedAndSoIsItsUndoing) {
    Start(MakeLevel("#1## 1ab# #1##"));
    // Blockers lie left of, above and below the a, so b is the one neighbour it can change places
    // with. The diagonal swipe to (2, 2) reports nothing. The swipe to (3, 1) swaps with the
    // direct neighbour and finds no match, and the undoing adds the fifth event and the second
    // interaction.
    for (const Pos2D to : {Pos2D{0, 1}, {1, 2}, {1, -5}, {2, 2}, {3, 1}})
        Swipe({1, 1}, to);

    EXPECT_THAT(host->events, ElementsAre(MoveEvent(1, 1, "right"), MoveEvent(1, 1, "up"), MoveEvent(1, 1, "down"),
                                          MoveEvent(1, 1, "left"), MoveEvent(1, 1, "left")));
    EXPECT_THAT(host->interactions, ElementsAre("swap (1, 1) (2, 1)", "swap (1, 1) (2, 1)"));
    // Halves round to the even number: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(TileMap::WorldToTilePos({2.5f, 3.5f}), (Pos2D{2, 4}));
}

TEST_F(Touch, IsIgnoredWhileAMovePlaysWhoseScoreFollowsTheAnimation) {
    Start(MakeLevel("aaba#ccdc"));
    player.isTutorialFading = true;
    Swipe({2, 0}, {3, 0});
    EXPECT_TRUE(host->events.empty());

    player.isTutorialFading = false;
    // With the queue held, the first swipe changes the cells at once, but its score waits for
    // Finish. Until then a second swipe, a direct swap and a powerup are turned away.
    player.holdsQueue = true;
    Swipe({2, 0}, {3, 0});
    Swipe({7, 0}, {8, 0});
    board->SwapTiles({7, 0}, {8, 0});
    EXPECT_FALSE(board->StartUsePowerup(PowerupType::raven));
    EXPECT_EQ(Cells(), "...b#ccdc");
    EXPECT_EQ(TileMap::Score(), 0);
    player.Finish();
    EXPECT_EQ(TileMap::Score(), 270);
}

TEST_F(Touch, TwoTapsWithinASecondFireAnAdvancedElement) {
    Start(MakeLevel("a|#|#-"));
    DoubleTap({0, 0});
    // The second tap on cell 1 comes 1.1 seconds after the first, so it counts as a new first tap,
    // and the tap on cell 3 starts over there. That makes three BombTap1 sounds before the tap 0.9
    // seconds later fires the element.
    Tap({1, 0});
    RunFor(1.1f);
    Tap({1, 0});
    Tap({3, 0});
    EXPECT_EQ(board->GetTurnsRemaining(), 20);

    RunFor(0.9f);
    Tap({3, 0});
    EXPECT_EQ(Cells(), "a|#.#-");
    EXPECT_EQ(board->GetTurnsRemaining(), 19);
    EXPECT_THAT(host->sounds, ElementsAre("BombTap1 0", "BombTap1 0", "BombTap1 0", "BombTap2 0",
                                          testing::MatchesRegex("Explosion[1-5] 0")));
}

TEST_F(Touch, ACombinationIsCentredWhereTheSwipeEnds) {
    Start(MakeLevel("|*"));
    Swipe({0, 0}, {1, 0});
    EXPECT_THAT(host->interactions, ElementsAre("Row_Area (1, 0) (0, 0)"));
}

TEST_F(Powerups, BoostersTurnBasicTilesIntoAdvancedOnesBeforeTheFirstMove) {
    // The test leaves open which cells turn, so it sorts them by character code: * and - come
    // first, then digits, @, capitals and small letters. The guard takes three of the seven basic
    // tiles, which leaves four for the black_cab where it would otherwise turn six. The blocker
    // and the lock are left alone.
    const struct {
        std::vector<BoosterType> boosters;
        const char* sortedCells;
    } cases[] = {
        {{BoosterType::guard}, "1@@@Aaaaa"},
        {{BoosterType::corgi}, "1AVVVaaaa"},
        {{BoosterType::black_cab}, "***---1Aa"},
        {{BoosterType::guard, BoosterType::black_cab}, "**--1@@@A"}, // as many as there are
    };
    for (const auto& [boosters, sortedCells] : cases) {
        // Boosters must be set before Start, and the old animations cleared, so that the count
        // below covers one case.
        host->boosters = boosters;
        player.played.clear();
        Start(MakeLevel("aaaaaaa1A"));

        std::string cells = Cells();
        std::ranges::replace(cells, '|', '-');
        std::ranges::sort(cells);
        EXPECT_EQ(cells, sortedCells);
        EXPECT_EQ(AllOf<TileAnimationBooster>(player.played).size(), boosters.size());
    }
}

TEST_F(Powerups, TheBeefeaterExchangesAnyTwoCellsForFree) {
    Start(MakeLevel("aa2b#a-"));
    board->StartUsePowerup(PowerupType::beefeater);
    Tap({3, 0});
    EXPECT_EQ(player.indicators[2], Vec2(3.f, 0.f));
    // A second tap on the chosen cell takes the choice back.
    Tap({3, 0});
    EXPECT_FALSE(player.indicators[2]);

    // The hole at 4 is not accepted, so 2 and 5 become the pair. The a moves to x = 2 and
    // completes aaa, worth 270 and doubled to 540.
    for (const int x : {4, 2, 5})
        Tap({x, 0});
    EXPECT_EQ(Cells(), "...b#2-");
    EXPECT_EQ(TileMap::Score(), 540) << "the match is found after a fall, so it counts double";
    EXPECT_EQ(board->GetTurnsRemaining(), 20);
    EXPECT_THAT(host->events, ElementsAre(R"(EvtUsePowerUp {"powerupType":"beefeater"})"));
    EXPECT_THAT(host->interactions, ElementsAre("beefeater (2, 0) (5, 0)"));

    EXPECT_TRUE(player.indicators[3]);
    RunFor(3.1f);
    EXPECT_FALSE(player.indicators[3]);
}

TEST_F(Powerups, TheRavenBlastsOneCellWhateverBlocksIt) {
    // The lock opens and keeps its tile, and the 3 loses one layer for no points. The area element
    // goes off and takes b with it, which makes 2 * 90 = 180.
    const struct {
        const char* before;
        const char* after;
        int points;
    } cases[] = {
        {"ab#-", ".b#-", 90}, {"Ab#-", "ab#-", 90}, {"Mb#-", ".b#-", 90}, {"3b#-", "2b#-", 0}, {"*b#-", "..#-", 180},
    };
    for (const auto& [before, after, points] : cases) {
        Start(MakeLevel(before));
        board->StartUsePowerup(PowerupType::raven);
        Tap({0, 0});
        EXPECT_EQ(Cells(), after);
        EXPECT_EQ(TileMap::Score(), points) << before;
        EXPECT_EQ(board->GetTurnsRemaining(), 20);
    }
}

TEST_F(Powerups, TheRavenWaitsForATargetUntilItIsCancelled) {
    Start(MakeLevel("Q a"));
    int cancelled = 0;
    board->StartUsePowerup(PowerupType::raven);
    TileMap::powerupCanceled->Add([&] { ++cancelled; });
    // Q is no target, so the powerup stays active instead of being spent.
    Tap({0, 1});
    EXPECT_TRUE(board->IsUsingPowerup(PowerupType::raven));

    board->CancelPowerup();
    // Once cancelled, the powerup no longer reacts to a cell that would have been a target.
    Tap({0, 0});
    EXPECT_EQ(Cells(), "Q a");
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(host->events.empty());
}

TEST_F(Powerups, TheDoubleDeckerRaisesTheLimitAndTheStarsWithIt) {
    Start(MakeLevel("aaba"));
    // This powerup needs no target and is over at once. It raises the turn limit from 20 to 25,
    // and in the time level below it adds 30 to each of the three limits.
    board->StartUsePowerup(PowerupType::doubleDecker);
    EXPECT_THAT(board->GetLevelGoalActs(), ElementsAre(25, 20, 15));
    EXPECT_FALSE(board->IsUsingAPowerup());

    Start(TimeLevel("aaba", {60, 40, 20}));
    board->StartUsePowerup(PowerupType::doubleDecker);
    EXPECT_THAT(board->GetLevelGoalActs(), ElementsAre(90, 70, 50));
    // The list is not cleared between the two levels, so it holds one animation from each.
    EXPECT_EQ(AllOf<TileAnimationPowerup>(player.played).size(), 2U);
}

} // namespace
} // namespace Tumbo::Testing
