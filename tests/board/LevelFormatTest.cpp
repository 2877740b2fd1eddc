/*
 * Checks how a level goes from JSON text to LevelData and back, which faults make the reader
 * refuse a level and which it forgives, and what is completed on loading. One sample text feeds
 * the level tests, read directly or through a patched copy, and the outcome is judged by the
 * returned pointer, the parsed members and the captured log. Rules::TakeLevel then supplies
 * weights, goal amounts and the starting gravity. The last tests need no level and cover star
 * limits, tile copies and positions.
 */
#include "board/level/LevelData.h"
#include "board/rules/Goals.h"
#include "engine/io/Json.h"
#include "support/EngineFixture.h"
#include "support/board/TextGrid.h"

namespace Tumbo::Testing {
namespace {

using testing::ElementsAre;

// The first row of tileMapString is the bottom of the board, y = 0, and the \n in it is a JSON
// escape because the literals are raw. A cell holding one space is a hole, and & joins a lock to
// the tile inside it. Member order and spacing matter, since the round trip compares the whole
// text.
constexpr std::string_view kLevelText =
    R"({"title":"Tea","id":"Basic_0007","reward":{"boosterType":"corgi","boosterNumber":1,)"
    R"("powerupType":"doubledecker","powerupNumber":2,"diamonds":3,"teaItemID":"12"},)"
    R"("tileMapString":" ,0|0|0|0,200|1|4|0\n201|3|1|0&0|3|0|0,-1|-1|0|0,300|-1|0|0","jellyString":"0,1,0,0,0,2",)"
    R"("questObjective":{"questType":2,"objectives":[{"element":300,"basicColor":-1,"amountGoal":4}]},)"
    R"("goalActs":[20,15,10],"colors":[0,2,3],"colorSpawnChances":[2,0,0,1],"levelGoalType":1,)"
    R"("gravityChange":[{"turn":0,"direction":1},{"turn":0,"direction":2},{"turn":3,"direction":3}],)"
    R"("spawnLocString":"(2, 1)|0,2@(0, 1)|1@"})";

class LevelFormat : public EngineFixture {
protected:
    /// The sample with some members replaced; null removes one.
    static std::shared_ptr<LevelData> Patched(std::string_view patch) {
        Json json = Json::parse(kLevelText);
        // A merge patch goes into nested objects but replaces lists whole: a patched questType
        // keeps the sample's objectives, while a patched goalActs of [5,4] really has two values.
        json.merge_patch(Json::parse(patch));
        return LevelData::FromJson(json);
    }
};

TEST_F(LevelFormat, ReadsALevelAndWritesTheSameText) {
    const auto level = LevelData::ConvertFromJson(kLevelText);
    ASSERT_TRUE(level);
    // GridText prints the top row first, so the second row of the text (201, -1, 300) comes out in
    // front as D.Q.
    EXPECT_EQ(GridText(level->tileMap), "D.Q #a4");
    EXPECT_EQ(level->tileMap.GetTile({0, 1})->elementInside->basicElement, 3);
    EXPECT_EQ(level->jellyMap, ParseJelly("002 010"));
    EXPECT_TRUE(level->spawnLocations.Spawns({2, 1}, GravityDirection::Up));
    EXPECT_FALSE(level->spawnLocations.Spawns({2, 1}, GravityDirection::Left));
    EXPECT_EQ(level->questObjective->objectives.at(0).amountGoal, 4);

    // The strings are spoilt first, so the text can match only if the writer rebuilds them from
    // tileMap, jellyMap and spawnLocations.
    level->tileMapString = level->jellyString = level->spawnLocString = "stale";
    EXPECT_EQ(level->ConvertToJson(), kLevelText);
}

TEST_F(LevelFormat, RefusesAFaultyLevelByNameAndSaysWhy) {
    // The cases that leave one readable cell replace the jelly as well, because the six sample
    // entries would be too many for it. Colour 4 has no weight because the sample lists four
    // weights, for colours 0 to 3.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"tileMapString":"0|0|0|0,0|0|0|0\n0|0|0|0"})", "row 1 has 1 cells"},
        {R"({"tileMapString":""})", "it has no grid"},
        {R"({"tileMapString":")" + std::string(40, ',') + R"("})", "the grid is larger"},
        {R"({"tileMapString":"0|x|0|0"})", "cell (0, 0) holds something that is not a number"},
        {R"({"tileMapString":"150|0|0|0","jellyString":""})", "element type 150 is unknown"},
        {R"({"tileMapString":"0|8|0|0","jellyString":""})", "colour 8 is out of range"},
        {R"({"tileMapString":"201|1|1|0&0|-1|0|0","jellyString":""})", "colour -1 is out of range"},
        {R"({"jellyString":"0,0,0,0,0,0,1"})", "there are 7 jelly entries for 6 cells"},
        {R"({"jellyString":"0,99999999999"})", "\"99999999999\" in the jelly is not a number"},
        {R"({"spawnLocString":"(0, 1)|0@0,1|2@"})", "spawn cell (0, 1) is given twice"},
        {R"({"spawnLocString":"(0, 1)|4@"})", "direction 4 is out of range"},
        {R"({"colors":[]})", "it has no colours"},
        {R"({"colors":[0,4]})", "colour 4 has no weight"},
        {R"({"colors":"red"})", "expected a list in \"colors\""},
        {R"({"colorSpawnChances":[1,1,1,2000000000]})", "weight 2000000000 is out of range"},
        {R"({"goalActs":[1e30,2,1]})", "expected a whole number in \"goalActs\""},
        {R"({"questObjective":null})", "it has no quest"},
        {R"({"questObjective":{"questType":4}})", "quest type 4 is out of range"},
    };
    for (const auto& [patch, fault] : cases) {
        // Older lines would let Logged succeed on the message of an earlier case.
        logLines.clear();
        EXPECT_FALSE(Patched(patch)) << patch;
        EXPECT_TRUE(Logged(std::string("\"Basic_0007\" is refused: ") + fault)) << patch;
    }
    // Text cut off like this yields no id, so the refusal uses the name passed as the second
    // argument.
    EXPECT_FALSE(LevelData::ConvertFromJson("{\"id\":", "Torn"));
    EXPECT_TRUE(Logged("\"Torn\" is refused"));
}

TEST_F(LevelFormat, ForgivesWhatHasAMeaning) {
    // The blank first cell becomes d, colour 3, which stands first in the patched colors. The cell
    // 0|2|0 lacks a field, so it is logged and left empty, and 0|2|0|0& is read as c despite its
    // bare &. The short jelly is filled up with zeros, and of the three spawn entries the one with
    // both a cell and a direction survives.
    const auto level = Patched(R"({"tileMapString":",0|2|0,0|2|0|0&","colors":[3,2],"jellyString":"2","reward":null,
        "spawnLocString":"(0, 0)|@junk@(1, 0)|0","gravityChange":null})");
    ASSERT_TRUE(level);
    EXPECT_EQ(GridText(level->tileMap), "d.c");
    EXPECT_TRUE(Logged("[TileElement] Cannot make TileElement from json string: 0|2|0"));
    EXPECT_EQ(level->jellyMap, ParseJelly("200"));
    EXPECT_EQ(level->spawnLocations.size(), 1U);
    EXPECT_TRUE(level->spawnLocations.Spawns({1, 0}, GravityDirection::Down));
    EXPECT_TRUE(level->gravityChange.empty());
    EXPECT_EQ(level->reward, Reward());
}

