/*
 * Exercises matching and moves on small boards written as text, with the top row first and a space
 * between rows. The match tests look at the pattern search and at what one round of
 * CheckForPatterns clears and makes. The move tests play through HeadlessGame, which holds the
 * board, the score and the records of the latest move, and then compare cells, points and goal
 * counts. These boards are not refilled unless a test asks for it, so the expected text shows the
 * gaps that a match leaves.
 */
#include <gmock/gmock.h>

#include "board/rules/Move.h"
#include "board/rules/PatternCheck.h"
#include "board/rules/Reactions.h"
#include "support/board/HeadlessGame.h"
#include "support/board/Records.h"
#include "support/board/TextGrid.h"

namespace Tumbo::Testing {
namespace {

using enum ElementType;
using testing::ElementsAre;

TEST(Match, EachShapeTakesItsCellsAndMakesItsElement) {
    using enum PatternType;
    // Row3 also stands for a column of three, while lines of four are told apart as Row4 and
    // Column4. A plus of five is one Row3 and loses just its column, and with aaaa below aa the
    // chair beats the line of four.
    const struct {
        const char* before;
        PatternType shape;
        ElementType makes;
        const char* left;
        int points; // 90 a cell, and 180 for making an element
    } cases[] = {
        {"aaa", Row3, Empty, "...", 270},
        {"a a a", Row3, Empty, ". . .", 270},
        {"aaaa", Row4, Advanced_Row, "....", 540},
        {"a a a a", Column4, Advanced_Column, ". . . .", 540},
        {"aa aa", Square, Advanced_Cluster, ".. ..", 540},
        {"aab aaa", Chair, Advanced_Cluster, "..b ...", 630},
        {"ab aa aa", Chair, Advanced_Cluster, ".b .. ..", 630},
        {"aaa bab bab", TShape, Advanced_Area, "... b.b b.b", 630},
        {"bca aaa bca", TShape, Advanced_Area, "bc. ... bc.", 630},
        {"aaa abc acb", LShape, Advanced_Area, "... .bc .cb", 630},
        {"aaaaa", Row5, Advanced_Color, ".....", 630},
        {"aaaaa bcabc", Row5T1, Advanced_Vacuum, "..... bc.bc", 720},
        {"bcabc cbacb aaaaa", Row5T2, Advanced_Vacuum, "bc.bc cb.cb .....", 810},
        // One match for each group: the strongest shape at its first place, and the rest stays.
        {"aaaaaa", Row5, Advanced_Color, ".....a", 630},
        {"bab aaa bab", Row3, Empty, "b.b a.a b.b", 270},
        {"aabc aaaa", Chair, Advanced_Cluster, "..bc ...a", 630},
        {"abcbc acbcb aaaaa", Row5, Advanced_Color, "abcbc acbcb .....", 630},
    };
    for (const auto& [before, shape, makes, left, points] : cases) {
        SCOPED_TRACE(before);
        HeadlessGame game(MakeLevel(before));
        TileGrid& tiles = game.board.Tiles();
        EXPECT_THAT(PatternCheck::FindPatterns(tiles), ElementsAre(testing::Field(&FoundPattern::patternType, shape)));

        // One round clears and makes but lets nothing fall, which is why tiles stay above emptied
        // cells in the expected text. The points arrive when the pending records are played.
        Rules::CheckForPatterns(game.board);
        game.PlayPending();
        EXPECT_EQ(game.score, points);

        // The new element can land on different cells of the match, so its kind is checked first
        // and its cell is then emptied to make the boards comparable.
        const auto made = tiles.FindAll([](const TileElement& tile) { return tile.IsAdvancedElement(); });
        ASSERT_EQ(made.size(), makes == Empty ? 0U : 1U);
        for (const Pos2D p : made) {
            EXPECT_EQ(tiles[p]->elementType, makes);
            tiles[p]->SetEmpty();
        }
        EXPECT_EQ(GridText(tiles), left);
    }
}

TEST(Match, NeedsALineOrASquareOfTouchingTiles) {
    // A different colour, hole, gap, row element, blocker or lock of another colour breaks the
    // shape, and equal tiles that are not basic do not match either.
    for (const char* rows : {"ab aa", "aa#a", "aa.a", "aa-a", "aa1a", "aaBa", "111", "---", "QQQ"})
        EXPECT_TRUE(PatternCheck::FindPatterns(ParseGrid(rows)).empty()) << rows;
    EXPECT_EQ(PatternCheck::FindPatterns(ParseGrid("aaa bbb")).size(), 2U);
    // Puts the three a's at the very end of a row of kMaxBoardSide cells, to catch a search that
    // stops short of the edge.
    EXPECT_EQ(PatternCheck::FindPatterns(ParseGrid(std::string(kMaxBoardSide - 3, '.') + "aaa")).size(), 1U);
}

TEST(Match, MakesItsElementOnAnyOfItsCellsButALock) {
    // The lock at x = 1 opens into its own a, so the element shows up at 0, 2 or 3. The set drops
    // repeats and sorts, which puts - before the dot in the expected order.
    std::set<std::string> outcomes;
    for (int seed = 0; seed < 40; ++seed) {
        HeadlessGame game(MakeLevel("aAaa"), seed);
        Rules::CheckForPatterns(game.board);
        outcomes.insert(GridText(game.board.Tiles()));
    }
    EXPECT_THAT(outcomes, ElementsAre("-a..", ".a-.", ".a.-"));
}

TEST(Move, EachStepOfACascadeScoresOneTimeMore) {
    // After the swap the column reads c c b b a a a b c from the top. Clearing the a's drops two
    // b's onto the third, and clearing those joins the c's, so three matches of 270 count once,
    // twice and three times.
    HeadlessGame game(MakeLevel("c c b a b a a b c"));
    game.Play({{0, 5}, {0, 4}});

    EXPECT_EQ(game.score, 270 + 540 + 810);
    EXPECT_EQ(game.board.turnsUsed, 1);
    EXPECT_EQ(game.board.scoreMultiplier, 1);
    EXPECT_THAT(AllOf<TileAnimationCharacter>(game.records),
                ElementsAre(testing::Field(&TileAnimationCharacter::characterMove, CharAnimType::Win)));
}

TEST(Move, WithoutAMatchIsUndoneAndCostsNothing) {
    HeadlessGame game(MakeLevel("ab-1#a."));
    // Swapping a with b, or b with the row element, matches nothing and is recorded twice, there
    // and back. Play starts a new list of records, so the count stays at two for the second move.
    for (const int x : {0, 1}) {
        game.Play({{x, 0}, {x + 1, 0}});
        EXPECT_EQ(AllOf<SwapData>(game.records).size(), 2U);
    }
    // The targets are a blocker, a hole, an empty cell and a cell off the board. Such moves are
    // turned down before any swap is recorded.
    for (const Move refused : {Move{{2, 0}, {3, 0}}, {{5, 0}, {4, 0}}, {{5, 0}, {6, 0}}, {{0, 0}, {-1, 0}}}) {
        game.Play(refused);
        EXPECT_TRUE(game.records.empty());
    }
    EXPECT_EQ(GridText(game.board.Tiles()), "ab-1#a.");
    EXPECT_EQ(game.board.turnsUsed, 0);
}

// Every case swaps the third and the fourth cell of the bottom row. The row element is there to prevent a shuffle.
TEST(Move, BlockersGiveWayEachAfterItsKind) {
    // The swap turns aaba- into aaab-, which matches x = 0 to 2 and hits blockers directly above
    // those cells. Two broken blockers make 270 + 2 * 90 = 450, while taking one layer off a 3
    // earns nothing. M goes when it is itself swapped, as in aaMa-, but not when it merely lies
    // above the match.
    const struct {
        const char* before;
        const char* after;
        int points;
    } cases[] = {
        {"3#### aaba-", "2#### ...b-", 270}, {"1#1## aaba-", ".#.## ...b-", 450},
        {"###1# aaba-", "###1# ...b-", 270}, // only diagonal to the match
        {"S#T## aaba-", ".#T## ...b-", 360}, {"B#M## aaba-", "B#M## ...b-", 270},
        {"##### Aaba-", "##### a..b-", 270}, {"##### aaMa-", "##### ....-", 360},
    };
    for (const auto& [before, after, points] : cases) {
        HeadlessGame game(MakeLevel(before));
        game.Play({{2, 0}, {3, 0}});
        EXPECT_EQ(GridText(game.board.Tiles()), after) << before;
        EXPECT_EQ(game.score, points) << before;
    }
}

TEST(Move, ASwappedBlockerIsNotBrokenByTheCascade) {
    // The b's meet beside the blocker only once they have fallen.
    HeadlessGame game(MakeLevel("b# b# .M b#"));
    // Sets by hand the state a swap leaves behind, so that gravity alone brings the match about.
    // The b's come to rest at y = 0 to 2, beside M at (1, 1), and M must still stand.
    game.board.swappedTo = {1, 1};
    game.board.doRemoveSwapBlocker = true;
    Rules::ExecuteGravity(game.board);
    EXPECT_EQ(GridText(game.board.Tiles()), ".# .# .M .#");
}

TEST(Move, JellyGoesOneLayerAtATimeAndNotUnderALock) {
    const auto level = MakeLevel("Aaba-");
    level->jellyMap = ParseJelly("12110");
    SetQuest(*level, QuestObjectiveType::Remove_Jelly);
    HeadlessGame game(level);
    game.Play({{2, 0}, {3, 0}});

    // Cells 0 to 2 match: the lock shields the 1 under it, the 2 becomes 1 and the 1 becomes 0.
    // That collects two layers of the 1 + 2 + 1 + 1 = 5 counted at the start.
    EXPECT_EQ(level->jellyMap, ParseJelly("11010"));
    EXPECT_EQ(level->questObjective->objectives.at(0).amountCollected, 2);
    EXPECT_EQ(level->questObjective->objectives.at(0).amountGoal, 5);
}

TEST(Move, GoalsCountTilesOnJellyLastLayersAndLocksOfTheirColour) {
    const auto level = MakeLevel("2#1## Aaba-");
    level->jellyMap = ParseJelly("00000 01000");
    // An objective lists element, goal and colour. Two free a's go, one of them on jelly, and the
    // second objective stops at its goal of 1. The blocker with two layers merely loses one, so a
    // single blocker counts, and the opened lock counts for colour 0 alone.
    SetQuest(*level, QuestObjectiveType::Match_Elements,
             {{Basic, 9, 0}, {Basic, 1, 0}, {Blocker_Simple, 9, -1}, {Blocker_Lock, 9, 0}, {Blocker_Lock, 9, 1}});
    HeadlessGame(level).Play({{2, 0}, {3, 0}});

    std::vector<int> collected;
    for (const Objective& objective : level->questObjective->objectives)
        collected.push_back(objective.amountCollected);
    EXPECT_THAT(collected, ElementsAre(2, 1, 1, 1, 0));
}

TEST(Move, ACascadeThatCannotEndIsCutShort) {
    const auto level = MakeLevel("aa-");
    // With a single colour each refill matches again, so only a limit can end the cascade. Colour
    // 0 is banned as well, yet the cells must still be filled, since there is no other colour to
    // take.
    level->colors = {0};
    SpawnFromTop(*level);
    HeadlessGame game(level);
    game.board.dontSpawnBasicElement = 0;
    game.board.dontSpawnBasicElementforTurns = 2;
    // A move from a cell to itself fires the row element there and costs a turn.
    game.Play({{2, 0}, {2, 0}});

    EXPECT_EQ(GridText(game.board.Tiles()), "aaa");
    EXPECT_EQ(game.board.turnsUsed, 1);
    EXPECT_FALSE(game.board.blockInteractions);
}

} // namespace
} // namespace Tumbo::Testing
