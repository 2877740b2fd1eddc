/*
 * Opens the game's alerts in a loaded hub scene and answers them by tapping. The generic alert is
 * a single shared panel, so the tests look at what one opening leaves behind for the next: which
 * answer the cross stands for, and whether an alert that was turned away or replaced blocks later
 * ones. The prices of the confirm dialog are checked without a scene.
 */
#include "shared/alerts/Alerts.h"
#include "framekeep/FrameworkFixture.h"
#include "shared/alerts/UI_ConfirmDialog.h"
#include "shared/alerts/UI_GenericAlert.h"
#include "state/BackendAdapter.h"

namespace Tumbo {
namespace {

using testing::ElementsAre;
using AlertType = UI_GenericAlert::AlertType;

class AlertsTest : public Testing::FrameworkFixture {
protected:
    AlertsTest() {
        RegisterAlerts();
        RegisterPlayScene(SceneName::HubScene, {});
        Scenes::Load(static_cast<int>(SceneName::HubScene));
        // The frame lets the load take effect before the controller is set up and told which scene
        // it is in.
        Step();
        Controller().Initialize();
        Controller().OnLoadedScene(SceneName::HubScene);
    }

    static UI_GenericAlert& Alert() { return *CanvasController::GetPanel<UI_GenericAlert>(); }
    static bool AlertIsOpen() { return Controller().IsOpen(Panels::Alert::GenericAlert); }

    // Opening and closing a panel takes time, so each action is followed by a wait before the
    // result is read.
    void Settle() { RunFor(1.5F); }
    void Open(AlertType type) {
        UI_GenericAlert::OpenAlert(type, false, Note("yes"), Note("no"));
        Settle();
    }
    void Tap(const UI_Button& button) {
        hand.Tap(button.GetObject());
        Settle();
    }
};

TEST_F(AlertsTest, TheCrossMeansNoWhereThereIsAChoiceAndYesOtherwise) {
    Open(AlertType::NotEnoughGems);
    Open(AlertType::OKTest); // dropped
    Tap(*Alert().closeHeaderButton);
    EXPECT_FALSE(AlertIsOpen());

    Open(AlertType::OKTest);
    EXPECT_FALSE(Alert().noButton->GetObject().IsActiveSelf());
    Tap(*Alert().closeHeaderButton);
    // Two answers for three openings: the dropped alert must not have called either of its
    // callbacks.
    EXPECT_THAT(Happened(), ElementsAre("no", "yes"));
}

TEST_F(AlertsTest, AnAlertThatWasRefusedOrReplacedDoesNotSilenceTheNext) {
    CanvasController::OpenPanel(Panels::Alert::LowMemory);
    // The low memory alert is still open, so this one is refused. It must open once that panel has
    // gone.
    Open(AlertType::NotEnoughGems);
    EXPECT_FALSE(AlertIsOpen());
    CanvasController::ReturnToPreviousPanel();
    Settle();

    Open(AlertType::NotEnoughGems);
    EXPECT_TRUE(AlertIsOpen());
    CanvasController::OpenPanel(Panels::Alert::OffLine);
    Settle();

    (*BackendAdapter::NoServerConnection)("player");
    Settle();
    EXPECT_TRUE(AlertIsOpen());
    EXPECT_EQ(Alert().bodySmallText->Text(), Localizer::GetString("Alert_NoConnection_Body2") + " TYPE: player");
}

TEST(ConfirmDialogTest, ThePictureGrowsWithThePrice) {
    // The prices stand in pairs on both sides of each step. The upper bounds 20, 55, 125 and 255
    // still belong to the smaller picture.
    const std::map<int, int> pictures{{20, 0}, {21, 1}, {55, 1}, {56, 2}, {125, 2}, {126, 3}, {255, 3}, {256, 4}};
    for (const auto& [price, picture] : pictures)
        EXPECT_EQ(UI_ConfirmDialog::GraphicIndexFor(price), picture) << price;
}

} // namespace
} // namespace Tumbo