TEST_F(LevelFormat, LoadingCompletesWeightsGoalsAndGravity) {
    BoardState board;
    Rules::TakeLevel(board, Patched("{}"));
    // Colour 2 is in play with weight 0, so it is raised to 1, while colour 1 is not in play and
    // stays at 0. Two gravity changes are due at turn 0, and the later entry, direction 2, wins.
    EXPECT_THAT(board.level->colorSpawnChances, ElementsAre(2, 0, 1, 1));
    EXPECT_EQ(board.gravDir, GravityDirection::Up);

    Rules::TakeLevel(board, Patched(R"({"colorSpawnChances":null,"goalActs":[5,4]})"));
    // With no list to start from, eight weights are made: 1 for the colours in play and 0 for the
    // rest.
    EXPECT_THAT(board.level->colorSpawnChances, ElementsAre(1, 0, 1, 1, 0, 0, 0, 0));
    EXPECT_THAT(board.level->goalActs, ElementsAre(0, 0, 0));
    EXPECT_TRUE(Logged("[TileMap] Invalid level goal! Should be precisely 3 values (but got 2)"));

    // The zero amounts are counted from the board. Blockers 1, 6 and 2 give 3 whatever the
    // objective's colour, colour 1 gives 3 because the b inside the lock counts beside the two
    // free ones, and of the two locks only A holds colour 0.
    const auto level = MakeLevel("bB16 aAb2");
    SetQuest(*level, QuestObjectiveType::Remove_All_Of_Type,
             {{ElementType::Blocker_Simple, 0, 5}, {ElementType::Basic, 0, 1}, {ElementType::Blocker_Lock, 0, 0}});
    Rules::TakeLevel(board, level);
    EXPECT_THAT(level->questObjective->objectives,
                ElementsAre(testing::Field(&Objective::amountGoal, 3), testing::Field(&Objective::amountGoal, 3),
                            testing::Field(&Objective::amountGoal, 1)));
}

