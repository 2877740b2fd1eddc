/*
 * Opens a level's tutorial panel when that level starts, then strikes it from the saved map so
 * that it opens once only.
 */
#include "board_view/tutorial/TutorialManager.h"

#include "framekeep/panels/CanvasController.h"
#include "state/GameData.h"

namespace Tumbo {

Ref<TutorialManager> TutorialManager::Instance() {
    static PerRun<TutorialManager> instance;
    return *instance;
}

void TutorialManager::Initialize() {
    if (!std::exchange(subscribed, true))
        GameEventManager::Instance()->GameStartedEvent.Add(this, &TutorialManager::OnGameStarted);
}

void TutorialManager::OnGameStarted(GameEventManager::Sender /*sender*/, const GameStatePtr& e) {
    auto panels = GameData::TutorialPanels->Value();
    const auto entry = panels.find(e->LoadIdentifier);
    if (entry == panels.end())
        return;
    CanvasController::OpenPanel(entry->second, Action(), true);
    // The map here is a local copy, so the erased entry stays gone only because SetValue writes
    // the whole map back.
    panels.erase(entry);
    GameData::TutorialPanels->SetValue(panels);
}

} // namespace Tumbo
