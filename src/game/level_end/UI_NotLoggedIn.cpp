/*
 * Runs the guest's closing window, which shows the voucher points earned and leads on by closing,
 * skipping or signing in. Closing may pass through a sponsor's thanks first, while skipping goes
 * straight to the shared way out. The sign-in window gets a callback that returns to the hub.
 */
#include "game/level_end/UI_NotLoggedIn.h"

#include "account/UI_SignUpWelcome.h"
#include "engine/io/Http.h"
#include "framekeep/panels/CanvasController.h"
#include "meta/rewards/UI_SponsorThanks.h"
#include "services/web/SiteLinks.h"
#include "shared/flow/LevelFlow.h"
#include "state/BackendAdapter.h"
#include "state/LevelManager.h"

namespace Tumbo {
namespace {

/// A level's sponsor says thank you when this many of the hub's levels are complete.
constexpr std::size_t kLevelsBeforeThanks = 4;

} // namespace

void UI_NotLoggedIn::SetupPanel(const SetupPtr& setup) {
    ps = std::dynamic_pointer_cast<NotLoggedInPanelSetup>(setup);
    if (!ps)
        return;
    // Shows the last known change until the check at the end of the show brings a new one.
    VoucherPointText->SetText(std::to_string(vouchersEarned));
    wonLevel = ps->Won;
    LevelFlow::OpenTopBar();
}

void UI_NotLoggedIn::SetVoucherPoints(int current, int diff) {
    LevelResultPanel::SetVoucherPoints(current, diff);
    // The text is the change, not the total: going from 100 to 120 shows 20.
    VoucherPointText->SetText(std::to_string(diff));
}

void UI_NotLoggedIn::ButtonCloseClicked() {
    const LevelPtr level = wonLevel ? LevelManager::CurrentLevel() : nullptr;
    // The count must match exactly: with 3 or 5 levels complete the window just leaves. Winning a
    // completed level again while the count is 4 brings the thanks again.
    if (level && level->LevelSponsor && LevelManager::CompletedLevelsForCurrentHub().size() == kLevelsBeforeThanks) {
        const auto thanks = std::make_shared<UI_SponsorThanks::SponsorThanksPanelSetup>();
        thanks->ThankingSponsor = level->LevelSponsor;
        CanvasController::OpenPanel(Panels::Menu::SponsorThanks, thanks, {}, true);
        return;
    }
    LevelFlow::LeaveResult(wonLevel);
}

void UI_NotLoggedIn::ButtonSkipClicked() {
    LevelFlow::LeaveResult(wonLevel);
}

void UI_NotLoggedIn::ButtonLoginClicked() {
    if (!BackendAdapter::RequireService(BackendAdapter::Service::Account))
        return;
    const auto welcome = std::make_shared<UI_SignUpWelcome::SignUpPopupSetup>();
    // A static method, so the callback keeps no pointer to this window.
    welcome->onCloseCallback = LoginDone;
    CanvasController::OpenPanel(Panels::Menu::SignUpWelcome, welcome, {}, true);
}

void UI_NotLoggedIn::LoginDone() {
    LevelFlow::ReturnToHub();
}

void UI_NotLoggedIn::ShopClicked() {
    if (Network::IsReachable())
        BackendAdapter::Instance()->OpenWebView(SiteAddress::VoucherShop());
    else
        CanvasController::OpenPanel(Panels::Alert::OffLine, Action{}, true);
}

} // namespace Tumbo
