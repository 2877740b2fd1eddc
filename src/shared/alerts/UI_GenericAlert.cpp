/*
 * Turns an alert type into a localized popup. OpenAlert builds a setup from the type's row in the
 * table, fills in the parameters and callbacks and asks the canvas to open the panel; SetupPanel
 * then moves all that onto the widgets. Two values shared by all alerts tie the steps together:
 * _alertOpen lets only one alert through at a time, and currentAlert, written before the panel
 * opens, tells SetupPanel the picture and ClickedYes how to close. Hiding or destroying the panel
 * clears the flag, as the buttons do.
 */
#include "shared/alerts/UI_GenericAlert.h"

#include "framekeep/audio/SoundManager.h"
#include "framekeep/panels/CanvasController.h"
#include "framekeep/scenes/SceneManagerBase.h"

namespace Tumbo {
namespace {

using AlertType = UI_GenericAlert::AlertType;

struct AlertKind {
    /// The texts' identifiers are this with "_Header", "_Body1", "_Body2", "_Yes" and "_No".
    const char* texts;
    // Chooses the two-button setup, and with it whether the "_No" text is looked up at all.
    bool hasNoButton;
    const char* picture;
};

// The table is built on the first call. A type without a row makes `at` throw, so a new AlertType
// needs one here.
const AlertKind& KindOf(AlertType type) {
    static const std::map<AlertType, AlertKind> kinds{
        {AlertType::NotEnoughLivesToStart, {"Alert_NoLivesLeft", true, "icons/heart_broken"}},
        {AlertType::NotEnoughGems, {"Alert_NotEnoughGems", true, "icons/gems"}},
        {AlertType::OKTest, {"Alert_NoLivesLeft", false, "icons/heart_broken"}},
        {AlertType::PurchaseSuccess, {"Alert_PurchaseSuccess", false, "icons/hearts"}},
        {AlertType::NoServerConnection, {"Alert_NoConnection", false, "icons/offline"}},
        {AlertType::SignInSoon, {"Alert_SignInSoon", true, "icons/account"}},
        {AlertType::SignInAgain, {"Alert_SignInAgain", true, "icons/account"}},
        {AlertType::PlayNotSent, {"Alert_PlayNotSent", true, "icons/account"}},
        {AlertType::NoWebView, {"Alert_NoWebView", false, "icons/account"}},
    };
    return kinds.at(type);
}

// Goes by the name of the scene manager's object, so renaming that object changes the answer.
// Without a manager the answer is no.
bool InGameScene() {
    const auto manager = SceneManagerBase::Instance();
    return manager && manager->GetObject().name == "SceneResources_GameScene";
}

} // namespace

UI_GenericAlert::PanelSetup::PanelSetup(std::string header, std::string big, std::string small, std::string yes,
                                        std::string no, Action onYes, Action onNo)
    : headerId(std::move(header)), bodyBig(std::move(big)), bodySmall(std::move(small)), yesText(std::move(yes)),
      noText(std::move(no)), onYesClicked(std::move(onYes)), onNoClicked(std::move(onNo)), twoButtons(true) {}

UI_GenericAlert::PanelSetup::PanelSetup(std::string header, std::string big, std::string small, std::string yes,
                                        Action onYes)
    : PanelSetup(std::move(header), std::move(big), std::move(small), std::move(yes), {}, std::move(onYes), {}) {
    // Set in the body because a delegating constructor can't initialize members itself, and the
    // other constructor has just set it to true.
    twoButtons = false;
}

UI_GenericAlert::PanelSetup UI_GenericAlert::GetAlert(AlertType alertType) {
    const AlertKind& kind = KindOf(alertType);
    // For NotEnoughGems, "_Yes" gives the identifier "Alert_NotEnoughGems_Yes".
    const auto text = [&](const char* part) { return Localizer::GetString(std::string(kind.texts) + part); };
    // The number of arguments picks the constructor: seven for two buttons, five for one. The
    // callbacks stay empty until OpenAlert fills them in.
    if (kind.hasNoButton)
        return {text("_Header"), text("_Body1"), text("_Body2"), text("_Yes"), text("_No"), {}, {}};
    return {text("_Header"), text("_Body1"), text("_Body2"), text("_Yes"), {}};
}

void UI_GenericAlert::OpenAlert(AlertType alertType, bool addCurrentToStack, Action onYes, Action onNo,
                                const std::string& valueDbRequestType, const TextParams& body1Format,
                                const TextParams& body2Format) {
    // Leaves before currentAlert changes, as the alert on screen still reads it when its yes
    // button is clicked.
    if (*_alertOpen)
        return;
    *currentAlert = alertType;

    const auto setup = std::make_shared<PanelSetup>(GetAlert(alertType));
    if (!valueDbRequestType.empty())
        setup->bodySmall += " TYPE: " + valueDbRequestType;
    setup->bodyBig = ApplyParams(setup->bodyBig, body1Format);
    setup->bodySmall = ApplyParams(setup->bodySmall, body2Format);
    setup->onYesClicked = std::move(onYes);
    if (setup->twoButtons)
        setup->onNoClicked = std::move(onNo);

    // An alert that the canvas refuses must not silence the later ones.
    *_alertOpen = CanvasController::OpenPanel(Panels::Alert::GenericAlert, setup, {}, addCurrentToStack);
    if (*_alertOpen && alertType == AlertType::PurchaseSuccess)
        SoundManager::PlaySingleFire("Purchase");
}

void UI_GenericAlert::SetupPanel(const SetupPtr& setup) {
    const auto alert = std::dynamic_pointer_cast<PanelSetup>(setup);
    if (!alert)
        return Log::Error("Incorrect panelsetup!");

    // Clears first, because a handler left from an earlier setup would otherwise run on the same
    // click.
    const auto bind = [this](UI_Button& button, void (UI_GenericAlert::*handler)()) {
        button.onClick.Clear();
        button.onClick.Add(this, handler);
    };
    bind(*yesButton, &UI_GenericAlert::ClickedYes);
    bind(*noButton, &UI_GenericAlert::ClickedNo);
    // With a single button the header's close button counts as a yes, so both ways of closing the
    // alert do the same.
    bind(*closeHeaderButton, alert->twoButtons ? &UI_GenericAlert::ClickedNo : &UI_GenericAlert::ClickedYes);
    onYesClicked = alert->onYesClicked;
    onNoClicked = alert->onNoClicked;

    yesButtonText->SetText(alert->yesText, {});
    if (alert->twoButtons)
        noButtonText->SetText(alert->noText, {});
    noButton->GetObject().SetActive(alert->twoButtons);
    header->SetText(alert->headerId, {});
    bodyBigText->SetText(alert->bodyBig, {});
    bodySmallText->SetText(alert->bodySmall, {});
    // The setup carries no picture, so the type that OpenAlert stored decides it.
    picture->sprite = Sprite::Load(KindOf(*currentAlert).picture);
}

// For a purchase outside a level, the outer return closes the alert and its callback then closes
// the panel beneath. Otherwise the caller's own callback follows the closing.
void UI_GenericAlert::ClickedYes() {
    // Outside a level, the shop in which the purchase was made closes with the alert.
    if (*currentAlert == AlertType::PurchaseSuccess && !InGameScene())
        CanvasController::ReturnToPreviousPanel([] { CanvasController::ReturnToPreviousPanel(); });
    else
        CanvasController::ReturnToPreviousPanel(onYesClicked);
    *_alertOpen = false;
}

void UI_GenericAlert::ClickedNo() {
    CanvasController::ReturnToPreviousPanel(onNoClicked);
    *_alertOpen = false;
}

} // namespace Tumbo
