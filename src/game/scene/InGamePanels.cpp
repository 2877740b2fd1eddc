/*
 * Drives the panels that belong to a running level. The overlays listen to the event bus while
 * enabled and play their reaction when two special elements are combined; the in-game panel also
 * shows the pages of new mechanics once it is fully shown. The quit and power-up windows only pass
 * their clicks on to the backend, the level flow or the canvas.
 */
#include "game/scene/InGamePanels.h"

#include "board_view/help/UI_MechanicInfo.h"
#include "engine/animation/Animator.h"
#include "framekeep/panels/CanvasController.h"
#include "shared/flow/LevelFlow.h"
#include "shops/UI_PowerupShopItem.h"
#include "state/BackendAdapter.h"

namespace Tumbo {
namespace {

constexpr float kSecondsBeforeMechanicPages = 0.5F;

} // namespace

void UI_HyperReactionOverlay::OnEnable() {
    GameEventManager::Instance()->IngameInteractionEvent.Add(this, &UI_HyperReactionOverlay::PlayAnimation);
}

void UI_HyperReactionOverlay::OnDisable() {
    // The manager may be gone before the panel is, and then there is nothing to unsubscribe from.
    if (GameEventManager::HasInstance())
        GameEventManager::Instance()->IngameInteractionEvent.RemoveAll(this);
}

void UI_HyperReactionOverlay::PlayAnimation(GameEventManager::Sender /*sender*/,
                                            const GameEventManager::InteractionEvent& e) {
    // The event also reports interactions that are no combination; those carry None and are passed
    // over.
    if (e.Interact.HyperAdvanced != HyperAdvanced::None)
        anim->Play(kReactionState);
}

void UI_InGame::OnShowComplete() {
    // Without a fitting setup the list is empty, but the routine still runs and so still clears
    // its flag.
    StartRoutine(ShowNewElementWindows(ps ? ps->NewElementTypes : std::vector<MechanicType>()));
}

Routine UI_InGame::ShowNewElementWindows(std::vector<MechanicType> types) {
    // The flag is raised before the pause, so that the wait counts as part of the showing. The
    // pages then come one at a time, as the routine yields to each before it makes the next.
    ShowMechanic::WaitComplete = true;
    co_yield Seconds{kSecondsBeforeMechanicPages};
    for (const MechanicType type : types) {
        ShowMechanic page(type);
        co_yield page;
    }
    ShowMechanic::WaitComplete = false;
}

void UI_IngameQuitConfirm::ClickedYes() {
    // The backend hears of the quit before the level is left.
    BackendAdapter::Instance()->LevelQuit();
    LevelFlow::ReturnToHub(LevelFlow::ShowLastPlayedLevelWindow);
}

void UI_IngameQuitConfirm::ClickedNo() {
    CanvasController::ReturnToPreviousPanel();
}

void UI_PowerupInfo::Open(PowerupType type) {
    CanvasController::OpenPanel(Panels::Game::PowerupInfo, std::make_shared<PowerupInfopPanelSetup>(type), {}, true);
}

void UI_PowerupInfo::OpenOffers(PowerupType type) {
    CanvasController::OpenPanel(Panels::Game::PowerupShopItem,
                                std::make_shared<UI_PowerupShopItem::PowerupShopItemPanelSetup>(type), {}, true);
}

void UI_PowerupInfo::ClickedClose() {
    CanvasController::ReturnToPreviousPanel();
}

} // namespace Tumbo
