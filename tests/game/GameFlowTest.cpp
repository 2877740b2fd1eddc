/*
 * Checks what surrounds a level: the way back through the scenes, the record of a game, the
 * announcement of new mechanics and the goal box. The game's events are raised on the bus by hand,
 * so no board has to be played; the collector listens to them and builds its record from their
 * order. The other tests prepare the level data and read what the game makes of it.
 */
#include "board_view/BoardView.h"
#include "engine/ui/Label.h"
#include "game/GameScene.h"
#include "game/flow/GameInteractionCollector.h"
#include "game/flow/GameSceneManager.h"
#include "game/goals/GoalUI.h"
#include "shared/flow/GameManager.h"
#include "state/StateFixture.h"
#include "support/board/TextGrid.h"

namespace Tumbo::Testing {
namespace {

class GameFlow : public StateFixture {
protected:
    void SetUp() override {
        Start();
        RegisterBoardView();
        RegisterGameScene();
    }

    static void EndLevel(bool won) {
        const auto end = std::make_shared<GameStateEvent>();
        end->LevelWon = won;
        Bus().GameCompleted(nullptr, end);
    }

    /// The amounts of a goal box, each with a tick if it has its mark.
    static std::vector<std::string> Goals(const std::shared_ptr<LevelData>& level, bool startLevel) {
        const auto box = AddGoalBox(Object::Create("Window"), "Goal");
        // The box is first set up in the opposite mode, so that anything left over from it would
        // show in the result.
        box->Initialize(level, !startLevel);
        box->Initialize(level, startLevel);
        std::vector<std::string> shown;
        for (const Object* goal : box->graphics->Children())
            if (goal->IsActiveSelf())
                shown.push_back(goal->GetInChildren<Label>()->Text() + (goal->FindDescendant("Done") ? " done" : ""));
        return shown;
    }
};

TEST_F(GameFlow, GoingBackRetracesTheScenesSinceTheWorldMap) {
    GameManager& game = *GameManager::Instance();
    for (const SceneName left :
         {SceneName::TeaTable, SceneName::WorldMapScene, SceneName::AreaScene, SceneName::HubScene})
        game.OpenScene(left);

    // Each call takes a scene off the trail, the newest first, so these three calls depend on
    // their order. TeaTable was opened before the world map and is no longer part of the way back.
    EXPECT_EQ(game.GetPreviousScene(), SceneName::HubScene);
    EXPECT_EQ(game.GetPreviousScene(), SceneName::AreaScene);
    EXPECT_EQ(game.GetPreviousScene(), SceneName::WorldMapScene);
}

TEST_F(GameFlow, TheCollectorRecordsALevelThatIsLostResumedAndWon) {
    GameInteractionCollector& collector = *GameInteractionCollector::Instance();
    collector.Initialize();
    // Initialising twice must not subscribe twice, or each event below would be recorded double.
    collector.Initialize();
    // No level has started yet, so neither the resuming nor the end may leave a record.
    collector.ResumePlay();
    EndLevel(false);
    EXPECT_EQ(collector.GetLastMoveData().Moves, nullptr);
    EXPECT_EQ(collector.GetLastMoveData().EndTimeTick, 0);

    GameData::ToggleBooster(BoosterType::corgi);
    const auto start = std::make_shared<GameStateEvent>();
    start->LoadIdentifier = "A";
    start->GameSeed = 77;
    Bus().GameStarted(nullptr, start);
    Bus().UseBooster(BoosterType::corgi);
    // Emptying the selection during the game must not empty the list of boosters in the record.
    GameData::SetActivatedBoosters({});
    EndLevel(false);
    collector.ResumePlay();
    Bus().TilesSwapped(0, 0, 0, 1);
    // The clock has to move, or the end of the record could not be later than its start.
    AdvanceClock(30);
    EndLevel(true);

    const Backend::MovesData record = collector.GetLastMoveData();
    std::vector<InteractionType> types;
    std::ranges::transform(*record.Moves, std::back_inserter(types), &Interaction::Type);
    using enum InteractionType;
    ASSERT_THAT(types, ElementsAre(UseBooster, GameOver, ResumeLevel, BasicMove, GameOver));
    EXPECT_FALSE(record.Moves->at(1).Won);
    EXPECT_TRUE(record.Moves->back().Won);
    EXPECT_EQ(record.RandomSeed, 77);
    EXPECT_THAT(*record.Boosters, ElementsAre(BoosterType::corgi));
    // The end time is that of the win; the earlier loss must not keep its own time there once the
    // level was resumed.
    EXPECT_EQ(record.EndTimeTick, record.Moves->back().DateTimeTick);
    EXPECT_GT(record.EndTimeTick, record.StartTimeTick);
}

TEST_F(GameFlow, NewMechanicsAreFoundColumnByColumnAndOnlyOnce) {
    const auto level = Catalogue().CurrentLevelData = MakeLevel("AaA #1b");
    level->jellyMap = ParseJelly("010 000");
    // One entry of gravity is not reported as a mechanic; with the second one below it is.
    level->gravityChange.resize(1);

    using enum MechanicType;
    EXPECT_THAT(GameSceneManager::GetUnknownGameMechanicsForLevel(), ElementsAre(Blocker_Lock, Blocker_Simple, Jelly));
    // The first call has marked its finds as known, so the same level has nothing new to report.
    EXPECT_THAT(GameSceneManager::GetUnknownGameMechanicsForLevel(), IsEmpty());
    level->gravityChange.resize(2);
    EXPECT_THAT(GameSceneManager::GetUnknownGameMechanicsForLevel(), ElementsAre(Gravity));
}

TEST_F(GameFlow, TheGoalBoxShowsWhatToReachAndThenWhatWasReached) {
    const auto level = MakeLevel("abc bca");
    SetQuest(*level, QuestObjectiveType::Match_Elements, {{ElementType::Basic, 10, 0}, {ElementType::Basic, 8, 1}});
    level->questObjective->objectives[0].amountCollected = 3;
    level->questObjective->objectives[1].amountCollected = 8;
    // At the start the targets are shown alone, even though some of the elements already count as
    // collected.
    EXPECT_THAT(Goals(level, true), ElementsAre("10", "8"));
    EXPECT_THAT(Goals(level, false), ElementsAre("3/10", "8/8 done"));

    SetQuest(*level, QuestObjectiveType::Remove_Jelly);
    level->jellyMap = ParseJelly("111 220");
    // This keeps the jelly the level starts with, 1+1+1+2+2 = 7. The map is then replaced by one
    // with 2 left, and the box can still tell that 5 of 7 are gone.
    level->JellyToString();
    EXPECT_THAT(Goals(level, true), ElementsAre("7"));
    level->jellyMap = ParseJelly("100 010");
    EXPECT_THAT(Goals(level, false), ElementsAre("5/7"));
}

} // namespace
} // namespace Tumbo::Testing
