#pragma once

#include "framekeep/panels/CanvasController.h"
#include "shared/PanelSetups.h"

namespace Tumbo {

/// Opens the level start window over whichever window is open, to return to that. With no level, nothing opens.
inline void OfferLevel(LevelPtr level) {
    if (level)
        CanvasController::OpenPanel(Panels::Menu::LevelStart, std::make_shared<LevelStartPanelSetup>(std::move(level)),
                                    {}, true);
}

} // namespace Tumbo
