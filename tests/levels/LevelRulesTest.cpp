/*
 * Tests the checker of level rules and the reader of gravity schedules. A small level that keeps
 * the rules is spoilt in one way at a time, and the checker must name the matching breach; the
 * schedules are read from text and compared with the list of changes they stand for.
 */
#include "support/levels/LevelRules.h"

#include <gmock/gmock.h>

#include "support/levels/LevelBuilder.h"

namespace Tumbo::Testing {
namespace {

using testing::Contains;
using testing::HasSubstr;

LevelData SoundLevel() {
    LevelData level = BuildLevel(ParseDesigns("level Sound: a parcel above a lock, and a hole beside them\n"
                                              "deliver 1; colours 4\n"
                                              "  o P o o o o\n"
                                              "  o o o o o o\n"
                                              "  o A o o o o\n"
                                              "  o o o o o o\n"
                                              "  o o o o o .\n")[0]);
    level.goalActs = {20, 15, 10};
    return level;
}

TEST(LevelRules, NameEachBreach) {
    // Each case pairs a part of the expected message with the change that provokes it.
    const std::pair<const char*, void (*)(LevelData&)> cases[] = {
        {"is empty",
         [](LevelData& level) {
             level.tileMap[{0, 0}] = TileElement();
         }},
        {"starts with a match",
         [](LevelData& level) {
             level.tileMap[{0, 0}] = level.tileMap[{1, 0}] = level.tileMap[{2, 0}];
         }},
        {"part of no match",
         [](LevelData& level) {
             // The corner {0, 0} loses both its neighbours, so no line of three can pass through
             // it.
             level.tileMap[{0, 1}] = level.tileMap[{1, 0}] = std::nullopt;
         }},
        {"no spawn cell",
         [](LevelData& level) {
             level.gravityChange = {{2, GravityDirection::Up}};
         }},
        {"jelly",
         [](LevelData& level) {
             level.jellyMap[{0, 0}] = 1;
         }},
        {"objectives", [](LevelData& level) { level.questObjective->objectives.clear(); }},
        {"reach the floor",
         [](LevelData& level) {
             // The hole moves to the bottom of column 1, underneath the parcel.
             level.tileMap.SwapTiles({1, 4}, {5, 4});
         }},
        {"reach the floor", [](LevelData& level) { level.questObjective->objectives[0].amountGoal = 2; }},
        {"lock",
         [](LevelData& level) {
             level.tileMap[{1, 2}]->elementInside->basicElement = 3;
         }},
        {"descending", [](LevelData& level) { level.goalActs[2] = 15; }},
    };
    // Without this, a case could pass because of a breach that was there from the start.
    EXPECT_THAT(FindBrokenRules(SoundLevel()), testing::IsEmpty());
    for (const auto& [breach, spoil] : cases) {
        LevelData level = SoundLevel();
        spoil(level);
        // A change may break further rules as well: the copied tiles above also replace the
        // parcel. So the message just has to be among those found.
        EXPECT_THAT(FindBrokenRules(level), Contains(HasSubstr(breach)));
    }
}

TEST(LevelDesign, AScheduleLastsAsLongAsItSays) {
    using enum GravityDirection;
    const auto schedule = [](const std::string& text) {
        return ParseDesigns("level A: b\ngravity " + text)[0].gravityChange;
    };
    EXPECT_EQ(schedule("up"), (std::vector<TileGravityChange>{{0, Up}}));
    EXPECT_EQ(schedule("down 2 up 1"), (std::vector<TileGravityChange>{{0, Down}, {2, Up}}));
    // Right begins at turn 3 and lasts three turns, so a closing entry marks turn 5 as the last.
    // In the case before, up lasts one turn and its own entry is already the last.
    EXPECT_EQ(schedule("left 3 right 3"), (std::vector<TileGravityChange>{{0, Left}, {3, Right}, {5, Right}}));
}

} // namespace
} // namespace Tumbo::Testing
