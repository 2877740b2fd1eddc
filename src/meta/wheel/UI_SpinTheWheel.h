#pragma once

#include "framekeep/panels/UI_PanelBase.h"

namespace Tumbo {

class SpinPanelHandler;

/// The window around the wheel of fortune, which hides the top bar while it is open. The canvas owns it; the wheel
/// itself is its SpinPanelHandler.
class UI_SpinTheWheel : public UI_PanelBase {
public:
    struct PanelSetup : PanelSetupBase {
        explicit PanelSetup(bool inGame = false) : isInGame(inGame) {}
        bool isInGame;
    };

    void OnShowStarted() override;
    void OnHideStarted() override;
    void ButtonCloseClick();

    Ref<SpinPanelHandler> spinPanelHandler;
};

void BuildSpinTheWheel(Object& root);

} // namespace Tumbo
