#pragma once

#include "framekeep/loading/LoadingController.h"
#include "framekeep/scenes/SceneHistory.h"
#include "framekeep/scenes/SceneManagerBase.h"
#include "framekeep/utilities/NotImplemented.h"

namespace Tumbo::inline Framekeep {

/// The base of the manager that lasts for the run, hears from the loading controller when a scene has been loaded and
/// entered, and passes that on to the scene's own manager.
template <class T>
class GameManagerBase : public SingletonCreate<T>, public SceneHistory {
public:
    /// An override calls this first.
    virtual void Initialize() {
        LoadingController::AddOnLoadedSceneCallback(this, &GameManagerBase::OnLoadedLevel);
        LoadingController::AddPeristentOnEnteredSceneCallback(this, &GameManagerBase::OnEnteredLevel);
    }

    virtual void OnLoadedLevel(SceneName /*scene*/) { throw NotImplemented("OnLoadedLevel"); }
    virtual void OnEnteredLevel(SceneName /*scene*/) { throw NotImplemented("OnEnteredLevel"); }

protected:
    virtual void LoadSceneDefault(SceneName scene) { Tell(&SceneManagerBase::OnLoadedScene, scene); }
    virtual void EnterSceneDefault(SceneName scene) { Tell(&SceneManagerBase::OnEnteredScene, scene); }

private:
    static void Tell(void (SceneManagerBase::*notice)(SceneName), SceneName scene) {
        if (const auto manager = SceneManagerBase::Instance())
            ((*manager).*notice)(scene);
        else
            Log::Error("Could not find a SceneManager for scene: {}", EnumName(scene));
    }
};

} // namespace Tumbo::inline Framekeep
