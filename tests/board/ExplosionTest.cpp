/*
 * Fires advanced elements on small text boards and compares the grid, the score, the elements set
 * off and the recorded animations with what is expected. Fire runs a single element's rule
 * directly and then plays what it left pending, while HeadlessGame::Play makes a whole move that
 * uses a turn. Rows of a board are written from the top down, so (0, 0) is the left end of the
 * last row.
 */
#include <gmock/gmock.h>

#include "board/rules/Combinations.h"
#include "board/rules/Explosions.h"
#include "support/board/HeadlessGame.h"
#include "support/board/Records.h"
#include "support/board/TextGrid.h"

namespace Tumbo::Testing {
namespace {

using testing::ElementsAre;

/// With one colour in play, the colour that an element draws is `a`.
std::shared_ptr<LevelData> OneColorLevel(std::string_view rows) {
    auto level = MakeLevel(rows);
    level->colors = {0};
    return level;
}

/// The elements that fired, as the grid draws them, with a column written as a row.
std::string FiredText(const HeadlessGame& game) {
    std::string text;
    for (const ElementToTrigger& element : game.fired)
        text += GridText(TileGrid(Pos2D::one, TileElement(element.elementType)));
    // Rows and columns come out alike, so an expected "--" holds whichever way each of the two
    // lines ran.
    std::ranges::replace(text, '|', '-');
    return text;
}

void Fire(HeadlessGame& game, Pos2D p) {
    // The cell's own type picks the rule, so p must hold an element. The grid and score are final
    // only once the pending reactions have been played.
    Rules::ExecuteAdvancedElement(game.board, p, game.board.Tiles()[p]->elementType);
    game.PlayPending();
}

TEST(Explosion, EachAdvancedElementHitsItsCells) {
    const struct {
        const char* before;
        Pos2D at;
        const char* after;
        int points;
    } cases[] = {
        {"bbb b-b bbb", {1, 1}, "bbb ... bbb", 270},
        {"bbb b|b bbb", {1, 1}, "b.b b.b b.b", 270},
        {"bbbb bbbb b*bb bbbb", {1, 1}, "bbbb ...b ...b ...b", 810},
        {"bbb *bb", {0, 0}, "..b ..b", 360},
        {"%2A 1M1 -3a", {0, 2}, ".1A .M. -2a", 270}, // breakable blockers come first...
        {"%21 ### V@b", {0, 2}, ".1. ### ..b", 360}, // ...then advanced elements, which fire
        {"%bQc", {0, 0}, "..Q.", 270},
        {"aba b@A aQa", {1, 1}, ".b. b.A .Q.", 450},
        {"aba bV- a1a", {1, 1}, ".b. b.- .1.", 450},
        // Lines pass holes, dent what they cross, spare locks and quest tiles, and end at a movable blocker.
        {"b#-bMb", {2, 0}, ".#..Mb", 270},
        {"-2A1Qb", {0, 0}, ".1A.Q.", 270},
        {"111 b-b", {1, 0}, "111 ...", 270},
        {"bbb -b| bbb", {0, 1}, "bb. ... bb.", 450},
    };
    // A cell that is emptied scores 90, and a blocker that only loses a layer scores nothing. In
    // "%21 ### V@b" the cluster spends its four hits on 2, 1, V and @: the 2 is only dented, so
    // the cluster, the 1, the V and the @ make 360, and the b is left alone.
    for (const auto& [before, at, after, points] : cases) {
        HeadlessGame game(OneColorLevel(before));
        Fire(game, at);
        EXPECT_EQ(GridText(game.board.Tiles()), after) << before;
        EXPECT_EQ(game.score, points) << before;
        // The V need not be the element fired first: in "%21 ### V@b" the cluster sets it off, and
        // the ban of two turns still follows. Without a V the field keeps its -1.
        EXPECT_EQ(game.board.dontSpawnBasicElementforTurns, std::strchr(before, 'V') ? 2 : -1) << before;
    }
}

// The swipe goes from the left of `center` onto it.
TEST(Explosion, EachCombinationHasItsEffect) {
    constexpr int kNoBan = -1;
    constexpr int kForGood = std::numeric_limits<int>::max();
    const struct {
        const char* before;
        Pos2D center;
        const char* after;
        int cellsScored;
        const char* fired;
        int banTurns;
    } cases[] = {
        {"bbbbb bbbbb b-|bb bbbbb bbbbb", {2, 2}, "bb.bb bb.bb ..... bb.bb bb.bb", 9, "", kNoBan},
        {"bbbbb bbbbb b|*bb bbbbb bbbbb", {2, 2}, "b...b ..... ..... ..... b...b", 21, "", kNoBan},
        {"1#1#1#1## ######### -%######b", {1, 0}, ".#.#.#.## ######### ..######b", 6, "----", kNoBan},
        {"a#a### ###### @-###b", {1, 0}, ".#.### ###### ..###b", 4, "--", kNoBan},
        {"a#a### ###### |V###b", {1, 0}, ".#.### ###### ..###b", 4, "--", 2},
        {"bbbbbbb bbbbbbb bbbbbbb bb**bbb", {3, 0}, "bbbbbbb b.....b b.....b b.....b", 15, "", kNoBan},
        {"1#1#1#1## ######### *%######b", {1, 0}, ".#.#.#.## ######### ..######b", 6, "****", kNoBan},
        {"a#ab## ###### *@###b", {1, 0}, ".#..## ###### ..###b", 5, "**", kNoBan},
        {"a#ab## ###### V*###b", {1, 0}, ".#..## ###### ..###b", 5, "**", 2},
        {"%%111111111b", {1, 0}, "...........b", 11, "", kNoBan},
        {"%@aab", {1, 0}, ".....", 5, "%%", kNoBan},
        {"%Vaab", {1, 0}, ".....", 5, "%%", 2},
        {"@@ab*2Q2", {1, 0}, ".....1Q2", 5, "@*", kNoBan},
        {"@Va#*#b", {1, 0}, "...#.#b", 4, "@@*", 2},
        {"VVaabbcddd", {1, 0}, "..aabb.ddd", 3, "", kForGood},
        // Two vacuums leave three colours in play, and never banish the goal's colour, which is h.
        {"VVaabcc", {1, 0}, "..aa.cc", 3, "", kNoBan},
        {"VVhbbaacccc", {1, 0}, "..h..aacccc", 4, "", kForGood},
        // A movable blocker shelters what lies behind it; on a line's centre it ends the three lines there.
        {"bbbb bbMb **bb", {1, 0}, "..bb ..Mb ....", 8, "", kNoBan},
        {"bbbb -*bb bMbb", {1, 1}, "...b ...b .M.b", 8, "", kNoBan},
    };
    // Row with area clears three rows and three columns of the 5 by 5 board, 15 + 15 - 9 = 21
    // cells. Two areas reach two cells each way, which the bottom edge cuts to 5 by 3, or 15. Two
    // clusters hit nine targets, so the b after the nine blockers stays. With two vacuums the
    // rarest colour goes: the single c in "VVaabbcddd", but b in "VVhbbaacccc", where h is rarer
    // yet belongs to the goal.
    for (const auto& [before, center, after, cellsScored, fired, banTurns] : cases) {
        SCOPED_TRACE(before);
        HeadlessGame game(OneColorLevel(before));
        // The neighbour on the left takes part in the reaction, so a center in column 0 would not
        // do.
        Rules::ExecuteHyperAdvancedReaction(game.board, center, center + Pos2D::left);
        game.PlayPending();
        EXPECT_EQ(GridText(game.board.Tiles()), after);
        // Both swapped elements count among the cells: "-%" with four blockers as targets scores 2
        // + 4 = 6.
        EXPECT_EQ(game.score, 90 * cellsScored);
        EXPECT_EQ(FiredText(game), fired);
        EXPECT_EQ(game.board.dontSpawnBasicElementforTurns, banTurns);
    }
}

TEST(Explosion, ACombinedClustersTargetsFireBeforeWhatTheyHeld) {
    HeadlessGame game(OneColorLevel("*%#@#@"));
    // The cluster's targets are the two @. Each is first hit as an area, which gives "**", and the
    // @ that stood there fire afterwards, which gives "@@". The whole chain costs one turn.
    game.Play({{0, 0}, {1, 0}});
    EXPECT_EQ(FiredText(game), "**@@");
    EXPECT_EQ(game.board.turnsUsed, 1);
    EXPECT_EQ(AllOf<TileAnimationHyper>(game.records).size(), 1U);
}

TEST(Records, ALineRunsOutwardsAndStartsWhatItHits) {
    const auto level = MakeLevel("|-b#");
    level->jellyMap = ParseJelly("0020");
    HeadlessGame game(level);
    Fire(game, {1, 0});

    // The row's own blast is the first sequence. The column that it hits at (0, 0) gets a second
    // one, starting from its own cell.
    const auto sequences = AllOf<ReactionData>(game.records).at(0).sequences;
    ASSERT_EQ(sequences.size(), 2U);
    EXPECT_EQ(sequences[1].startPos, (Pos2D{0, 0}));

    std::vector<std::string> track;
    // The text is cut before the element that a conversion shows, and kept whole where there is
    // none. The blast takes 0.05 for each cell, so (2, 0) and (0, 0) are hit in the same step and
    // (3, 0) one delay later. That last cell is a hole, so it gets neither points nor a
    // conversion.
    for (const TileAnimation& animation : sequences[0].sequence.at(0))
        track.push_back(ToString(animation).substr(0, ToString(animation).find(", [TileElement")));
    EXPECT_THAT(track, testing::ElementsAreArray({
                           "Reaction: Single_Explosion { (1, 0) }",
                           "Points: (1, 0), 90",
                           "Convert: (1, 0)",
                           "Reaction: Linear_Line_To_Reaction { (1, 0), (3, 0) } - { 0.1 }",
                           "Reaction: Linear_Line_To_Reaction { (1, 0), (0, 0) } - { 0.05 }",
                           "Delay: 0.05",
                           "Reaction: Single_Explosion { (2, 0) }",
                           "SolveQuest: (2, 0), ",
                           "Sound: Game_RemoveJelly, pitchChange: 0.1",
                           "Points: (2, 0), 90",
                           "Convert: (2, 0)",
                           "Reaction: Check_For_Sequence { (2, 0) }",
                           "Reaction: Single_Explosion { (0, 0) }",
                           "Points: (0, 0), 90",
                           "Convert: (0, 0)",
                           "Reaction: Check_For_Sequence { (0, 0) }",
                           "Delay: 0.05",
                           "Reaction: Single_Explosion { (3, 0) }",
                           "Reaction: Check_For_Sequence { (3, 0) }",
                       }));
}

TEST(Records, ShowTheElementThatACombinationSpared) {
    // The movable blockers below and beside the row element stop both of its blasts before they reach it.
    HeadlessGame game(MakeLevel("a*c M-b cMa"));
    game.Play({{1, 2}, {1, 1}});
    ASSERT_EQ(GridText(game.board.Tiles()), "a.c M-b cMa");

    // A single conversion to the row element is expected for its cell, so the view is told that it
    // is still there after the swap.
    std::vector<ElementType> shown;
    for (const auto& convert : AllOf<TileAnimationConvert>(game.records))
        if (convert.position == Pos2D{1, 1})
            shown.push_back(convert.convertTo.elementType);
    EXPECT_THAT(shown, ElementsAre(ElementType::Advanced_Row));
}

TEST(Records, ShowACellAsItWasWhenTheyWereBuilt) {
    HeadlessGame game(MakeLevel("-3-"));
    Fire(game, {0, 0});

    // The second row element is hit by the first and strikes the blocker again, 3 to 2 to 1. The
    // board holds 1 by now, so a record that looked the layers up late would give 1 twice.
    std::vector<int> layers;
    for (const auto& convert : AllOf<TileAnimationConvert>(game.records))
        if (convert.position == Pos2D{1, 0})
            layers.push_back(convert.convertTo.layers);
    EXPECT_THAT(layers, ElementsAre(2, 1));
}

} // namespace
} // namespace Tumbo::Testing