TEST(LevelGoal, GivesTheBestThresholdThatWasKept) {
    // A limit is inclusive: 30 still earns three stars, 31 falls under the limit of 40 and earns
    // two, and 51 is past the last one.
    const std::vector acts{50, 40, 30};
    for (const auto& [used, stars] : {std::pair{0, 3}, {30, 3}, {31, 2}, {40, 2}, {41, 1}, {50, 1}, {51, 0}})
        EXPECT_EQ(LevelGoal{acts}.StarsGainedForResult(used), stars) << used;
}

TEST(TileElement, CopiesAreDeepAndHaveNotSpread) {
    TileElement lock = *ParseGrid("B")[Pos2D::zero];
    lock.hasAlreadySpread = true;

    TileElement copy = lock.Copy();
    // This would show up in the lock too if both tiles shared one inner object.
    copy.elementInside->basicElement = 4;
    EXPECT_FALSE(copy.hasAlreadySpread);
    EXPECT_EQ(lock.ToJsonString(), "201|1|1|0&0|1|0|0");

    // SetValues takes over the inner colour 4 but leaves the spread flag as it was. Removing the
    // lock's single layer then puts the inner tile in its place.
    lock.SetValues(copy);
    EXPECT_TRUE(lock.hasAlreadySpread);
    lock.RemoveLayer(1);
    EXPECT_EQ(lock.ToJsonString(), "0|4|0|0");
}

TEST(Pos2D, DividesTowardsZeroAndReadsItsOwnText) {
    // Dividing by a zero component gives 0 for that component, and -7 / 2 is cut to -3, not
    // floored to -4.
    EXPECT_EQ((Pos2D{7, -7} / Pos2D{2, 0}), (Pos2D{3, 0}));
    EXPECT_EQ((Pos2D{-7, 7} / 2), (Pos2D{-3, 3}));
    EXPECT_EQ(Pos2D::FromString(Pos2D{3, -1}.ToString()), (Pos2D{3, -1}));
    // Three parts instead of two read as zero, while a part that is not a number gives no position
    // at all.
    EXPECT_EQ(Pos2D::FromString("1,2,3"), Pos2D::zero);
    EXPECT_EQ(Pos2D::FromString("(1, b)"), std::nullopt);
}

} // namespace
} // namespace Tumbo::Testing
