// The layouts of the alerts.

#include "shared/alerts/Alerts.h"

#include "engine/core/Application.h"
#include "engine/core/PerRun.h"
#include "engine/core/Scenes.h"
#include "engine/io/Files.h"
#include "framekeep/loading/LoadingController.h"
#include "framekeep/panels/CanvasController.h"
#include "framekeep/panels/RegisterPanel.h"
#include "shared/alerts/Notices.h"
#include "shared/alerts/UI_ConfirmDialog.h"
#include "shared/alerts/UI_GenericAlert.h"
#include "state/BackendAdapter.h"
#include "theme/Theme.h"

namespace Tumbo {
namespace {

using namespace Theme;

// The space is 20 larger than the picture, and the rays are 1.6 times its size: at 170 that makes
// 190 and 272, so the rays reach beyond their space. The picture itself is returned, for callers
// that change its sprite or hang effects on it.
Widget<Image> AddEmblem(Object& body, std::string_view picture, float size = 170) {
    Object& space = AddSpace(body, "Emblem", size + 20);
    AddRays(space, "Rays", size * 1.6F);
    const auto icon = AddIcon(space, "Picture", picture, size);
    Animate(icon, Bob("", 6));
    return icon;
}

// Callers fill this by position, so the order of the fields matters. Text, ribbon and host may be
// left out, which gives no text, a blue ribbon and no host.
struct NoticeLook {
    const char* title;
    const char* picture;
    Caption text{};
    Hue ribbon = Hue::Blue;
    std::optional<Act> host{};
};

// The parts that a panel may need to reach later. A builder whose panel never changes them can
// drop the result.
struct Notice {
    Widget<Image> picture;
    Widget<TextLocalizer> text;
    Widget<UI_Button> ok;
};

/// A picture, a text and OK. Both OK and the cross call `dismiss`.
template <class Panel, class Owner>
Notice AddNotice(Panel& panel, void (Owner::*dismiss)(), const NoticeLook& look, Font font = kBody) {
    // Owner is a type of its own because `dismiss` may come from a base class:
    // `&Alert_NoAd::ButtonOkClicked` is a member of FixedAlert, and would not match if Panel had
    // to serve for both. The panel is captured by reference, which holds because it is a component
    // of the root and not a local.
    const Action close = [&panel, dismiss] { (panel.*dismiss)(); };
    const Window window =
        AddWindow(panel, {.title = look.title, .onClose = close, .ribbon = look.ribbon, .host = look.host});
    // A braced list is evaluated from left to right, so the children enter the body as picture,
    // text and OK. Function arguments would give no such order.
    return {AddEmblem(window.body, look.picture), AddParagraph(window.body, "Text", look.text, font),
            AddTextButton(window.body, "OK", "Alert_OK", close, {.size = kMediumButton})};
}

void BuildGenericAlert(Object& root) {
    auto& panel = root.Add<UI_GenericAlert>();
    // Each showing binds the three buttons afresh.
    const Window window = AddWindow(panel, {.onClose = [] {}, .ribbon = Hue::Blue});
    // The panel gets hold of every part that differs between alerts; the texts are empty until
    // then, and the warning sign is only the first picture.
    panel.header = window.title;
    panel.closeHeaderButton = window.close;
    panel.picture = AddEmblem(window.body, "icons/warning");
    panel.bodyBigText = AddParagraph(window.body, "BodyBig", {}, kNumber);
    panel.bodySmallText = AddParagraph(window.body, "BodySmall");

    Object& choices = AddStrip(window.body, "Choices", 110);
    panel.noButton = AddTextButton(choices, "No", {}, {}, {Hue::Blue, kMediumButton});
    panel.yesButton = AddTextButton(choices, "Yes", {}, {}, {Hue::Green, kMediumButton});
    panel.noButtonText = panel.noButton->textLocalizer;
    panel.yesButtonText = panel.yesButton->textLocalizer;
}

void BuildConfirmDialog(Object& root) {
    auto& panel = root.Add<UI_ConfirmDialog>();
    const Window window = AddWindow(
        panel,
        {.title = "ConfirmDialog_Title", .onClose = [&panel] { panel.ButtonCloseClicked(); }, .ribbon = Hue::Purple});
    // The files count from 1 and the array from 0, so option 0 is "prices/gems_1", the picture
    // that the emblem starts with. A longer array needs as many more pictures.
    for (std::size_t i = 0; i < panel.graphicOptions.size(); ++i)
        panel.graphicOptions[i] = Sprite::Load(fmt::format("prices/gems_{}", i + 1));
    panel.graphic = AddEmblem(window.body, "prices/gems_1", 210);
    AddParagraph(window.body, "Question", "ConfirmDialog_Body");
    panel.ValueText = AddValue(window.body, "Price", {}, kNumber.Sized(52));

    Object& choices = AddStrip(window.body, "Choices", 110);
    AddTextButton(choices, "Cancel", "ConfirmDialog_Cancel", [&panel] { panel.ButtonCancelClicked(); },
                  {Hue::Blue, kMediumButton});
    AddTextButton(choices, "Accept", "ConfirmDialog_Accept", [&panel] { panel.ButtonAcceptClicked(); },
                  {Hue::Green, kMediumButton});
}

template <class Alert>
Template FixedAlertLayout(NoticeLook look) {
    // The look is captured by copy, since the layout is built after the argument has gone. Its
    // strings are literals, so the copied pointers stay good.
    return [look](Object& root) {
        auto& panel = root.Add<Alert>();
        const Notice notice = AddNotice(panel, &Alert::ButtonOkClicked, look);
        // FixedAlert switches both of these on whenever it is enabled, so every layout for such an
        // alert has to set them.
        panel.bodyText = notice.text;
        panel.okButton = notice.ok;
    };
}

void BuildMemoryAlert(Object& root) {
    AddNotice(root.Add<UI_MemoryAlert>(), &UI_MemoryAlert::ButtonCloseClicked,
              {"Alert_LowMemory_Header", "icons/warning", "Alert_LowMemory_Body", Hue::Red});
}

// The text is empty and the gift a placeholder: the panel's SetupPanel puts in the amount, the
// name and the picture of what was bought.
void BuildPurchaseConfirmation(Object& root) {
    auto& panel = root.Add<UI_PurchaseConfirmation>();
    const Notice notice =
        AddNotice(panel, &UI_PurchaseConfirmation::ButtonOkClicked,
                  {"Alert_PurchaseSuccess_Header", "icons/gift", {}, Hue::Green, Act::Cheer}, kNumber);
    AddSparkles(notice.picture, "Sparkles", 240)->playOnEnable = true;
    panel.img = notice.picture;
    panel.bodySmallText = notice.text;
}

void BuildFullLife(Object& root) {
    auto& panel = root.Add<UI_FullLife>();
    // Only the text is kept, because a setup can replace "FullLifeBody" with another key.
    panel.textLocalizer =
        AddNotice(panel, &UI_FullLife::ButtonOK, {"FullLifeHeader", "icons/hearts", "FullLifeBody"}).text;
}

void BuildNoMoreLevels(Object& root) {
    const Notice notice = AddNotice(root.Add<UI_NoMoreLevels>(), &UI_NoMoreLevels::CloseClick,
                                    {"NoMoreLevels_Title", "icons/trophy", "NoMoreLevels_Body", Hue::Gold, Act::Cheer});
    AddTwinkles(notice.picture, "Twinkles", {360, 180});
}

/// The window that no screen of its own owns: a word from Mr Tumbo and OK, which only its name opens.
void BuildMenuPopup(Object& root) {
    auto& panel = root.Add<Popup>();
    const Action close = [&panel] { panel.ClosePanel(); };
    const Window window =
        AddWindow(panel, {.title = "Popup_Title", .onClose = close, .ribbon = Hue::Blue, .host = Act::Cheer});
    AddParagraph(window.body, "Text", "Popup_Body");
    AddTextButton(window.body, "OK", "Alert_OK", close, {.size = kMediumButton});
}

/// Over whatever is open, a level too, as the warning of low memory is: going back returns to it. A scene that is left
/// takes the window with it, unread, so each new scene shows it again until the player has closed it.
void TellNotSaved(bool sceneEntered) {
    // Set only when the panel did open, so a failed try is repeated at the next call. Once it has
    // been shown, another failure in the same scene opens nothing more: `untold` stays set, and
    // the next scene tells it.
    static PerRun<bool> shownInThisScene;
    if (sceneEntered)
        *shownInThisScene = false;
    // The start-up's scene has no room for it: the first scene after shows it.
    if (*Alert_NotSaved::untold && !*shownInThisScene && !LoadingController::IsChangingScene() &&
        Scenes::ActiveName() != "PreloaderScene")
        *shownInThisScene = CanvasController::OpenPanel(Panels::Alert::NotSaved, {}, true);
}

using SignInNeed = Backend::VTBackend::SignInNeed;

/// Until an alert shows it: the start-up finds it before there is a scene with panels to show it in.
PerRun<std::optional<SignInNeed>> untoldSignInNeed;

void TellSignInNeed() {
    using enum UI_GenericAlert::AlertType;
    // A need that cannot be told now is kept, and tried again on entering a scene or when another
    // need arrives, which takes its place. An open generic alert is not disturbed.
    if (!*untoldSignInNeed || LoadingController::IsChangingScene() || Scenes::ActiveName() == "PreloaderScene" ||
        UI_GenericAlert::IsOpen())
        return;
    const auto signIn = [] {
        if (BackendAdapter::RequireService(BackendAdapter::Service::Account))
            CanvasController::OpenPanel(Panels::Menu::SignUpWelcome, Action{}, true);
    };
    // Any need other than Soon and RunOut counts as play that was not sent, and only that kind is
    // given signing out as its second action.
    const auto kind = **untoldSignInNeed == SignInNeed::Soon     ? SignInSoon
                      : **untoldSignInNeed == SignInNeed::RunOut ? SignInAgain
                                                                 : PlayNotSent;
    const Action signOut = [] { BackendAdapter::Instance()->Logout(true); };
    UI_GenericAlert::OpenAlert(kind, true, signIn, kind == PlayNotSent ? signOut : Action{});
    // The need is dropped only once the alert is seen to be open. If it did not come up, the need
    // stays for the next try.
    if (UI_GenericAlert::IsOpen())
        untoldSignInNeed->reset();
}

} // namespace

// Must run only once: a second call would add every listener again, and each event would then be
// handled twice. The panels are entered before the listeners, which open them by name.
void RegisterAlerts() {
    RegisterPanelForAllScenes(Panels::Menu::Popup, BuildMenuPopup);
    RegisterPanelForAllScenes(Panels::Alert::GenericAlert, BuildGenericAlert);
    RegisterPanelForAllScenes(Panels::Alert::ConfirmDialog, BuildConfirmDialog);
    RegisterPanelForAllScenes(Panels::Alert::PurchaseConfirmation, BuildPurchaseConfirmation);
    RegisterPanelForAllScenes(Panels::Alert::FullLife, BuildFullLife);
    RegisterPanelForAllScenes(Panels::Alert::LowMemory, BuildMemoryAlert);
    RegisterPanelForAllScenes(Panels::Game::NoMoreLevels, BuildNoMoreLevels);
    RegisterPanelForAllScenes(Panels::Alert::NoVideoAd,
                              FixedAlertLayout<Alert_NoAd>({"Alert_NoAd_Header", "icons/video", "Alert_NoAd_Body"}));
    RegisterPanelForAllScenes(
        Panels::Alert::OffLine,
        FixedAlertLayout<Alert_Offline>({"Alert_Offline_Header", "icons/offline", "Alert_Offline_Body"}));

    RegisterPanelForAllScenes(
        Panels::Alert::NotSaved,
        FixedAlertLayout<Alert_NotSaved>({"Alert_NotSaved_Header", "icons/warning", "Alert_NotSaved_Body", Hue::Red}));

    // The comma keeps the order: the flag is set before TellNotSaved reads it. The next listener
    // stores its need first for the same reason.
    Backend::VTBackend::progressNotSaved->Add([] { *Alert_NotSaved::untold = true, TellNotSaved(false); });
    Backend::VTBackend::signInNeeded->Add([](SignInNeed need) { *untoldSignInNeed = need, TellSignInNeed(); });
    // Told at once, a start-up too, since a file that may not be read is not even tried again.
    Files::Refused().Add([](const Files::Path& file) {
        // Only files directly in the data folder count. One in a folder below it has another
        // parent and is passed over.
        if (file.parent_path() != Application::DataFolder())
            return;
        // The first of a run of refusals names the file, which the others would only follow.
        if (Alert_NotSaved::refusedFile->empty())
            *Alert_NotSaved::refusedFile = file.filename().string();
        *Alert_NotSaved::untold = true;
        TellNotSaved(false);
    });
    // On every scene the save warning is tried first and the sign-in need second. The second is
    // not held back by the first, as it waits only for another generic alert.
    LoadingController::AddPeristentOnEnteredSceneCallback([](SceneName) { TellNotSaved(true), TellSignInNeed(); });
    BackendAdapter::NoServerConnection->Add([](const std::string& requestType) {
        UI_GenericAlert::OpenAlert(UI_GenericAlert::AlertType::NoServerConnection, false, {}, {}, requestType);
    });
    BackendAdapter::WebViewMissing->Add([] { UI_GenericAlert::OpenAlert(UI_GenericAlert::AlertType::NoWebView); });
}

} // namespace Tumbo
