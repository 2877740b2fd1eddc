#pragma once

#include "framekeep/panels/CanvasController.h"

namespace Tumbo {

/// The two characters celebrate over whatever is on the screen, until a tap. The canvas owns it.
class Animation_CharacterHub : public UI_PanelBase {
public:
    void Close() { CanvasController::ReturnToPreviousPanel(); }
};

/// Mr Tumbo dances over whatever is on the screen, until a tap or for five seconds. The canvas owns it.
class Animation_CharacterMenu : public UI_PanelBase {
public:
    void OnShowComplete() override { timeout = StartRoutine(Timeout()); }
    void Close();

private:
    Routine Timeout();

    RoutineHandle timeout;
};

void BuildHubCharacterAnimation(Object& root);
void BuildMenuCharacterAnimation(Object& root);

} // namespace Tumbo
