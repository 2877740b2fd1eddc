/*
 * Shows a popup that asks for consent to reminders, then runs the caller's follow-up action once
 * it has hidden. The buttons all end in Close, so the action runs whatever the player answers;
 * only the notify button records consent first.
 */
#include "services/push/UI_NotificaionPushPopup.h"

#include "framekeep/panels/CanvasController.h"
#include "services/push/PushController.h"
#include "theme/Theme.h"

namespace Tumbo {

void UI_NotificaionPushPopup::SetupPanel(const SetupPtr& setup) {
    // A null setup, or one of another type, leaves the action as it was.
    if (const auto own = std::dynamic_pointer_cast<NotificationPushUsPopupSetup>(setup))
        OnCloseFinishedAction = own->OnCloseFinishedAction;
}

void UI_NotificaionPushPopup::OnHideComplete() {
    UI_PanelBase::OnHideComplete();
    // The member is emptied before the call, so a second hide runs nothing, and an action that
    // sets up this popup again does not lose its new follow-up.
    if (const Action action = std::exchange(OnCloseFinishedAction, {}))
        action();
}

void UI_NotificaionPushPopup::OnNotifyMeButtonClicked() {
    PushController::UserDidAgree();
    Close();
}

void UI_NotificaionPushPopup::Close() {
    CanvasController::ReturnToPreviousPanel();
}

void UI_NotificaionPushPopup::BuildTemplate(Object& root) {
    using namespace Theme;
    auto& panel = root.Add<UI_NotificaionPushPopup>();
    const Window window = AddWindow(panel, {.title = "Push_Title",
                                            .onClose = [&panel] { panel.OnCloseButtonClicked(); },
                                            .ribbon = Hue::Blue,
                                            .host = Act::Wave});

    Object& picture = AddSpace(window.body, "Picture", 170);
    AddRays(picture, "Rays", 300);
    Theme::Animate(AddIcon(picture, "Bell", "icons/bell", 150), Bob());
    AddParagraph(window.body, "Body", "Push_Body");
    AddTextButton(window.body, "NotifyMe", "Push_NotifyMe", [&panel] { panel.OnNotifyMeButtonClicked(); });
    AddTextButton(window.body, "Later", "Push_Later", [&panel] { panel.OnRemindMeLaterButtonClicked(); },
                  {Hue::Blue, {330, 84}});
}

} // namespace Tumbo
