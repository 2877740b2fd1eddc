#pragma once

#include "framekeep/loading/LoadingController.h"
#include "framekeep/scenes/SceneHistory.h"

namespace Tumbo::inline Framekeep {

/// Returns to the scene that the player came from. A template binds ButtonBackClicked to its button.
class BackButton : public Component {
public:
    void ButtonBackClicked() {
        if (SceneHistory* history = SceneHistory::Find())
            LoadingController::LoadScene(history->GetPreviousScene(), {}, false, true);
    }
};

} // namespace Tumbo::inline Framekeep
