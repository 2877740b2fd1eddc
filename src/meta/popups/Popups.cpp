/*
 * Holds what the buttons of the follow-us, rating and credits popups do. Follow-us and credits
 * return to the previous panel, while the rating popup leads to the hub's scene whichever button
 * is used. Follow-us also takes a closing action from its setup and runs it once it has hidden.
 */
#include "engine/io/Http.h"
#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"
#include "framekeep/audio/SoundManager.h"
#include "framekeep/loading/LoadingController.h"
#include "framekeep/panels/CanvasController.h"
#include "meta/popups/UI_Credits.h"
#include "meta/popups/UI_FollowUsPopup.h"
#include "meta/popups/UI_RateApp.h"
#include "state/BackendAdapter.h"

namespace Tumbo {
namespace {

constexpr float kMusicFadeSeconds = 0.5F;

/// The store's page of this game.
std::string StorePage() {
    return "market://details?id=" + Settings::Text("links.storeId", "tumbos.tour");
}

void BackToHub() {
    SoundManager::StopMusic(kMusicFadeSeconds);
    LoadingController::LoadScene(SceneName::HubScene, {}, false, true);
}

} // namespace

// Follow us.

UI_FollowUsPopup::UI_FollowUsPopup()
    : facebookLink(Settings::Text("links.facebook")), instagramLink(Settings::Text("links.instagram")),
      twitterLink(Settings::Text("links.twitter")) {}

void UI_FollowUsPopup::SetupPanel(const SetupPtr& setup) {
    if (const auto own = std::dynamic_pointer_cast<FollowUsPopupSetup>(setup))
        OnCloseFinishedAction = own->OnCloseFinishedAction;
}

void UI_FollowUsPopup::OnHideComplete() {
    UI_PanelBase::OnHideComplete();
    // The member is emptied before the action runs, so the action may set a new one without having
    // it wiped, and hiding again does not repeat the old one.
    if (const Action action = std::exchange(OnCloseFinishedAction, {}))
        action();
}

void UI_FollowUsPopup::Follow(const std::string& link) {
    // Without a network or a configured link the tap does nothing, and the popup stays open.
    if (Network::IsReachable() && !link.empty())
        BackendAdapter::Instance()->OpenWebView(link);
}

void UI_FollowUsPopup::Close() {
    CanvasController::ReturnToPreviousPanel();
}

// Rate the game.

void UI_RateApp::ButtonRateNowClicked() {
    // This records the tap on the button, not a rating that was really given.
    Preferences::SetInt(kRatedPreference, 1);
    OpenUrl(StorePage());
    ButtonCloseClicked();
}

void UI_RateApp::ButtonCloseClicked() {
    BackToHub();
}

// Credits.

void UI_Credits::ButtonCloseClick() {
    CanvasController::ReturnToPreviousPanel();
}

} // namespace Tumbo
