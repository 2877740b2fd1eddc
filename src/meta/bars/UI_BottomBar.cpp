/*
 * Runs the full menu at the foot of the maps and the simple bar with its way back. A setup decides
 * the height and, for the full bar, which buttons show. While enabled, the full bar follows the
 * friends list and the language, and a routine refreshes the spin label every second. Clicks open
 * panels, the voucher web page or another scene.
 */
#include "meta/bars/UI_BottomBar.h"

#include "backend/JsonTree.h"
#include "backend/Notifications.h"
#include "backend/TimeStampUtils.h"
#include "engine/io/Http.h"
#include "engine/ui/Control.h"
#include "framekeep/panels/CanvasController.h"
#include "framekeep/text/TextLocalizer.h"
#include "services/web/SiteLinks.h"
#include "shared/PanelSetups.h"
#include "shared/flow/GameManager.h"
#include "state/BackendAdapter.h"
#include "state/GameData.h"
#include "state/content/Friend.h"

namespace Tumbo {
namespace {

constexpr std::chrono::hours kFreeSpinInterval{24};

void Open(const Panels::PanelData& panel, UI_PanelBase::SetupPtr setup = nullptr) {
    CanvasController::OpenPanel(panel, std::move(setup), {}, true);
}

void OpenSettings() {
    Open(Panels::Menu::Settings, std::make_shared<SettingsPanelSetup>(false));
}

const Json* PlayerMember(std::string_view name) {
    return FindMember(BackendAdapter::Instance()->Player(), name);
}

} // namespace

// Registered from creation to destruction, not just while enabled, so the account line follows a
// login that happens while the bar is disabled. The id is kept because unregistering needs it.
void UI_BottomBar::OnCreate() {
    authChangeAction = BackendAdapter::Instance()->RegisterBackendCallback(Backend::Notification::kAuthChanged, this,
                                                                           &UI_BottomBar::AuthChange);
}

void UI_BottomBar::OnDestroy() {
    if (BackendAdapter::HasInstance())
        BackendAdapter::Instance()->UnregisterBackendCallback(Backend::Notification::kAuthChanged, authChangeAction);
}

void UI_BottomBar::OnEnable() {
    if (dailySpinLocalizerId.empty())
        Log::Warning(
            "Please set the Daily Spin Localizer Id on {}, otherwise the daily spin text won't show up correctly!",
            GetObject().name);
    GameData::Friends->OnModified.Add(this, [this](const auto& friends, const auto&) { ShowNotifications(friends); });
    // Language changes are not heard while the bar is disabled, so the text is brought up to date
    // here.
    UpdateLoggedInTextField(BackendAdapter::IsAuthenticated());
    Localizer::OnLanguageChanged->Add(this, [this] { UpdateLoggedInTextField(BackendAdapter::IsAuthenticated()); });
    spinTimer = StartRoutine(DailySpinTimer());
}

void UI_BottomBar::OnDisable() {
    GameData::Friends->OnModified.RemoveAll(this);
    Localizer::OnLanguageChanged->RemoveAll(this);
    spinTimer.Stop();
}

void UI_BottomBar::SetupPanel(const SetupPtr& setup) {
    // A null setup, or one of another type, casts to null and leaves height and buttons as they
    // were.
    ps = std::dynamic_pointer_cast<BottomBarSetup>(setup);
    if (!ps)
        return;
    position->SetLocalPosition({0, ps->liftHeight});
    // Each button is set either way, so a later setup brings back what an earlier one hid.
    dailySpinButton->GetObject().SetActive(!ps->hideDailySpin);
    voucherButton->SetActive(!ps->hideVouchers);
    messagesButton->SetActive(!ps->hideMessages);
    journeyButton->SetActive(!ps->hideJourney);
    teaTableButton->SetActive(!ps->hideTeaTable);
    settingsButton->SetActive(!ps->hideSettings);
}

void UI_BottomBar::OnShowStarted() {
    *activeBottomBar = this;
    SetNotifications();
}

void UI_BottomBar::SetNotifications() {
    // The handler on the friends list reports changes only, so the markers are worked out once
    // from the present value when the bar shows.
    ShowNotifications(GameData::Friends->Value());
}

// Turns the voucher, journey and tea table markers off on each call. The messages marker lights
// when at least one friend has an unread message. No friends, or friends without messages, leave
// it off, since all_of is true for an empty list.
void UI_BottomBar::ShowNotifications(const std::vector<FriendPtr>& friends) {
    for (const auto& marker : {notificationVoucher, notificationJourney, notificationTeaTable})
        marker->SetActive(false);
    notificationMessages->SetActive(std::ranges::any_of(friends, [](const FriendPtr& sender) {
        return !std::ranges::all_of(sender->Messages, &FriendMessage::IsRead);
    }));
}

void UI_BottomBar::UpdateLoggedInTextField(bool value) {
    if (!loginView)
        return;
    // A missing id does not count as logged out: the text is then filled with an empty id.
    const Json* id = PlayerMember("playerID");
    loginView->SetText(
        value ? Localizer::GetString("BottomBar_PlayerId", TextType::Table, {id ? Backend::AsText(*id) : ""})
              : Localizer::GetString("BottomBar_NotLoggedIn"));
}

void UI_BottomBar::AuthChange(const Json& payload) {
    UpdateLoggedInTextField(Backend::BoolAt(payload, "logged_in"));
}

// Has no end of its own; OnDisable stops it through spinTimer. It updates before it waits, so the
// label does not lag by a second.
Routine UI_BottomBar::DailySpinTimer() {
    for (;;) {
        UpdateDailySpinText();
        co_yield Seconds{1};
    }
}

void UI_BottomBar::UpdateDailySpinText() {
    using Backend::TimeStampUtils;
    using std::chrono::seconds;
    // With a last spin at 1000 the next is due at 87400: at 87000 the label counts down from 400
    // seconds, and from 87400 on it shows the caption. A missing lastSpin counts as 0, so the spin
    // is due as soon as the clock has passed 86400.
    const Json* last = PlayerMember("lastSpin");
    const seconds remaining =
        seconds(last ? Backend::AsInt(*last) : 0) + kFreeSpinInterval - seconds(TimeStampUtils::CurrentTimeTS());
    if (remaining.count() <= 0) {
        // Both branches set the size, because one label switches between the caption and the
        // countdown.
        dailySpinText->style.size = DAILY_SPIN_NORMAL_SIZE;
        dailySpinLocalizer->SetText("DailySpin", TextType::Table, {});
    } else {
        dailySpinText->style.size = DAILY_SPIN_COUNTER_SIZE;
        dailySpinLocalizer->SetText(TimeStampUtils::GetTimeSpanStringHoursMinutesSeconds(remaining), {});
    }
}

void UI_BottomBar::ButtonSpinWheelClicked() {
    Open(Panels::Reward::SpinTheWheel);
}

void UI_BottomBar::ButtonVouchersClicked() {
    // The shop is a web page, so without a network the offline alert opens instead.
    if (Network::IsReachable())
        BackendAdapter::Instance()->OpenWebView(SiteAddress::VoucherShop());
    else
        Open(Panels::Alert::OffLine);
}

void UI_BottomBar::ButtonSettingsClicked() {
    OpenSettings();
}

void UI_BottomBar::ButtonMessagesClicked() {
    Open(Panels::Menu::Messages);
}

void UI_BottomBar::ButtonJourneyClicked() {
    Open(Panels::Menu::Journey);
}

void UI_BottomBar::ButtonHotGoodsClicked() {
    Open(Panels::Menu::HotGoods);
}

void UI_BottomBar::ButtonTeaTableClicked() {
    LoadingController::LoadScene(SceneName::TeaTable);
}

void UI_BottomBarSimple::SetupPanel(const SetupPtr& setup) {
    // A setup of another type leaves the bar at its present height.
    if (const auto own = std::dynamic_pointer_cast<BottomBarSimplePanelSetup>(setup))
        Position->SetLocalPosition({0, own->LiftHeight});
}

void UI_BottomBarSimple::ButtonSettingsClicked() {
    OpenSettings();
}

void UI_BottomBarSimple::ButtonBackClicked() {
    LoadingController::LoadScene(GameManager::Instance()->GetPreviousScene(), {}, false, true);
}

} // namespace Tumbo
