/*
 * Checks how content read from JSON becomes areas, hubs, chests and levels, and how the small
 * helpers for level times and titles treat bad input. The fixture writes its content member to a
 * resource folder on Start, so a test has to change content before that call. The results are then
 * read from GameData and the LevelManager.
 */
#include <set>

#include "engine/io/Resources.h"
#include "state/StateFixture.h"
#include "state/levels/LevelStatistics.h"
#include "state/levels/Levels.h"

namespace Tumbo::Testing {
namespace {

using ContentTest = StateFixture;

TEST_F(ContentTest, TheBuiltInCityStandsWhereItIsDrawnAndEveryLevelLoads) {
    // The fixture's constructor has cut the catalogue down to four levels, so the full one is put
    // back before Start writes it out.
    content = BuiltInContent();
    Start();
    const Json places = Resources::ReadJson("data/places.json");
    // Turns a point measured from the picture's top left corner, with y down, into one measured
    // from its centre, with y up. In a picture of 100 by 60, the point (70, 10) becomes (20, 20).
    const auto fromCentre = [](const Json& point, const Json& picture) {
        const Vec2 size{picture["size"][0].get<float>(), picture["size"][1].get<float>()};
        return Vec2(point[0].get<float>() - size.x / 2, size.y / 2 - point[1].get<float>());
    };
    std::set<std::string> chests;
    for (const AreaPtr& area : GameData::Areas->Value()) {
        const Json& drawn = places["areas"].at(area->AreaIdentifierString);
        EXPECT_EQ(area->BackgroundResourceFileName, drawn["resource"]);
        EXPECT_EQ(area->WorldmapPosition.GetPosition(), fromCentre(drawn["pin"], places["world"]));
        for (const HubPtr& hub : area->Hubs) {
            const Json& drawnHub = places["hubs"].at(hub->HubIdentifierString);
            EXPECT_EQ(hub->BackgroundResourceFileName, drawnHub["resource"]);
            // A hub's pin is measured on its area's picture, whereas an area's pin is measured on
            // the world's.
            EXPECT_EQ(hub->AreamapPosition.GetPosition(), fromCentre(drawnHub["pin"], drawn));
            EXPECT_EQ(hub->TotalLevelCount, 10);
            EXPECT_THAT(hub->GoldlevelIndicies, ElementsAre(4, 9));
        }
        for (const ChestPtr& chest : area->Chests) {
            // The set is shared by all areas, so an identifier used twice fails even if the chests
            // stand in different areas.
            EXPECT_TRUE(chests.insert(chest->Id).second);
            EXPECT_FALSE(chest->Content.Rewards.empty());
        }
    }
    EXPECT_EQ(LevelManager::GetAllHubs().size(), 18u);
    EXPECT_EQ(LevelManager::CurrentLevel()->LoadIdentifier, GameData::Paths.LevelOne);
    for (const LevelPtr& level : Catalogue().GetNotCompletedLevels())
        EXPECT_TRUE(LevelManager::LoadLevelData(*level)) << level->LoadIdentifier;
}

TEST_F(ContentTest, RecordsWithFewMembersTakeDefaults) {
    content["gameData"]["areaList"] = Json::parse(R"({"x": {
        "id": "nowhere", "title": null, "GPS": null, "sponsor": null, "hubList": {"y": {"totalLevelCount": "7"}},
        "infoPointList": [null, {"Content": {"Header": "Hello"}}],
        "treasureChestList": [{"Content": {"Reward": {"teaTableReward": "3", "diamonds": 5.9, "lifeReward": 0}}}]}})");
    Start();
    const Area& area = *GameData::Areas->Value().at(0);
    EXPECT_EQ(area.BackgroundResourceFileName, "");
    EXPECT_EQ(area.Hubs.at(0)->TotalLevelCount, 7);
    // The null entry before it keeps its place in the list, so this story is at index 1.
    EXPECT_EQ(area.InfoButtonStories.at(1).Content.Header, "Hello");
    // 5.9 diamonds are cut to 5, a life reward of 0 adds no entry, and the tea table item is
    // listed with amount 0 whatever its text says.
    EXPECT_THAT(area.Chests.at(0)->Content.Rewards,
                ElementsAre(ChestReward("Crown Jewels", 5, RewardType::Diamond),
                            ChestReward("Tea Table Item", 0, RewardType::TeaTable)));
}

TEST(RewardCodes, OnlyTheDigitsUpToSixAreRewards) {
    EXPECT_EQ(ChestReward::TranslateRewardType("0"), RewardType::Diamond);
    EXPECT_EQ(ChestReward::TranslateRewardType("6"), RewardType::PowerupDoubledecker);
    // A code must match as text: "00" is no reward although it would read as the number 0.
    for (const char* code : {"7", "", "00", "Diamond"})
        EXPECT_EQ(ChestReward::TranslateRewardType(code), RewardType::None) << code;
}

TEST_F(ContentTest, ALevelsTimerRunsFromItsStartAndTitlesAreChecked) {
    LevelStatistics statistics;
    float seconds = 0;
    // Ending a timer that was never started fails and overwrites the 0 with -1.
    EXPECT_FALSE(statistics.TryEndTimer("A", seconds));
    EXPECT_EQ(seconds, -1);
    // This second passes before the timer starts; a time counted from the launch would come to 3
    // instead of 2.
    RunFor(1);
    statistics.StartTimer("A");
    RunFor(2);
    EXPECT_TRUE(statistics.TryEndTimer("A", seconds));
    EXPECT_NEAR(seconds, 2, 0.02);

    // The hub has one normal title and no challenge titles. An index outside its list gives the
    // text "ERR" and does not throw.
    const Levels titles{{OldHub{{"One"}, {}}}};
    EXPECT_EQ(titles.GetLevelTitle(0, 0), "One");
    EXPECT_EQ(titles.GetLevelTitle(-1, 0), "ERR");
    EXPECT_EQ(titles.GetChallengeLevelTitle(0, 0), "ERR");
}

} // namespace
} // namespace Tumbo::Testing
