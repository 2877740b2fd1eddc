// A level of the real game in a window on the desktop, with real input. scripts/check-window plays it with xdotool.
// The game shows the player nothing of this: a coach only writes to the log where the next good swipe lies.

#include "board/TileMap.h"
#include "board_view/TileResources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "framekeep/loading/LoadingController.h"
#include "framekeep/panels/CanvasController.h"
#include "state/GameData.h"
#include "state/LevelManager.h"
#include "support/TestApplication.h"
#include "support/WindowedGame.h"
#include "support/board/Bot.h"
#include "support/board/RandomLevel.h"
#include "support/board/TextGrid.h"
#include "support/board_view/ViewCheck.h"

namespace Tumbo::Testing {
namespace {

constexpr Pos2D kBoardSize{8, 8};
constexpr int kColors = 5;
/// Enough of one colour to take a few moves, few enough that the moves of the level will do.
constexpr int kGoalCount = 25;
constexpr std::uint64_t kSeed = 7;

/// In thousandths of the window's sides, from its top left corner, so that a script need not know the layout.
std::string Place(Pos2D cell) {
    const Vec2 share = TileResources::ConvertTilePosToUIPos(TileMap::TileToWorldPos(cell)) / kScreenSize;
    return fmt::format("{} {}", RoundToInt(share.x * 1000), RoundToInt((1 - share.y) * 1000));
}

/// Takes the game from the map into the level, and then says, once a turn, which swipe the bot would make.
class Coach : public Component {
    void Update() override {
        if (LoadingController::IsChangingScene())
            return;
        if (!entered) {
            if (Scenes::ActiveIndex() == static_cast<int>(SceneName::WorldMapScene))
                EnterLevel();
            return;
        }
        if (Scenes::ActiveIndex() != static_cast<int>(SceneName::GameScene) || !TileMap::HasInstance() ||
            !TileMap::Instance()->HasLevel())
            return;
        if (TileMap::IsGameOver()) {
            if (!std::exchange(told, true))
                Log::Info(TileMap::DidWinGame() ? "Level won" : "Level lost");
            if (CanvasController::Instance()->IsOpen(Panels::Game::GameWinLossOverlay) && !std::exchange(shown, true))
                Log::Info("The end of the level is shown");
            return;
        }
        const int turn = TileMap::Instance()->State().turnsUsed;
        if (turn == advisedTurn || !BoardIsStill() || CanvasController::Instance()->TopActivePanel())
            return;
        // A tap is told as a swipe that goes nowhere; the script taps such a cell twice, as a player fires a special.
        if (const auto move = bot.ChooseMove(*TileMap::Instance())) {
            advisedTurn = turn;
            Log::Info("Move {}: {} to {}", turn, Place(move->from), Place(move->to));
        }
    }

    // So that a failed check can tell a game that was paused by the desktop from one that was stuck.
    void OnApplicationPause(bool paused) override { Log::Info(paused ? "Paused by the desktop" : "Resumed"); }

    void EnterLevel() {
        entered = true;
        GameData::UnknownGameMechanics->SetValue({});
        RandomGenerator random(kSeed);
        const auto level = PlainLevel(random, kBoardSize, kColors);
        SetQuest(*level, QuestObjectiveType::Match_Elements, {{ElementType::Basic, kGoalCount, 0}});
        const HubPtr hub = LevelManager::GetAllHubs().front();
        LevelManager::SetCurrentArea(LevelManager::GetAreaFromHubIdentifier(hub->HubIdentifierString));
        LevelManager::SetCurrentHub(hub);
        LevelManager::SetCurrentLevel(LevelManager::Instance()->GetNormalLevel("Basic_0003"));
        LevelManager::Instance()->CurrentLevelData = level;
        LoadingController::LoadScene(SceneName::GameScene, {}, false, true);
    }

    Bot bot{Bot::Style::Greedy, kSeed};
    bool entered = false, told = false, shown = false;
    int advisedTurn = -1;
};

void Run() {
    const TemporaryFolder folder;
    // The coach leaves the map at once.
    PlayInWindow<Coach>("Tumbo's level", folder.Path(), kSeed, {});
}

} // namespace
} // namespace Tumbo::Testing

int main() {
    return Tumbo::Testing::RunReportingErrors(Tumbo::Testing::Run);
}
