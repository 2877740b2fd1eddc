/*
 * Opens the current area's map and the bars around it, then starts the area's sounds and the
 * guard's story once the scene is entered. Both stages read the area from LevelManager, so it has
 * to be chosen before this scene is loaded.
 */
#include "meta/maps/AreaSceneManager.h"

#include "framekeep/audio/SoundManager.h"
#include "framekeep/panels/CanvasController.h"
#include "framekeep/text/TextLocalizer.h"
#include "meta/maps/GuardStory.h"
#include "meta/maps/MapPanels.h"
#include "state/LevelManager.h"
#include "state/content/Area.h"

namespace Tumbo {
namespace {

void StopSounds() {
    SoundManager::StopAmbience();
    SoundManager::StopMusic();
}

} // namespace

void AreaSceneManager::InitializeScene() {
    namespace Menu = Panels::Menu;
    CanvasController::ForceOpenPanel(
        Menu::Area, std::make_shared<UI_AreaMap::AreaPanelSetup>(LevelManager::CurrentArea()), {}, true);
    for (const auto& bar : {Menu::BottomBarSimple, Menu::BottomBar, Menu::TopBar})
        CanvasController::OpenPanel(bar, {}, true);
    CanvasController::ForceOpenPanel(Menu::CharacterGuard, {}, true);
}

void AreaSceneManager::EnteredScene() {
    LevelManager::LeaveHub();
    const AreaPtr area = LevelManager::CurrentArea();
    const std::string& name = area->BackgroundResourceFileName;
    // The area's background name also names its sounds: "Harbour" would play the ambience
    // "Harbour", which is loaded first, and the music "HarbourMusic".
    SoundManager::LoadAmbienceResource(name);
    SoundManager::PlayAmbience(name);
    SoundManager::PlayMusic(name + "Music");
    TellGuardStoryOnce(area->AreaIdentifierString, TextLocalizer::GetAreaStory);
}

void AreaSceneManager::OnDisable() {
    StopSounds();
}

void AreaSceneManager::OnDestroy() {
    // Stops the sounds before the base class takes the scene down, repeating what OnDisable does.
    StopSounds();
    SceneManagerBase::OnDestroy();
}

} // namespace Tumbo
