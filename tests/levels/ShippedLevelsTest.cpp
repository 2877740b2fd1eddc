/*
 * Checks the levels the game ships with, as they lie in the assets folder. They are read in
 * playing order, and their place in that order decides what is expected of them: golden or normal,
 * which area, how hard. The tests compare them with the rules, with the designs they are built
 * from and with the measured win rates, and replay some games with a bot. The last test plays the
 * swipes of the tutorial on the first two levels.
 */
#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <span>

#include <gmock/gmock.h>

#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "support/board/Bot.h"
#include "support/board/TextGrid.h"
#include "support/levels/LevelBuilder.h"
#include "support/levels/LevelReport.h"
#include "support/levels/LevelRules.h"

namespace Tumbo::Testing {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr int kLevelCount = 180;
constexpr int kLevelsPerArea = 30;

const auto kAssets = BuildInfo::SourceFolder() / "assets";
const auto kFolder = kAssets / "levels";

Json ReadJsonFile(const std::filesystem::path& file) {
    return Json::parse(Files::Read(file).value());
}

// Places count from 0, so the golden levels stand at 4, 9, 14 and so on, the last of each five.
bool IsGolden(int place) {
    return place % 5 == 4;
}

LevelData ReadLevel(const std::string& id) {
    const auto level = LevelData::FromJson(ReadJsonFile(kFolder / (id + ".json")));
    // The id inside the file has to agree with its name, since the other tests find files by id.
    if (!level || level->id != id)
        throw std::runtime_error("Not a level: " + id);
    return *level;
}

/// In the order in which the game hands them out.
std::vector<LevelData> ReadLevels() {
    const Json catalogue = ReadJsonFile(kFolder / "catalogue.json");
    EXPECT_EQ(catalogue["normal"].size() + catalogue["golden"].size(), kLevelCount);
    std::vector<LevelData> levels;
    // Each list is counted on its own: place 4 is golden 0, place 5 is normal 4 and place 9 is
    // golden 1. The 180 places take 36 golden and 144 normal levels.
    for (int place = 0; place < kLevelCount; ++place)
        levels.push_back(
            ReadLevel(IsGolden(place) ? catalogue["golden"].at(place / 5) : catalogue["normal"].at(place - place / 5)));
    return levels;
}

/// What a level asks the player to know beyond matching and the first four advanced elements.
std::set<std::string> MechanicsOf(const LevelData& level) {
    std::set<std::string> mechanics;
    for (const auto& tile : level.tileMap)
        if (tile && tile->elementType >= ElementType::Advanced_Color)
            mechanics.emplace(EnumName(tile->elementType));
    if (level.GetAmountOfJelly() > 0)
        mechanics.insert("jelly");
    // Thick jelly counts as jelly too, so a level that has it adds both names unless plain jelly
    // is known already.
    if (std::ranges::count(level.jellyMap, 2) > 0)
        mechanics.insert("thick jelly");
    if (!level.gravityChange.empty())
        mechanics.insert("gravity");
    if (level.levelGoalType == LevelGoalType::Time)
        mechanics.insert("clock");
    return mechanics;
}

TEST(ShippedLevels, KeepTheRules) {
    std::set<std::string> layouts;
    int place = 0;
    for (const LevelData& level : ReadLevels()) {
        SCOPED_TRACE(level.id);
        EXPECT_THAT(FindBrokenRules(level), IsEmpty());
        // A golden level gives the tea item with its own number, "1" at place 4 and "2" at place
        // 9; a normal level has an empty id here.
        EXPECT_EQ(ReadJsonFile(kFolder / (level.id + ".json")).at("reward").at("teaItemID"),
                  IsGolden(place) ? std::to_string(place / 5 + 1) : "");
        ++place;

        // The width is part of the key, because the tiles follow without row breaks and two shapes
        // could read the same. Colours are left out, so a recoloured copy counts as a repeat.
        std::string layout = std::to_string(level.tileMap.Size().x) + level.jellyString;
        for (const auto& tile : level.tileMap)
            layout += tile ? EnumName(tile->elementType) : ".";
        EXPECT_TRUE(layouts.insert(layout).second) << "another level has this layout";
    }
}

TEST(ShippedLevels, StandWhereTheGameExpectsThem) {
    const Json normal = ReadJsonFile(kFolder / "catalogue.json")["normal"];
    const std::map<int, std::string> named{{1, "Basic_0001"},  {2, "Basic_0002"},  {3, "Basic_0003"},
                                           {4, "01-03-Basic"}, {10, "Jelly_0005"}, {20, "Block_Jelly_0002"}};
    // The numbers count from 1 and through the normal levels alone, without the golden ones in
    // between.
    for (const auto& [number, id] : named)
        EXPECT_EQ(normal.at(number - 1), id);
}

TEST(ShippedLevels, AreWhatTheirDesignsMake) {
    Log::SetTerminalLevel(LogLevel::Warning); // writing a level logs each of its spawn cells
    const auto levels = ReadLevels();
    const auto designs = ReadDesigns(kFolder / "design");
    // The loop pairs designs and levels by place, so it must not start with lists of different
    // length.
    ASSERT_EQ(designs.size(), levels.size());
    for (int place = 0; place < kLevelCount; ++place) {
        LevelData shipped = levels[place];
        LevelData built = BuildLevel(designs[place]);
        // The goals and the reward are taken over from the shipped level, so they are not compared
        // here; the rest must come out of the design alone.
        built.goalActs = shipped.goalActs;
        built.reward = shipped.reward;
        // Comparing inside EXPECT_TRUE keeps a failure to one line with the command, instead of
        // printing both documents.
        EXPECT_TRUE(built.ConvertToJson() == shipped.ConvertToJson()) << "run tumbo-levels " << built.id;
    }
}

TEST(ShippedLevels, BringMechanicsOneAtATimeAndKeepUsingThem) {
    const auto levels = ReadLevels();
    std::set<std::string> known;
    std::map<int, std::set<std::string>> inArea;
    std::map<int, std::set<QuestObjectiveType>> questsInArea;
    for (int place = 0; place < kLevelCount; ++place) {
        const auto mechanics = MechanicsOf(levels[place]);
        const auto knownBefore = known.size();
        known.insert(mechanics.begin(), mechanics.end());
        // A level may add one name at most. Thick jelly, for example, can come only after a level
        // with plain jelly.
        EXPECT_LE(known.size(), knownBefore + 1) << levels[place].id;
        inArea[place / kLevelsPerArea].insert(mechanics.begin(), mechanics.end());
        questsInArea[place / kLevelsPerArea].insert(levels[place].questObjective->questType);
    }

    // Two advanced elements, six blockers, the quest tile, two kinds of jelly, gravity and the clock.
    EXPECT_EQ(known.size(), 13);
    for (const auto& [area, mechanics] : inArea) {
        EXPECT_EQ(questsInArea[area].size(), 4) << "area " << area;
        if (area > 0) {
            // By now known holds the mechanics of the whole game, so the second area must already
            // use each of them, and they have to be introduced within the first 60 levels.
            EXPECT_THAT(mechanics, IsSupersetOf(known)) << "area " << area;
        }
    }
}

// Measuring takes minutes in an optimised build, so here the figures are read and a few games are replayed.
TEST(ShippedLevels, WereMeasuredAsFairAndAreWonByTheBot) {
    constexpr int kTries = 10;
    const auto reports = LevelReport::ReadAll(kFolder);
    std::vector<double> winPercents;
    std::set<std::string> known;
    for (const LevelData& level : ReadLevels()) {
        SCOPED_TRACE(level.id);
        const LevelReport& report = reports.at(level.id);
        EXPECT_EQ(report.moves, MoveLimit(level));
        // Too few games would say little, and with none the divisions below would fail, so the
        // test stops here.
        ASSERT_GE(report.games, 200);
        // Whole percents, rounded down: 179 wins of 200 count as 89 and miss a bound of 90.
        const int winPercent = 100 * report.wins / report.games;
        // The size of the list is the place of this level, as its own figure is added afterwards.
        // Moving that line up would shift the bound by one level.
        EXPECT_GE(winPercent, std::ssize(winPercents) < kLevelsPerHub ? 90 : 35);
        winPercents.push_back(100.0 * report.wins / report.games);
        // A mechanic is met first in a gentle level.
        const auto mechanics = MechanicsOf(level);
        // This needs both ranges sorted, which sets are.
        if (!std::ranges::includes(known, mechanics)) {
            EXPECT_GE(winPercent, 90) << "it brings a mechanic";
            known.insert(mechanics.begin(), mechanics.end());
        }
        EXPECT_GT(report.threeStarWins, 0);
        // Three stars must be possible but rare: with 200 games, between 1 and 65 of the wins.
        EXPECT_LT(report.threeStarWins, report.games / 3);

        // The recorded seed wins at once, until the bot or the rules come to draw their numbers differently.
        bool isWon = false;
        // At most ten seeds are tried, beginning with the recorded one, and the first win ends the
        // loop.
        for (int seed = report.firstWinningSeed; !isWon && seed < report.firstWinningSeed + kTries; ++seed)
            isWon = PlayLevel(level, seed, Bot::Style::Greedy, kSecondsPerMove).won;
        EXPECT_TRUE(isWon);
    }

    // The levels grow harder in climbs of four, and the golden level that rewards each climb is a rest.
    constexpr double kRest = 10;
    for (int golden = kLevelsPerHub + 4; golden < kLevelCount; golden += 5) {
        // The four places before a golden level are the normal levels of its climb. The rest must
        // lie ten points above the hardest of them.
        const auto climb = std::span(winPercents).subspan(golden - 4, 4);
        EXPECT_GE(winPercents[golden], std::ranges::min(climb) + kRest) << "level " << golden + 1;
    }
    const auto areaPercent = [&](int area) {
        const auto levels = std::span(winPercents).subspan(area * kLevelsPerArea, kLevelsPerArea);
        // The average of the area's 30 levels. Single levels may go up and down as long as each
        // area is harder on average than the one before.
        return std::accumulate(levels.begin(), levels.end(), 0.0) / kLevelsPerArea;
    };
    for (int area = 1; area < kLevelCount / kLevelsPerArea; ++area)
        EXPECT_LT(areaPercent(area), areaPercent(area - 1)) << "area " << area + 1;
}

Move LessonSwipe(std::string_view overlayType) {
    const Json tutorials = ReadJsonFile(kAssets / "data/tutorials.json");
    // A finger holds two cells, from and to, each as x and y.
    for (const Json& overlay : tutorials["tutorialPopupList"])
        if (const Json& finger = overlay["finger"]; overlay["overlayType"] == overlayType)
            return {{finger.at(0).at(0), finger.at(0).at(1)}, {finger.at(1).at(0), finger.at(1).at(1)}};
    throw std::runtime_error("No such overlay");
}

TEST(ShippedLevels, LessonsWorkWhateverTheRefillBrings) {
    const LevelData first = ReadLevel("Basic_0001");
    const LevelData second = ReadLevel("Basic_0002");
    const Move match = LessonSwipe("Match_3");
    const Move makeRow = LessonSwipe("Make_Row");
    const Move combine = LessonSwipe("HyperReaction_Intro");

    // The tiles that fall in differ with the seed, so a lesson that worked by luck would fail for
    // some of these.
    for (int seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        // Each game gets its own copy, as the same level is used for every seed.
        HeadlessGame game(CloneLevel(first), seed);
        game.Play(match);
        game.Play(makeRow);
        // Both swipes must have counted as turns, or there would be no rocket to look for.
        ASSERT_EQ(game.board.turnsUsed, 2);
        const auto rockets = game.board.Tiles().FindAll(
            [](const TileElement& tile) { return tile.elementType == ElementType::Advanced_Row; });
        // Rows count downwards, so a rocket has to lie in the row where the second swipe starts or
        // higher up.
        ASSERT_THAT(rockets, Contains(testing::Field(&Pos2D::y, testing::Le(makeRow.from.y))));
        EXPECT_FALSE(game.IsWon()) << "the rocket would never be fired";

        HeadlessGame pair(CloneLevel(second), seed);
        const TileGrid& tiles = pair.board.Tiles();
        // The swipe joins two advanced elements, and both must be in place before any move is
        // made.
        ASSERT_TRUE(tiles[combine.from]->IsAdvancedElement() && tiles[combine.to]->IsAdvancedElement());
        pair.Play(combine);
        EXPECT_FALSE(pair.IsWon()) << "the second bubble would speak of a finished level";
    }
}

} // namespace
} // namespace Tumbo::Testing
