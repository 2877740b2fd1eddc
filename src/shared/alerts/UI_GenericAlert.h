#pragma once

#include "engine/core/PerRun.h"
#include "framekeep/panels/UI_PanelBase.h"
#include "framekeep/widgets/UI_Button.h"

namespace Tumbo {

/// The popup for the predefined messages, with one or two buttons. The canvas owns it; show one with `OpenAlert`.
class UI_GenericAlert : public UI_PanelBase {
public:
    enum class AlertType {
        NotEnoughLivesToStart = 0,
        NotEnoughGems = 4,
        OKTest = 6,
        PurchaseSuccess = 7,
        NoServerConnection = 8,
        SignInSoon = 9,
        SignInAgain = 10,
        PlayNotSent = 11,
        NoWebView = 12
    };

    /// Its texts are localized already.
    struct PanelSetup : PanelSetupBase {
        PanelSetup(std::string header, std::string big, std::string small, std::string yes, std::string no,
                   Action onYes, Action onNo);
        PanelSetup(std::string header, std::string big, std::string small, std::string yes, Action onYes);

        std::string headerId, bodyBig, bodySmall, yesText, noText;
        Action onYesClicked, onNoClicked;
        bool twoButtons;
    };

    /// Dropped, callbacks and all, while another alert is open. The callbacks run once this one has closed and the
    /// panel that it replaced is back. The formats fill the places in the big and the small body.
    static void OpenAlert(AlertType alertType, bool addCurrentToStack = false, Action onYes = {}, Action onNo = {},
                          const std::string& valueDbRequestType = {}, const TextParams& body1Format = {},
                          const TextParams& body2Format = {});

    static bool IsOpen() { return *_alertOpen; }

    void SetupPanel(const SetupPtr& setup) override;
    /// Whatever hides it: `ClosePanel`, or another popup that takes its place.
    void OnHideStarted() override { *_alertOpen = false; }
    void ClickedYes();
    void ClickedNo();

    Ref<TextLocalizer> header, bodyBigText, bodySmallText, yesButtonText, noButtonText;
    Ref<UI_Button> yesButton, noButton, closeHeaderButton;
    Ref<Image> picture;

private:
    void OnDestroy() override { *_alertOpen = false; }

    static PanelSetup GetAlert(AlertType alertType);

    static inline PerRun<bool> _alertOpen;
    static inline PerRun<AlertType> currentAlert;

    Action onYesClicked, onNoClicked;
};

} // namespace Tumbo
