/*
 * Fills in and closes the notices that have a single button. Most just return to the panel before
 * them; the purchase confirmation also has to get the player out of the shop. A notice with
 * changing content takes it from its setup, or, for Alert_NotSaved, from shared state each time it
 * is enabled.
 */
#include "shared/alerts/Notices.h"

#include "board/TileMap.h"
#include "engine/ui/Image.h"
#include "framekeep/audio/SoundManager.h"
#include "framekeep/panels/CanvasController.h"
#include "framekeep/text/TextLocalizer.h"

namespace Tumbo {
namespace {

/// Goes back until the top panel is no page of a shop.
void LeaveShop() {
    // Goes back one page per call and passes itself on to look at the new top. With an item page
    // over the shop over a level's window, it returns twice and stops at the window. No top panel
    // ends it too.
    const auto top = CanvasController::Instance()->TopActivePanel();
    for (const auto& page : {Panels::Menu::Shop, Panels::Menu::BoosterShopItem, Panels::Game::PowerupShopItem})
        if (top && top->PanelData() == page)
            CanvasController::ReturnToPreviousPanel(LeaveShop);
}

} // namespace

void FixedAlert::SetOkMenu(bool shown) {
    bodyText->SetActive(shown);
    okButton->SetActive(shown);
}

void FixedAlert::ButtonOkClicked() {
    CanvasController::ReturnToPreviousPanel();
}

void Alert_NotSaved::OnEnable() {
    FixedAlert::OnEnable();
    if (const auto text = bodyText->Get<TextLocalizer>()) {
        // Both cases set the text, since the panel may still hold the other one from an earlier
        // showing.
        if (refusedFile->empty())
            text->SetText("Alert_NotSaved_Body", TextType::Table, {});
        else
            text->SetText("Alert_NotAllowed_Body", TextType::Table, {*refusedFile});
    }
}

void UI_MemoryAlert::OnShowComplete() {
    UI_PanelBase::OnShowComplete();
    Log::Warning("MEMORY WARNING RECIEVED!");
}

void UI_MemoryAlert::ButtonCloseClicked() {
    CanvasController::ReturnToPreviousPanel();
}

void UI_PurchaseConfirmation::SetupPanel(const SetupPtr& setup) {
    const auto bought = std::dynamic_pointer_cast<PanelSetup>(setup);
    // A null setup or one of another type ends here, with no sound and the old content unchanged.
    if (!bought)
        return Log::Error("Incorrect panelsetup!");
    SoundManager::PlaySingleFire("Purchase");
    // Three of an item named Hammer read "3 x Hammer".
    bodySmallText->SetText(fmt::format("{} x {}", bought->boughtAmount, bought->boughtItemName), {});
    img->sprite = bought->boughtItem;
}

void UI_PurchaseConfirmation::ButtonOkClicked() {
    // The window behind the shop is the only way out of a level that has ended.
    if (const auto board = TileMap::Find(); board && board->IsGameEnded())
        CanvasController::ReturnToPreviousPanel(LeaveShop);
    else
        CanvasController::CloseAllNonUIPanels();
}

void UI_FullLife::SetupPanel(const SetupPtr& setup) {
    // Without a setup of its own kind the text stays as it was.
    if (const auto own = std::dynamic_pointer_cast<PanelSetup>(setup))
        textLocalizer->SetText(own->textId, TextType::Table, {});
}

void UI_FullLife::ButtonOK() {
    CanvasController::ReturnToPreviousPanel();
}

void UI_NoMoreLevels::CloseClick() {
    CanvasController::ReturnToPreviousPanel();
}

} // namespace Tumbo
