/*
 * Enters the alerts and the windows around a level, pairing each panel's id with the function that
 * builds it. The start and settings windows go to all scenes, three others to the game scene
 * alone, and the last two to the game scene and the hub.
 */
#include "game/LevelPanels.h"

#include "framekeep/panels/RegisterPanel.h"
#include "game/level_end/LostLevelPanels.h"
#include "game/level_end/UI_GameWinLoss.h"
#include "game/level_end/UI_LevelComplete.h"
#include "game/level_end/UI_NotLoggedIn.h"
#include "game/level_start/UI_LevelStart.h"
#include "game/settings/UI_Settings.h"
#include "shared/alerts/Alerts.h"

namespace Tumbo {

void RegisterLevelPanels() {
    RegisterAlerts();
    RegisterPanelForAllScenes(Panels::Menu::LevelStart, BuildLevelStart);
    RegisterPanelForAllScenes(Panels::Menu::Settings, BuildSettings);

    // These belong to a level in play, so the game scene is the only one listed.
    RegisterPanel(Panels::Game::GameWinLossOverlay, BuildGameWinLoss, {SceneName::GameScene});
    RegisterPanel(Panels::Menu::OutOfMoves, BuildOutOfMoves, {SceneName::GameScene});
    RegisterPanel(Panels::Menu::LevelSkip, BuildLevelSkip, {SceneName::GameScene});
    // A reward that is collected in the hub leads to these too.
    RegisterPanel(Panels::Menu::LevelComplete, BuildLevelComplete, {SceneName::GameScene, SceneName::HubScene});
    RegisterPanel(Panels::Menu::NotLoggedIn, BuildNotLoggedIn, {SceneName::GameScene, SceneName::HubScene});
}

} // namespace Tumbo
