#pragma once

#include "framekeep/scenes/SceneManagerBase.h"

namespace Tumbo {

/// Opens the tea table's bar and starts its music. The scene owns it; the table and the drawer start by themselves.
class TeaTableSceneManager : public SceneManagerBase {
public:
    void InitializeScene() override;
    void EnteredScene() override {}
};

/// Registers the bar, and gives the game data its loader of reward pictures.
void RegisterTeaTable();
void BuildTeaTableScene(Object& scene);

} // namespace Tumbo
