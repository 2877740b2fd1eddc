#pragma once

#include "framekeep/scenes/SceneManagerBase.h"

namespace Tumbo {

/// Opens the current area's map with the bars, plays its sounds, and has the guard welcome the player once in a run.
/// Each visit's scene owns one.
class AreaSceneManager : public SceneManagerBase {
public:
    void InitializeScene() override;
    void EnteredScene() override;

protected:
    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace Tumbo
