#pragma once

#include "framekeep/panels/UI_PanelBase.h"
#include "state/GameEventManager.h"

namespace Tumbo {

/// The overlay that announces a level's win or loss. The canvas owns it.
class UI_GameWinLoss : public UI_PanelBase {
public:
    struct PanelSetup : PanelSetupBase {
        explicit PanelSetup(GameStatePtr gameState) : gameState(std::move(gameState)) {}

        GameStatePtr gameState;
    };
};

} // namespace Tumbo
