#pragma once

#include "engine/core/Object.h"
#include "framekeep/scenes/SceneName.h"

namespace Tumbo::inline Framekeep {

/// The trail of scenes to go back through. The game manager keeps it; this is how the framework reaches it.
class SceneHistory {
public:
    /// Null until the game manager exists.
    static SceneHistory* Find() { return Object::FindFirst<SceneHistory>(); }

    /// The player is leaving this scene, other than by going back.
    virtual void OpenScene(SceneName sceneName) = 0;
    /// Takes the last scene off the trail.
    virtual SceneName GetPreviousScene() = 0;

protected:
    ~SceneHistory() = default;
};

} // namespace Tumbo::inline Framekeep
