/*
 * Opens the shop panel with a default setup, whose StartShowBoosters is false.
 */
#include "shared/PanelSetups.h"

#include "framekeep/panels/CanvasController.h"

namespace Tumbo {

void OpenGemShop() {
    CanvasController::OpenPanel(Panels::Menu::Shop, std::make_shared<ShopPanelSetup>(), {}, true);
}

} // namespace Tumbo
