#pragma once

#include "framekeep/panels/UI_PanelBase.h"

namespace Tumbo {

/// The settings window, through which a level is also quit. The canvas owns it.
class UI_Settings : public UI_PanelBase {
public:
    struct PanelSetup : PanelSetupBase {
        explicit PanelSetup(bool inGameSettings) : isInGame(inGameSettings) {}

        bool isInGame;
    };
};

} // namespace Tumbo
