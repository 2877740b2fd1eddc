/*
 * Hides the top bar and has the handler fetch its ad when the panel starts to show; hiding drops
 * the ad, but only the close click brings the bar back.
 */
#include "meta/wheel/UI_SpinTheWheel.h"

#include "framekeep/panels/CanvasController.h"
#include "meta/bars/UI_TopBar.h"
#include "meta/wheel/SpinPanelHandler.h"
#include "services/ads/AdHandlers.h"

namespace Tumbo {

void UI_SpinTheWheel::OnShowStarted() {
    if (const auto topBar = CanvasController::GetPanel<UI_TopBar>())
        topBar->SetTopbarActive(false);
    spinPanelHandler->Show();
}

void UI_SpinTheWheel::OnHideStarted() {
    spinPanelHandler->Hide();
}

void UI_SpinTheWheel::ButtonCloseClick() {
    if (const auto topBar = CanvasController::GetPanel<UI_TopBar>())
        topBar->SetTopbarActive(true);
    CanvasController::ReturnToPreviousPanel();
}

} // namespace Tumbo
