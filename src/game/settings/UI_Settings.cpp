/*
 * Runs the settings window. OnCreate makes the rows from the descriptions that the layout
 * supplied, and gives each the action that belongs to its identifier. Later changes of sound,
 * music or login find their row by that identifier and renew its text and picture. While the
 * window is enabled, a board that is present is switched off, and the top bar is away from the
 * start of showing until hiding is complete.
 */
#include "game/settings/UI_Settings.h"

#include "backend/JsonTree.h"
#include "backend/Notifications.h"
#include "backend/VTSettings.h"
#include "board/TileMap.h"
#include "engine/io/Http.h"
#include "framekeep/audio/SoundManager.h"
#include "framekeep/panels/CanvasController.h"
#include "framekeep/widgets/UI_Button.h"
#include "meta/bars/UI_TopBar.h"
#include "services/web/SiteLinks.h"
#include "state/BackendAdapter.h"

namespace Tumbo {
namespace {

using Backend::VTSettings;

/// The room below the list that the quit button takes.
constexpr float kQuitAreaHeight = 210;

// The settings stay stacked below, so returning from the opened panel leads back to them.
void OpenOnTop(const Panels::PanelData& panel) {
    CanvasController::OpenPanel(panel, Action{}, true);
}

void OpenSupportPage(const char* anchor) {
    // The anchor brings its own "#", so "#faq" selects a section of the one support page.
    BackendAdapter::Instance()->OpenWebView(SiteAddress::Page("/support-vt/") + anchor);
}

void ShowTopBar(bool shown) {
    // There may be no top bar, and then nothing needs to be done.
    if (const auto topBar = CanvasController::GetPanel<UI_TopBar>())
        topBar->SetTopbarActive(shown);
}

} // namespace

// Does what a row needs once, and leaves the button's text and picture to the shorter Setup, which
// is also used alone whenever the state changes.
void UI_SettingsItem::Setup(UI_Settings::ButtonId id, std::string descText, std::string btnText, Sprite sprite,
                            Action onClick, std::string buttonClickSound) {
    btnId = id;
    button->clickSoundName = std::move(buttonClickSound);
    button->onClick.Clear();
    button->onClick.Add(std::move(onClick));
    desc->SetText(std::move(descText), TextType::Table, {});
    Setup(std::move(btnText), std::move(sprite));
}

void UI_SettingsItem::Setup(std::string btnText, Sprite sprite) {
    image->sprite = std::move(sprite);
    buttonText->SetText(std::move(btnText), TextType::Table, {});
}

// The order, the descriptions and both templates must be set before this runs, since all the rows
// are made here.
void UI_Settings::OnCreate() {
    BackendAdapter::Instance()->RegisterBackendCallback(Backend::Notification::kAuthChanged, this,
                                                        &UI_Settings::AuthChanged);
    for (const ButtonId id : itemOrder) {
        // A gap goes before each row but the first, so three rows get two gaps.
        if (!items.empty())
            spacerTemplate();
        AddItem(id);
    }
    // This comes last because it looks up rows, and finds only those already made.
    ShowAccount(VTSettings::IsLoggedIn());
}

void UI_Settings::OnDestroy() {
    // The adapter may be gone before the window is. The arguments repeat those of the
    // registration, which is what identifies the callback.
    if (BackendAdapter::HasInstance())
        BackendAdapter::Instance()->UnregisterBackendCallback(Backend::Notification::kAuthChanged, this,
                                                              &UI_Settings::AuthChanged);
}

void UI_Settings::AddItem(ButtonId id) {
    const SettingsButton* setting = GetSetting(id);
    // A row that is ordered but not described is a mistake in the layout, so it stops here. The
    // other methods rely on this: where there is a row, GetSetting finds its description.
    if (!setting)
        throw std::logic_error("A settings row has no description");
    UI_SettingsItem& item = itemTemplate(*setting);
    items.emplace_back(item);

    const bool isSwitch = id == ButtonId::Sound || id == ButtonId::Music;
    // The flag is used as an index below: false is 0 and true is 1. Only the two switches can
    // reach 1, so the other rows need just one text and one sprite, while a switch that lacks its
    // second would make at() throw.
    const bool muted = isSwitch && (id == ButtonId::Sound ? SoundManager::SoundMuted() : SoundManager::MusicMuted());
    item.Setup(id, setting->descTextId, setting->btnTextId.at(muted), setting->sprites.at(muted),
               GetClickedButtonAction(id), isSwitch ? "Menu_Toggle" : "Menu_Click");
    // A board means that a level is being played, and there the row for logging in and out is not
    // offered. It is still in the list, so GetItem finds it.
    if (id == ButtonId::Connect && TileMap::Find())
        item.GetObject().SetActive(false);
}

// The pointer leads into the vector itself, so a change through it lasts, but adding or removing
// descriptions may leave it dangling.
UI_Settings::SettingsButton* UI_Settings::GetSetting(ButtonId id) {
    const auto found = std::ranges::find(buttons, id, &SettingsButton::btnId);
    return found == buttons.end() ? nullptr : &*found;
}

Ref<UI_SettingsItem> UI_Settings::GetItem(ButtonId id) const {
    const auto found = std::ranges::find_if(items, [id](const auto& item) { return item->btnId == id; });
    return found == items.end() ? nullptr : *found;
}

// Looks the identifier up in a table of member functions and binds the one found to this window.
// An identifier that is not in the table gets an empty action.
Action UI_Settings::GetClickedButtonAction(ButtonId id) {
    static constexpr std::pair<ButtonId, void (UI_Settings::*)()> kHandlers[]{
        {ButtonId::Connect, &UI_Settings::ButtonConnectVTClick},
        {ButtonId::Sound, &UI_Settings::ButtonToggleSoundEffectsClick},
        {ButtonId::Music, &UI_Settings::ButtonToggleMusicClick},
        {ButtonId::Language, &UI_Settings::ButtonLanguageSelectClick},
        {ButtonId::HowToPlay, &UI_Settings::ButtonTutorialGameInfoClick},
        {ButtonId::Support, &UI_Settings::ButtonContactSupportClick},
        {ButtonId::Rules, &UI_Settings::ButtonRulesClick},
        {ButtonId::PrivacyPolicy, &UI_Settings::ButtonPrivacyPolicyClick},
        {ButtonId::Credits, &UI_Settings::ButtonCreditsClick},
        {ButtonId::MyAccount, &UI_Settings::ButtonMyAccountClick},
    };
    for (const auto& entry : kHandlers)
        if (entry.first == id)
            return [this, handler = entry.second] { (this->*handler)(); };
    return {};
}

// Showing and hiding.

void UI_Settings::SetupPanel(const SetupPtr& setup) {
    // A setup of another kind, or none, leaves the layout as it is.
    const auto own = std::dynamic_pointer_cast<PanelSetup>(setup);
    if (!own)
        return;
    quitButton->SetActive(own->isInGame);
    // In a level the list ends 210 above the bottom to leave room for the quit button; elsewhere
    // it fills the whole area.
    scrollViewArea->Stretched(0, 0, 0, own->isInGame ? kQuitAreaHeight : 0);
}

void UI_Settings::OnShowStarted() {
    ShowTopBar(false);
    // The login is read again at each showing, and does not rest on what the rows showed last.
    ShowAccount(VTSettings::IsLoggedIn());
    if (const auto connect = GetItem(ButtonId::Connect))
        connect->desc->RefreshText();
}

void UI_Settings::OnHideComplete() {
    UI_PanelBase::OnHideComplete();
    ShowTopBar(true);
}

void UI_Settings::OnEnable() {
    // The board is remembered, so that OnDisable switches on the same one. Outside a level there
    // is none, and both methods do nothing.
    board = TileMap::Find();
    if (!board)
        return;
    // Switched off, the board neither hears touches nor notices that a window is open.
    board->SetEnabled(false);
    board->FreezeTime();
}

void UI_Settings::OnDisable() {
    if (board)
        board->SetEnabled(true);
}

void UI_Settings::AuthChanged(const Json& value) {
    // The state is taken from the notification itself and not asked of the settings again.
    ShowAccount(Backend::BoolAt(value, "logged_in"));
}

// Shows the account row only to a player who is logged in, and turns the other row into its
// opposite: logged in, it offers "SettingsButtonConnectOut". The new text is also written into the
// description, so that row and description agree. Either row may be missing from the list.
void UI_Settings::ShowAccount(bool loggedIn) {
    if (const auto account = GetItem(ButtonId::MyAccount))
        account->GetObject().SetActive(loggedIn);
    if (const auto connect = GetItem(ButtonId::Connect)) {
        SettingsButton& setting = *GetSetting(ButtonId::Connect);
        setting.btnTextId.at(0) = loggedIn ? LOGOUT_LOCALIZER_ID : LOGIN_LOCALIZER_ID;
        connect->Setup(setting.btnTextId[0], setting.sprites.at(0));
    }
}

void UI_Settings::ShowMuted(ButtonId id, bool muted) {
    if (const auto item = GetItem(id))
        item->Setup(GetSetting(id)->btnTextId.at(muted), GetSetting(id)->sprites.at(muted));
}

// The buttons.

void UI_Settings::ButtonCloseClick() {
    CanvasController::ReturnToPreviousPanel();
}

void UI_Settings::ButtonQuitGameClick() {
    // This only asks; the level goes on existing until the player confirms in the panel that
    // opens.
    OpenOnTop(Panels::Game::ConfirmQuit);
}

// The connection is tested first, since neither logging in nor logging out is tried without one.
// The sign-up panel opens only if the account service is available.
void UI_Settings::ButtonConnectVTClick() {
    if (!Network::IsReachable())
        OpenOnTop(Panels::Alert::OffLine);
    else if (VTSettings::IsLoggedIn())
        BackendAdapter::Instance()->Logout();
    else if (BackendAdapter::RequireService(BackendAdapter::Service::Account))
        OpenOnTop(Panels::Menu::SignUpWelcome);
}

void UI_Settings::ButtonToggleSoundEffectsClick() {
    SoundManager::SetSoundMuted(!SoundManager::SoundMuted());
    // The state is read back from the sound manager, so the row shows what is really in force.
    ShowMuted(ButtonId::Sound, SoundManager::SoundMuted());
}

void UI_Settings::ButtonToggleMusicClick() {
    SoundManager::SetMusicMuted(!SoundManager::MusicMuted());
    ShowMuted(ButtonId::Music, SoundManager::MusicMuted());
}

// Each click moves on by one language. The labels below this window look up their texts again at
// once, so that it changes while open.
void UI_Settings::ButtonLanguageSelectClick() {
    Localizer::SetCurrentLanguage(Localizer::NextLanguage());
    for (TextLocalizer* label : GetObject().GetAllInChildren<TextLocalizer>())
        label->RefreshText();
}

void UI_Settings::ButtonTutorialGameInfoClick() {
    OpenOnTop(Panels::Menu::HowToPlayOverview);
}

void UI_Settings::ButtonContactSupportClick() {
    OpenSupportPage("#faq");
}

void UI_Settings::ButtonRulesClick() {
    OpenSupportPage("#terms-conditions");
}

void UI_Settings::ButtonPrivacyPolicyClick() {
    OpenSupportPage("#privacy-policy");
}

void UI_Settings::ButtonCreditsClick() {
    OpenOnTop(Panels::Menu::Credits);
}

void UI_Settings::ButtonMyAccountClick() {
    // As with logging in, a missing connection is reported before the login is looked at.
    if (!Network::IsReachable())
        OpenOnTop(Panels::Alert::OffLine);
    else if (!VTSettings::IsLoggedIn())
        Log::Error("Not logged in, needs a warning notif!");
    else
        BackendAdapter::Instance()->OpenAccountPage(SiteAddress::Account());
}

} // namespace Tumbo
