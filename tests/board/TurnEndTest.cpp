/*
 * Checks what happens at the end of a turn, by calling Rules::TurnCompleted without playing a
 * move: gravity changes, colour bans run out, blockers spread or regain layers, and a hint or a
 * shuffle follows. AfterEachTurn collects one observation per turn, so its result reads as a
 * timeline whose first entry is the state after turn 1. The records pile up in the game over those
 * turns. The hint search is also tested directly on parsed grids.
 */
#include <gmock/gmock.h>

#include "board/rules/Hints.h"
#include "board/rules/Refill.h"
#include "board/rules/TurnEnd.h"
#include "support/board/Bot.h"
#include "support/board/Records.h"
#include "support/board/TextGrid.h"

namespace Tumbo::Testing {
namespace {

using enum GravityDirection;
using testing::ElementsAre;

/// What `describe` says after each of so many turns.
template <typename Describe>
auto AfterEachTurn(HeadlessGame& game, int turns, Describe describe) {
    std::vector<decltype(describe())> seen;
    for (int turn = 0; turn < turns; ++turn) {
        Rules::TurnCompleted(game.board);
        seen.push_back(describe());
    }
    return seen;
}

// Here and below, a row element behind a hole keeps the board from being shuffled.
TEST(TurnEnd, GravityFollowsItsScheduleRoundAndRound) {
    const auto level = MakeLevel("-");
    // The schedule starts again one turn after its last entry, so it repeats every 4 turns: Up on
    // turns 3 and 7, Down again on turns 4 and 8. Those are the four recorded changes.
    level->gravityChange = {{0, Down}, {3, Up}};
    HeadlessGame game(level);
    EXPECT_THAT(AfterEachTurn(game, 8, [&] { return game.board.gravDir; }),
                ElementsAre(Down, Down, Up, Down, Down, Down, Up, Down));
    EXPECT_EQ(AllOf<GravityChangeData>(game.records).size(), 4U);
}

TEST(TurnEnd, ABannedColourComesBackWhenItsTurnsAreOver) {
    const auto level = MakeLevel("-");
    level->colors = {0, 1};
    level->colorSpawnChances = {1, 1};
    HeadlessGame game(level);
    // A ban of 2 turns still holds after the first turn and is over after the second.
    game.board.dontSpawnBasicElement = 0;
    game.board.dontSpawnBasicElementforTurns = 2;
    const auto refillsBringIt = [&] {
        bool seen = false;
        // Both colours weigh the same, so the odds of missing colour 0 in 20 draws by chance are
        // about one in a million.
        for (int draw = 0; draw < 20; ++draw)
            seen |= Rules::GetNextRandomBasicElement(game.board) == 0;
        return seen;
    };
    EXPECT_THAT(AfterEachTurn(game, 3, refillsBringIt), ElementsAre(false, true, true));
}

TEST(TurnEnd, EachSpreaderSpreadsOnceAndRaisesItsGoal) {
    const auto level = MakeLevel("Sa*Qa#-");
    SetQuest(*level, QuestObjectiveType::Remove_All_Of_Type, {{ElementType::Blocker_Spreading, 0, -1}});
    HeadlessGame game(level);
    // S takes the a on turn 3, and the new S takes the * on turn 6. Its next neighbour, Q, is not
    // taken. One S at the start and two new ones give the goal of 3.
    const auto boards = AfterEachTurn(game, 9, [&] { return GridText(level->tileMap).substr(0, 5); });
    EXPECT_THAT(boards, ElementsAre("Sa*Qa", "Sa*Qa", "SS*Qa", "SS*Qa", "SS*Qa", "SSSQa", "SSSQa", "SSSQa", "SSSQa"));
    EXPECT_EQ(level->questObjective->objectives[0].amountGoal, 3);

    // The spreaders on both sides have stood for at least three turns by now, and neither takes
    // the fresh tile in six further turns.
    level->tileMap[{1, 0}] = TileElement(ElementType::Basic, 0);
    EXPECT_EQ(AfterEachTurn(game, 6, [&] { return GridText(level->tileMap); }).back(), "SaSQa#-");
}

TEST(TurnEnd, DamagedBlockersWaitAndThenRegainTheirLayers) {
    HeadlessGame game(MakeLevel("N#Ta#-"));
    TileGrid& tiles = game.board.Tiles();
    // N has 6 layers when whole and T has 2. N regains one on turns 3 and 5 and then stays at 6,
    // while T is whole on turn 4 and spreads onto the a on turn 7.
    tiles[{0, 0}]->RemoveLayer(2);
    tiles[{2, 0}]->RemoveLayer(1);
    const auto describe = [&] {
        // The board has a single row, so character 3 of its text is the cell at x = 3.
        return fmt::format("{} {} {}", tiles[{0, 0}]->layers, tiles[{2, 0}]->layers, GridText(tiles)[3]);
    };
    EXPECT_THAT(AfterEachTurn(game, 7, describe),
                ElementsAre("4 1 a", "4 1 a", "5 1 a", "5 2 a", "6 2 a", "6 2 a", "6 2 T"));
}

TEST(Hints, NeedThreeEqualTilesAndAMovableTarget) {
    // A target is the cell that the third tile moves into: in aaba the last a goes to x = 2. M and
    // the row element can be moved out of the way, but a hole, a blocker or an empty cell cannot
    // be a target, and a pair that includes a lock gives no hint. The last case has two targets,
    // since either row can be completed from the other.
    const std::pair<const char*, std::vector<Pos2D>> cases[] = {
        {"ba ac ad", {{0, 2}}},
        {"ab ca ad", {{0, 1}}},
        {"aaba", {{2, 0}}},
        {"a M a a", {{0, 2}}},
        {"a-aa", {{1, 0}}},
        {"aa#a", {}},
        {"aa1a", {}},
        {"aa.a", {}},
        {"aAba", {}},
        {"--b-", {}},
        {"aac aba", {{1, 0}, {2, 1}}},
    };
    for (const auto& [rows, targets] : cases) {
        std::vector<Pos2D> found;
        for (const FoundPattern& hint : PatternCheck::FindHints(ParseGrid(rows)))
            found.push_back(PatternCheck::HintTarget(hint.tiles));
        EXPECT_THAT(found, testing::UnorderedElementsAreArray(targets)) << rows;
    }
}

TEST(Hints, StopAtTenForEachColour) {
    // Both colours of this checkerboard reach the limit separately, 2 * 10 = 20.
    EXPECT_EQ(PatternCheck::FindHints(ParseGrid("ababab bababa ababab bababa ababab")).size(), 20U);
}

TEST(TurnEnd, OffersAHintOrElseAnAdvancedElement) {
    // The hint names the matching tiles where they lie now, with the one at x = 3 that has to
    // move. When there is no such match, the element at x = 4 is offered instead, and the board is
    // not shuffled.
    const std::pair<const char*, std::vector<Pos2D>> cases[] = {
        {"aaba*", {{0, 0}, {1, 0}, {3, 0}}},
        {"abcd*", {{4, 0}}},
    };
    for (const auto& [rows, cells] : cases) {
        HeadlessGame game(MakeLevel(rows));
        Rules::TurnCompleted(game.board);
        EXPECT_EQ(AllOf<HintData>(game.records).at(0).hintLocations, cells);
        EXPECT_EQ(GridText(game.board.Tiles()), rows);
    }
}

TEST(TurnEnd, ShufflesTheLevelsColoursInPlaceUntilThereIsAMove) {
    for (int seed = 0; seed < 50; ++seed) {
        // The bottom row has to come through unchanged, h included, so the 15 shuffled positions
        // are the three upper rows alone.
        HeadlessGame game(MakeLevel("abcde cdeab eabcd h1QA#"), seed);
        Rules::TurnCompleted(game.board);

        EXPECT_THAT(GridText(game.board.Tiles()), testing::MatchesRegex("([a-e]{5} ){3}h1QA#"));
        EXPECT_FALSE(LegalMoves(game.board.Tiles()).empty());
        EXPECT_EQ(AllOf<TileAnimationShuffle>(game.records).at(0).positions.size(), 15U);
        EXPECT_EQ(AllOf<TileAnimationCharacter>(game.records).at(0).characterMove, CharAnimType::Bumper);
        EXPECT_EQ(AllOf<HintData>(game.records).size(), 1U);
    }
}

} // namespace
} // namespace Tumbo::Testing
