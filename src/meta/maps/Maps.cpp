/*
 * Ties the panels of the maps, bars and hubs to the functions that build their templates and to
 * the scenes that use them, and gives the world map's and the area map's scene its manager. The
 * top bar is entered for all scenes, the others for the scenes listed beside them. Each of the two
 * scene builders adds one manager to the scene object it is handed.
 */
#include "meta/maps/Maps.h"

#include "framekeep/panels/RegisterPanel.h"
#include "framekeep/scenes/SceneResources.h"
#include "meta/bars/UI_BottomBar.h"
#include "meta/bars/UI_TopBar.h"
#include "meta/hub/UI_HubMap.h"
#include "meta/maps/AreaSceneManager.h"
#include "meta/maps/MapPanels.h"
#include "meta/maps/UI_InfoPoint.h"
#include "meta/maps/WorldmapSceneManager.h"
#include "meta/scenery/SceneryLayout.h"

namespace Tumbo {

void RegisterMaps() {
    using enum SceneName;
    namespace Menu = Panels::Menu;
    RegisterPanelForAllScenes(Menu::TopBar, UI_TopBar::BuildTemplate);
    RegisterPanel(Menu::BottomBar, UI_BottomBar::BuildTemplate, {WorldMapScene, AreaScene, HubScene});
    // Areas and hubs are entered for both bottom bars, the world map for the first one alone.
    RegisterPanel(Menu::BottomBarSimple, UI_BottomBarSimple::BuildTemplate, {AreaScene, HubScene});
    RegisterPanel(Menu::Worldmap, UI_Worldmap::BuildTemplate, {WorldMapScene});
    // The whole city, at the screen's height: on one thread it takes longer to draw than the game's splash is shown.
    SceneResources::ListFor(WorldMapScene).slowPictures.push_back("map/world");
    RegisterPanel(Menu::Area, UI_AreaMap::BuildTemplate, {AreaScene});
    RegisterPanel(Menu::InfoPoint, UI_InfoPoint::BuildTemplate, {AreaScene});
    RegisterPanel(Menu::Hub, UI_HubMap::BuildTemplate, {HubScene});
    RegisterPanel(Menu::HubBackground, UI_HubMapBackground::BuildTemplate, {HubScene});
    RegisterPanel(Menu::HubRewardItem, UI_HubMapRewardButton::BuildTemplate, {HubScene});
    RegisterAreaScenery();
}

// The manager's type and the scene name belong together and must be changed as a pair.
void BuildWorldMapScene(Object& scene) {
    AddSceneManager<WorldmapSceneManager>(scene, SceneName::WorldMapScene);
}

void BuildAreaScene(Object& scene) {
    AddSceneManager<AreaSceneManager>(scene, SceneName::AreaScene);
}

} // namespace Tumbo
