#pragma once

#include "framekeep/scenes/GameManagerBase.h"
#include "state/GameEventManager.h"

#include <vector>

namespace Tumbo {

/// Carries the game from scene to scene, and lasts for the run. It remembers the scenes for the back buttons, passes
/// the loading controller's signals to each scene's own manager, and opens what follows the end of a level.
class GameManager : public GameManagerBase<GameManager> {
public:
    void Initialize() override;
    void OnLoadedLevel(SceneName scene) override { LoadSceneDefault(scene); }
    void OnEnteredLevel(SceneName scene) override { EnterSceneDefault(scene); }

    /// The world map starts the trail afresh.
    void OpenScene(SceneName sceneName) override;
    /// The world map when the trail is empty.
    SceneName GetPreviousScene() override;

    /// The scenes left since the last visit to the world map, the latest at the end.
    std::vector<SceneName> SceneStack;

private:
    void OnEnable() override;
    void OnDisable() override;

    void GameCompleted(GameEventManager::Sender sender, const GameStatePtr& e);
    void ChallengeLevelComplete(GameEventManager::Sender sender, const GameStatePtr& e);
};

} // namespace Tumbo
