#pragma once

#include "framekeep/scenes/SceneManagerBase.h"
#include "shared/flow/LevelFlow.h"

namespace Tumbo {

/// Greets the player in a hub, and leads on: to the tea table when its lesson is due, to the next level, or to another
/// hub once this one is finished. The hub scene owns it.
class HubSceneManager : public SceneManagerBase, public LevelWindows {
public:
    static constexpr int kLevelsPerHub = 10;

    /// The loaded scene's manager if that is the hub's, or none.
    static Ref<HubSceneManager> Current();

    void InitializeScene() override;
    void EnteredScene() override;

    /// Opens nothing while the tea-table lesson is due or the hub is finished: the entry sequence leads on then.
    void ShowNextLevelWindow() override;
    void ShowLastPlayedLevelWindow() override;
    void SetNextLevel();
    void LoadNewHubAfterHubFinished();

private:
    void OnDisable() override;

    void BeginTeaTableLesson();
    bool TellStory(bool isTeaTutorial);
    void TalkDone();
    Routine StartLevelWithDelay(float delay);

    bool didTalk = false;
};

/// The scene's builder.
void BuildHubScene(Object& scene);
/// The panels of the dialogue, the character overlays, the journey and the challenges.
void RegisterHub();

} // namespace Tumbo
