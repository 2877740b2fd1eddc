#pragma once

#include "engine/core/PerRun.h"
#include "engine/io/JsonFwd.h"
#include "framekeep/panels/UI_PanelBase.h"
#include "state/content/ContentFwd.h"

namespace Tumbo {

class Button;
class Label;
inline namespace Framekeep {
class TextLocalizer;
}

/// The menu at the foot of the maps. A scene may lift it and hide its buttons one by one. The canvas owns it.
class UI_BottomBar : public UI_PanelBase {
public:
    static constexpr int DAILY_SPIN_COUNTER_SIZE = 45;
    static constexpr int DAILY_SPIN_NORMAL_SIZE = 55;

    struct BottomBarSetup : PanelSetupBase {
        float liftHeight = 0;
        bool hideDailySpin = false;
        bool hideVouchers = false;
        bool hideMessages = false;
        bool hideJourney = false;
        bool hideTeaTable = false;
        bool hideSettings = false;
    };

    static void BuildTemplate(Object& root);

    void SetupPanel(const SetupPtr& setup) override;
    void OnShowStarted() override;

    void SetNotifications();
    void UpdateLoggedInTextField(bool value);
    void AuthChange(const Json& payload);
    void UpdateDailySpinText();

    void ButtonSpinWheelClicked();
    void ButtonVouchersClicked();
    void ButtonSettingsClicked();
    void ButtonMessagesClicked();
    void ButtonJourneyClicked();
    void ButtonHotGoodsClicked();
    void ButtonTeaTableClicked();

    /// The bar shown last. It is false once that bar's scene has gone.
    static inline PerRun<Ref<UI_BottomBar>> activeBottomBar;

    Ref<Object> notificationMessages, notificationVoucher, notificationJourney, notificationTeaTable;
    Ref<Object> position;
    Ref<Object> voucherButton, messagesButton, journeyButton, teaTableButton, settingsButton;
    Ref<Button> dailySpinButton;
    Ref<TextLocalizer> dailySpinLocalizer;
    Ref<Label> dailySpinText;
    std::string dailySpinLocalizerId;
    Ref<Label> loginView; // may be absent

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine DailySpinTimer();
    void ShowNotifications(const std::vector<FriendPtr>& friends);

    std::shared_ptr<BottomBarSetup> ps;
    HandlerId authChangeAction = HandlerId::None;
    RoutineHandle spinTimer;
};

/// The way back to the previous scene, and a settings button. The canvas owns it.
class UI_BottomBarSimple : public UI_PanelBase {
public:
    struct BottomBarSimplePanelSetup : PanelSetupBase {
        float LiftHeight = 0;
        bool ShowSettings = false;
    };

    static void BuildTemplate(Object& root);

    void SetupPanel(const SetupPtr& setup) override;
    void ButtonSettingsClicked();
    void ButtonBackClicked();

    Ref<Object> Position;
};

} // namespace Tumbo
