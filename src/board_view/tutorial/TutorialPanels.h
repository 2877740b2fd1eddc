#pragma once

#include "board/model/BoardEnums.h"
#include "engine/core/PerRun.h"
#include "framekeep/panels/UI_PanelBase.h"

namespace Tumbo {

/// Points out the power-ups, in the first level that allows them. The canvas owns it.
class UI_TutorialOverlay : public UI_PanelBase {
public:
    static void BuildTemplate(Object& root);

    /// Asks the game scene to open its page on that power-up.
    static inline PerRun<Event<PowerupType>> onPowerupInfoWanted;

    void OnShowStarted() override { closing = false; }
    void InfoButton();
    void CloseClick();
    /// Moves the info button to its end position, and then closes the panel.
    Routine AnimateAndCloseBoosterInfo();
    static Vec2 easeOut(float t, Vec2 start, Vec2 change, float d) { return start - change * (t / d) * (t / d - 2); }

    Ref<Object> InfobuttonObject;
    Ref<Object> InfoButtonEndPosition;
    float MoveTime = 1;

private:
    bool closing = false;
};

/// The reward after the last tutorial level. The canvas owns it.
class UI_TutorialComplete : public UI_PanelBase {
public:
    static void BuildTemplate(Object& root);

    /// Raised once the panel has closed. In the hub scene, the window of the next level follows.
    static inline PerRun<Event<>> onClaimed;

    void OnShowComplete() override;
    void ClaimButtonClicked();
    void CloseButtonClicked() { ClaimButtonClicked(); }
};

} // namespace Tumbo
