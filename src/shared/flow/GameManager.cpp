/*
 * Keeps the trail of scenes for the back buttons and reacts to the end of a level. While enabled
 * it listens on the event bus: a completed game opens the win or loss overlay over the level, and
 * a completed challenge leads to the world map and the fitting challenge panel there.
 */
#include "shared/flow/GameManager.h"

#include "framekeep/panels/CanvasController.h"
#include "shared/PanelSetups.h"
#include "state/LevelManager.h"

namespace Tumbo {

void GameManager::Initialize() {
    GameManagerBase::Initialize();
    SceneStack.clear();
}

void GameManager::OpenScene(SceneName sceneName) {
    if (sceneName == SceneName::WorldMapScene)
        SceneStack.clear();
    else
        SceneStack.push_back(sceneName);
}

// Takes the scene off the trail, so each call steps further back: with two scenes left, three
// calls give the later one, the earlier one and the world map.
SceneName GameManager::GetPreviousScene() {
    if (SceneStack.empty())
        return SceneName::WorldMapScene;
    const SceneName previous = SceneStack.back();
    SceneStack.pop_back();
    return previous;
}

void GameManager::OnEnable() {
    GameEventManager::Instance()->GameCompletedEvent.Add(this, &GameManager::GameCompleted);
    GameEventManager::Instance()->ChallengeCompletedEvent.Add(this, &GameManager::ChallengeLevelComplete);
}

void GameManager::OnDisable() {
    // The bus may already be gone at shutdown, and then there is nothing to unsubscribe from.
    if (!GameEventManager::HasInstance())
        return;
    GameEventManager::Instance()->GameCompletedEvent.RemoveAll(this);
    GameEventManager::Instance()->ChallengeCompletedEvent.RemoveAll(this);
}

void GameManager::GameCompleted(GameEventManager::Sender /*sender*/, const GameStatePtr& e) {
    CanvasController::OpenPanel(Panels::Game::GameWinLossOverlay, std::make_shared<GameWinLossPanelSetup>(e), {}, true);
}

void GameManager::ChallengeLevelComplete(GameEventManager::Sender /*sender*/, const GameStatePtr& e) {
    // The cast is unchecked, so CurrentChallengePack may hold nothing but this type of setup or
    // null.
    const auto progress = std::static_pointer_cast<ChallengeStartPanelSetup>(*LevelManager::CurrentChallengePack);
    if (!e->LevelWon || !progress) {
        LoadingController::LoadScene(SceneName::WorldMapScene, [](SceneName) {
            CanvasController::OpenPanel(Panels::Menu::Challenges, Action{}, true);
        });
        return;
    }
    const std::vector<LevelPtr>& levels = progress->Pack->Levels;
    // The pack is complete once its last level is the one just won. The test for an empty list
    // guards `back`.
    if (!levels.empty() && levels.back()->Index == LevelManager::CurrentLevel()->Index)
        progress->Pack->Complete = true;
    ++progress->LevelNumber;
    LoadingController::LoadScene(SceneName::WorldMapScene, [progress](SceneName) {
        CanvasController::OpenPanel(Panels::Menu::StartChallenge, progress, {}, true);
    });
}

} // namespace Tumbo
