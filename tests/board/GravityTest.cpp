/*
 * Checks how tiles fall, slide and are refilled, and how quest tiles are collected and return.
 * Boards are settled by the rules alone, and the outcome is read from the grid, the recorded
 * passes or the score. One description serves all four directions of gravity, because Turned
 * rotates the text in step with the direction. Where chance decides, a test runs many seeds and
 * compares the set of outcomes.
 */
#include <gmock/gmock.h>

#include "board/rules/Gravity.h"
#include "board/rules/Move.h"
#include "board/rules/Refill.h"
#include "support/board/HeadlessGame.h"
#include "support/board/Records.h"
#include "support/board/TextGrid.h"

namespace Tumbo::Testing {
namespace {

using enum GravityDirection;
using testing::ElementsAre;

/// A quarter turn clockwise, which takes each direction of gravity to the next.
std::string Turned(const std::string& rows) {
    const TileGrid grid = ParseGrid(rows);
    // Width and height trade places, and (x, y) goes to (y, width - 1 - x). In the single row
    // "abc", a moves from (0, 0) to (0, 2) and c from (2, 0) to (0, 0), so the result reads "a b
    // c" from the top down.
    TileGrid turned({grid.Size().y, grid.Size().x});
    for (const Pos2D p : grid.Cells())
        turned[{p.y, grid.Size().x - 1 - p.x}] = grid[p];
    return GridText(turned);
}

TEST(Gravity, FallsAndSlidesAlikeInAllFourDirections) {
    struct Case {
        std::string before;
        std::string after;
        bool spawns = false;
    };
    const Case cases[] = {
        {"a - Q . .", ". . a - Q"},
        {"a # .", "a # ."},
        {"a M . 1 .", "a M . 1 ."},
        {"#b 1a .c", "#. 1b ac"},             // past a blocker, with the run above following
        {"a# c.", ".# ca"},                   // past a hole
        {".b .a .c", ".. .a bc"},             // the top of a pile, into a column that nothing feeds
        {".a .c", "ha hc", true},             // but not into one that a spawn cell will fill
        {"... .1. ...", "hhh h1h hhh", true}, // refills find their way round an obstacle
    };
    // Each case is copied because the inner loop turns it after every direction. The directions
    // must keep this order, or the rotated text would no longer fit the gravity.
    for (Case test : cases) {
        for (const GravityDirection direction : {Down, Left, Up, Right}) {
            const auto level = MakeLevel(test.before);
            // With one colour to draw, each refilled cell shows as h and cannot be mistaken for a
            // tile that fell.
            level->colors = {7};
            level->gravityChange = {{0, direction}};
            if (test.spawns)
                SpawnFromTop(*level, direction);
            SpawnFromTop(*level, direction == Down ? Left : Down); // idle under this gravity

            HeadlessGame game(level);
            Rules::SettleTiles(game.board);
            EXPECT_EQ(GridText(level->tileMap), test.after) << test.before << " " << EnumName(direction);
            test = {Turned(test.before), Turned(test.after), test.spawns};
        }
    }
}

TEST(Gravity, ATileWithTwoWaysToSlideTakesEither) {
    std::set<std::string> outcomes;
    for (int seed = 0; seed < 20; ++seed) {
        HeadlessGame game(MakeLevel("1a# .1."), seed);
        Rules::SettleTiles(game.board);
        // The a stands on a blocker with a free cell on either side below it, so the seed decides
        // where it lands.
        outcomes.insert(GridText(game.board.Tiles()));
    }
    EXPECT_THAT(outcomes, ElementsAre("1.# .1a", "1.# a1."));
}

TEST(Gravity, RecordsEachPassWithTheRunBeforeTheSpawn) {
    const auto level = MakeLevel("b a . .");
    SpawnFromTop(*level);
    HeadlessGame game(level);
    Rules::SettleTiles(game.board);

    std::vector<std::string> passes;
    // The loop's own variable keeps the records alive while their sequences are walked; a
    // temporary in the range could be gone before the first pass.
    for (const auto gravity = AllOf<GravityData>(game.records); const auto& moves : gravity.at(0).sequences) {
        passes.emplace_back();
        for (const TileGravityMove& move : moves)
            passes.back() += fmt::format("{}>{} ", move.moveFrom.y, move.moveTo.y);
    }
    // The board has rows 0 to 3, so a move from 4 is a tile coming in. Tiles nearest the floor are
    // listed first, as each one leaves the cell that the next one enters.
    EXPECT_THAT(passes, ElementsAre("2>1 3>2 4>3 ", "1>0 2>1 3>2 4>3 "));
}

TEST(Refill, ABagHoldsEachColourByItsWeightAndSkipsABannedOne) {
    const auto level = MakeLevel(".");
    level->colors = {0, 1, 3};
    level->colorSpawnChances = {2, 1, 9, 1};
    HeadlessGame game(level);
    const auto draw = [&](int count) {
        std::array<int, 4> drawn{};
        for (int i = 0; i < count; ++i)
            ++drawn.at(Rules::GetNextRandomBasicElement(game.board));
        return drawn;
    };
    // Weights are looked up by colour number, so the 9 belongs to colour 2, which this level does
    // not use. A bag holds 2 + 1 + 1 = 4 tiles, and 20 draws empty five bags exactly.
    EXPECT_THAT(draw(20), ElementsAre(10, 5, 0, 5));

    game.board.dontSpawnBasicElement = 0;
    game.board.dontSpawnBasicElementforTurns = 1;
    // Without colour 0 a bag holds one tile of each remaining colour, so 20 draws are ten bags.
    EXPECT_THAT(draw(20), ElementsAre(0, 10, 0, 10));
}

TEST(QuestTiles, AreCollectedOnTheFloorOfTheCurrentGravity) {
    std::string rows = "Q Q .";
    for (const GravityDirection direction : {Down, Left, Up, Right}) {
        // This round plays the current text, and the turned one is stored for the next direction.
        const auto level = MakeLevel(std::exchange(rows, Turned(rows)));
        level->gravityChange = {{0, direction}};
        SetQuest(*level, QuestObjectiveType::Move_To_Bottom, {{ElementType::Quest_Tile, 2, -1}});
        HeadlessGame game(level);
        Rules::ExecuteGravity(game.board);

        EXPECT_TRUE(game.IsWon()) << EnumName(direction);
        // The first tile reaches the floor and is collected at twice 90. The second then falls
        // into its place and is collected at three times 90, 450 in all.
        EXPECT_EQ(game.score, 2 * 90 + 3 * 90) << "each fall raises the multiplier";
    }
}

TEST(QuestTiles, ComeBackWithinTenSpawnsWhileTheGoalNeedsMore) {
    std::set<int> waits;
    for (int seed = 0; seed < 200; ++seed) {
        const auto level = MakeLevel("Q");
        SetQuest(*level, QuestObjectiveType::Move_To_Bottom, {{ElementType::Quest_Tile, 2, -1}});
        HeadlessGame game(level, seed);
        Rules::ExecuteGravity(game.board);

        // The count includes the draw that brings the tile, so a wait of 1 would mean that it came
        // at once, which no seed gives. The limit of 20 ends the loop should the tile stay away.
        int spawns = 1;
        while (spawns < 20 && !Rules::NextSpawnedElement(game.board).IsQuestElement())
            ++spawns;
        waits.insert(spawns);
        EXPECT_TRUE(game.board.queuedQuestElement.empty());
    }
    EXPECT_THAT(waits, ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10));
}

} // namespace
} // namespace Tumbo::Testing
