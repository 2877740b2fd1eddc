/*
 * Animates a points balance when the panel shows, and routes its buttons back, to web pages or to
 * another scene. Both web buttons first pass one network check, which opens the offline alert
 * itself, so a handler only has to return on false.
 */
#include "shops/UI_CoinShop.h"

#include "engine/io/Http.h"
#include "framekeep/effects/NumberAnimator.h"
#include "framekeep/loading/LoadingController.h"
#include "framekeep/panels/CanvasController.h"
#include "meta/maps/WorldmapSceneManager.h"
#include "services/web/SiteLinks.h"
#include "state/BackendAdapter.h"
#include "state/GameData.h"

namespace Tumbo {
namespace {

constexpr float kCountUpSeconds = 1.5f;

/// Tells the player when there is no network.
bool RequireNetwork() {
    if (Network::IsReachable())
        return true;
    CanvasController::OpenPanel(Panels::Alert::OffLine, Action(), true);
    return false;
}

} // namespace

void UI_CoinShop::OnShowStarted() {
    // Clears the text left from the last showing, so the count starts from zero.
    VoucherPoints->SetText("0");
    NumberAnimator::Animate(0, GameData::VoucherPoints->Value(), kCountUpSeconds, VoucherPoints, "#,##0");
}

void UI_CoinShop::ButtonCloseClick() {
    CanvasController::ReturnToPreviousPanel();
}

void UI_CoinShop::ButtonVoucherShopClicked() {
    if (!RequireNetwork())
        return;
    BackendAdapter::Instance()->OpenWebView(SiteAddress::VoucherShop());
    WorldmapSceneManager::VoucherShopOpenend();
}

void UI_CoinShop::ButtonMyAccountClicked() {
    if (!RequireNetwork())
        return;
    if (!BackendAdapter::IsAuthenticated())
        return Log::Error("Not logged in, needs a warning notif!");
    // Runs when the page closes and copies the points from the backend document into the game
    // data, as they may have changed there.
    BackendAdapter::Instance()->OpenAccountPage(SiteAddress::Account(),
                                                [] { BackendAdapter::Instance()->GetVoucherPoints(); });
}

void UI_CoinShop::ButtonTeaTableClicked() {
    LoadingController::LoadScene(SceneName::TeaTable);
}

} // namespace Tumbo
