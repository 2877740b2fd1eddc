#pragma once

#include "framekeep/panels/UI_PanelBase.h"

namespace Tumbo {

/// Asks whether the game may send reminders. The world map decides when.
class UI_NotificaionPushPopup : public UI_PanelBase {
public:
    struct NotificationPushUsPopupSetup : PanelSetupBase {
        Action OnCloseFinishedAction;
    };

    static void BuildTemplate(Object& root);

    void SetupPanel(const SetupPtr& setup) override;
    void OnHideComplete() override;

    void OnNotifyMeButtonClicked();
    void OnRemindMeLaterButtonClicked() { Close(); }
    void OnCloseButtonClicked() { Close(); }
    void Close();

    /// Runs once, when the popup has hidden.
    Action OnCloseFinishedAction;
};

} // namespace Tumbo
