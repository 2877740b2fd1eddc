/*
 * Checks the catalogue of levels: their order, the player's progress through them, the hub entered
 * at the start, the loading of boards and the challenge packs. Play reports a whole game, first to
 * the bus and then to the adapter, and the tests read the outcome from the LevelManager and
 * GameData. Start relaunches the engine, so what still holds after a second Start has been saved.
 */
#include "state/StateFixture.h"

namespace Tumbo::Testing {
namespace {

using LevelManagerTest = StateFixture;

TEST_F(LevelManagerTest, LevelsAreOfferedInCatalogueOrderAndListedInTheOrderOfCompletion) {
    // Saved progress may name a level that the catalogue lacks; it must not turn up in any of the
    // lists below.
    content["player"]["progression"]["gone"] = {{"id", "gone"}, {"hub", "big_ben"}, {"score", 1}, {"stars", 1}};
    Start();
    int redraws = 0;
    GameData::Areas->OnModified.Add([&](const AreaList&) { ++redraws; });
    LevelManager::SetCurrentHub(LevelManager::GetHubFromIdentifier("big_ben"));
    for (const char* level : {"C", "G", "A"})
        Play(level, true, 2);
    Play("B", false);
    // Only the three wins change the areas; the lost game of B tells nothing.
    EXPECT_EQ(redraws, 3);
    EXPECT_EQ(Names(LevelManager::CompletedLevelsForCurrentHub()), "CGA");

    Start();
    // The hub keeps the order of completion, C, G, A, across the restart, while the list of all
    // completed levels follows the catalogue.
    EXPECT_EQ(Names(Catalogue().GetCompletedLevelsForHub("big_ben")), "CGA");
    EXPECT_EQ(Names(Catalogue().GetCompletedLevelsForHub("")), "");
    EXPECT_EQ(Names(Catalogue().GetCompletedLevels()), "AGC");
    EXPECT_EQ(Names(Catalogue().GetNotCompletedLevels()), "B");
    EXPECT_EQ(Catalogue().GetNextGoldenLevel(), nullptr);
    // B is the one level left and has index 1 in the order A, B, C.
    EXPECT_EQ(Catalogue().GetCurrentLevelIndex(), 1);
    const Level& a = *Catalogue().GetLevelFromIdentifier("A");
    // A was the third level completed in its hub, hence index 2, and Play scores 100 for each of
    // its 2 stars.
    EXPECT_EQ(std::tuple(a.CompleteHubLevelIndex, a.Stars, a.Score), std::tuple(2, 2, 200));
}

TEST_F(LevelManagerTest, APaidSkipMovesThePlayerOn) {
    Start();
    // Without a game played before, there is no level to skip.
    EXPECT_THROW(Bus().LevelSkipped(nullptr), std::logic_error);
    GameStatePtr ended;
    // The listener hears of the lost game first and of the skip after it, so ended holds the state
    // that the skip reported as won.
    Bus().GameCompletedEvent.Add([&](auto, const GameStatePtr& state) { ended = state; });
    Play("A", false);
    Bus().LevelSkipped(nullptr);
    EXPECT_TRUE(ended->LevelWon);
    EXPECT_EQ(GameData::Gems->Value(), 100 - *GameData::SkipLevelCost);
    EXPECT_EQ(Catalogue().GetNextLevel()->LoadIdentifier, "B");
}

TEST_F(LevelManagerTest, AnOrderThatNamesAnUnknownLevelLeavesAGap) {
    content["gameData"]["levelOrder"] = {"A", "X", "B"};
    content["gameData"]["goldenLevelOrder"] = {"Y", "C"};
    Start();
    EXPECT_EQ(Names(Catalogue().GetAllNormalLevels()), "AB");
    // The unknown X still uses up index 1, so B stays at 2.
    EXPECT_EQ(Catalogue().GetNormalLevel("B")->Index, 2);
    // C's own record says it is not golden; its place in the golden order decides.
    EXPECT_TRUE(Catalogue().GetGoldenLevel("C")->IsGolden);
    // Three stars each for A, B and C. G is in neither order and adds none.
    EXPECT_EQ(Catalogue().TotalNumberOfStarsPossible(), 9);
    EXPECT_TRUE(Logged("Dropped: Y"));
    EXPECT_FALSE(Logged("Dropped: X"));
}

TEST_F(LevelManagerTest, WithNoPositionAHubOfSomeAreaIsEnteredAndReported) {
    Start();
    // Which hub is entered is left open, so the test takes the one it finds and checks that the
    // adapter reports it with the area it belongs to.
    const std::string hub = LevelManager::CurrentHub()->HubIdentifierString;
    EXPECT_EQ(Adapter().GetDOMHub(), hub);
    EXPECT_EQ(Adapter().GetDOMArea(), LevelManager::GetAreaFromHubIdentifier(hub)->AreaIdentifierString);
    EXPECT_EQ(LevelManager::GetHubFromIdentifier("atlantis"), nullptr);
    EXPECT_EQ(CountLogged("invalid hub identifier: atlantis"), 1);
}

TEST_F(LevelManagerTest, LoadingABoardKeepsTheColoursThatItsGoalsName) {
    Json& boards = content["levels"]["levelData"];
    // A names colours 2 and 1 for element 0, and they are kept in that order. B's goal has a
    // colour too, but for element 100, so nothing is kept.
    boards["A"]["questObjective"] = Json::parse(R"({"questType": 0, "objectives": [
        {"element": 0, "basicColor": 2, "amountGoal": 5}, {"element": 0, "basicColor": 1, "amountGoal": 5}]})");
    boards["B"]["questObjective"] = Json::parse(R"({"questType": 0, "objectives": [
        {"element": 100, "basicColor": 2, "amountGoal": 1}]})");
    boards["C"]["jellyString"] = "rubbish";
    Start();
    std::vector<std::vector<int>> kept;
    LevelManager::ShuffleBasicColors->Add([&](const auto& colors) { kept.push_back(colors); });
    for (const char* id : {"A", "B", "C"}) {
        const auto board = LevelManager::LoadLevelData(*Catalogue().GetNormalLevel(id));
        EXPECT_EQ(board, Catalogue().CurrentLevelData);
    }
    // Two entries for three boards: C cannot be read and must fail before any colours are
    // announced.
    EXPECT_THAT(kept, ElementsAre(ElementsAre(2, 1), IsEmpty()));
    EXPECT_EQ(Catalogue().CurrentLevelData, nullptr) << "a faulty level must not leave the one before it current";
}

TEST_F(LevelManagerTest, AChallengePackReplacesOnlyOneOfTheSameHub) {
    Start();
    const auto pack = [](const char* hub) {
        return std::make_shared<ChallengeLevelPack>(ChallengeLevelPack{hub, {}, false});
    };
    const ChallengePackPtr newer = pack("a");
    Catalogue().SetChallengePacks({pack("a"), pack("b")});
    Catalogue().SetHubChallenge(newer);
    // No pack of hub "c" is in the list, so this one is not added and the count stays 2.
    Catalogue().SetHubChallenge(pack("c"));
    EXPECT_EQ(Catalogue().GetHubChallenge("a"), newer);
    EXPECT_EQ(Catalogue().GetChallengePackCount(), 2);
}

} // namespace
} // namespace Tumbo::Testing
