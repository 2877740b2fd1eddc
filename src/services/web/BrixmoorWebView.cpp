/*
 * Shows one web page at a time under a top bar and tells whoever opened it when the view closes.
 * StartWebview keeps the callback; CreateWebView opens the bar as a panel and builds the page on a
 * canvas of its own, and the bar's buttons come back through the actions in its setup. Close, a
 * lost browser, and Back with nothing to go back to all end in Dispose, which takes down bar and
 * page and then runs the callback. RemovePage takes away the page alone, so a new page can use the
 * bar that is already open.
 */
#include "services/web/BrixmoorWebView.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Canvas.h"
#include "framekeep/panels/CanvasController.h"
#include "state/BackendAdapter.h"
#include "theme/Theme.h"

namespace Tumbo {
namespace {

constexpr float kBarHeight = 112;
constexpr float kShowSeconds = 0.4f;
/// In front of the panels and their ads.
constexpr int kPageSortingOrder = CanvasController::kSortingOrder + 2;

bool TopbarIsOpen() {
    return CanvasController::Instance()->IsOpen(Panels::Menu::TopbarWebview);
}

// Looks the canvas up by name on each call instead of keeping a reference, so one that no longer
// exists is simply made again.
Object& PageCanvas() {
    if (Object* existing = Object::FindByName(BrixmoorWebView::kObjectName))
        return *existing;
    return MakeCanvas(Object::Create(BrixmoorWebView::kObjectName), kPageSortingOrder).GetObject();
}

} // namespace

void UI_WebviewTopbar::BuildTemplate(Object& root) {
    using namespace Theme;
    auto& panel = root.Add<UI_WebviewTopbar>();
    // Blank paper, for as long as there is no page to see. It also keeps the pointer from the panels below.
    panel.WebRectTransform = AddImage(root, "Paper", kCream).Stretched(0, kBarHeight, 0, 0);

    Object& bar = AddImage(root, "Bar", kNight).Docked(Anchor::kTop).Sized(kScreenSize.x, kBarHeight);
    AddImage(bar, "Edge", kGold).Docked(Anchor::kBottom).Sized(kScreenSize.x, 6);
    AddText(bar, "Title", "WebView_Title", kDisplay).At(0, 4).Sized(440, 70);
    panel.BackBtn = AddRoundButton(bar, "Back", "icons/back", {}).Docked(Anchor::kLeft).At(16, 2).Sized(88, 88);
    panel.CloseBtn = AddPictureButton(bar, "Close", "ui/close", {}).Docked(Anchor::kRight).At(-16, 2).Sized(88, 88);
    // The offset equals the bar's height of 112, so the bar travels exactly its own height while
    // the paper only fades.
    AnimatePanel(panel, SlideIn("Bar", {0, kBarHeight}, FadeIn("Paper")),
                 SlideOut("Bar", {0, kBarHeight}, FadeOut("Paper")));
}

void UI_WebviewTopbar::OnCreate() {
    CloseBtn->onClick.Add(this, &UI_WebviewTopbar::OnCloseButtonClicked);
    BackBtn->onClick.Add(this, &UI_WebviewTopbar::OnBackButtonClicked);
}

void UI_WebviewTopbar::SetupPanel(const SetupPtr& setup) {
    const auto own = SetupAs<WebviewTopbarSetup>(setup);
    if (own->OnCloseAction)
        OnCloseCallback = own->OnCloseAction;
    if (own->OnBackAction)
        OnBackCallback = own->OnBackAction;
}

void UI_WebviewTopbar::OnCloseButtonClicked() const {
    if (OnCloseCallback)
        OnCloseCallback();
}

void UI_WebviewTopbar::OnBackButtonClicked() const {
    Log::Debug("Attempting On Back Action 1");
    if (OnBackCallback)
        OnBackCallback();
}

PerRun<BrixmoorWebView> BrixmoorWebView::instance;

void BrixmoorWebView::StartWebview(const std::string& url, std::function<void(bool)> onClosed) {
    callback = std::move(onClosed);
    CreateWebView(url);
}

Ref<WebView> BrixmoorWebView::CreateWebView(const std::string& url) {
    // The old page goes first, so there is never a second web view. A bar that is already open
    // keeps its actions, which call this same object.
    RemovePage();
    if (!TopbarIsOpen()) {
        const auto setup = std::make_shared<UI_WebviewTopbar::WebviewTopbarSetup>();
        setup->OnCloseAction = WhileAlive(this, [this] { OnCloseAction(); });
        setup->OnBackAction = WhileAlive(this, [this] { OnBackAction(); });
        // A page without its bar could never be closed.
        if (!CanvasController::OpenPanel(Panels::Menu::TopbarWebview, setup,
                                         WhileAlive(this, [this] { FitUnderTopbar(); }), true))
            return nullptr;
    }

    Object& page = PageCanvas().AddChild("Page").Stretched(0, kBarHeight, 0, 0);
    auto& group = page.Add<CanvasGroup>();
    webView = page.Add<WebView>();
    // The listeners are added before Load, so that nothing the page raises while it loads is
    // missed.
    webView->messageReceived.Add(this, &BrixmoorWebView::OnMessage);
    webView->closeWanted.Add(this, &BrixmoorWebView::RemovePage);
    webView->lost.Add(this, &BrixmoorWebView::OnLost);
    webView->Load(url);
    // The group captured by reference sits on the same object as the web view that runs the
    // routine.
    webView->StartRoutine(Tween(Timing::Real(kShowSeconds), [&group](float progress) { group.alpha = progress; }));
    return webView;
}

void BrixmoorWebView::FitUnderTopbar() {
    // The bar may report itself open before the page is made or after it has gone. The page then
    // keeps the stretched layout it is created with.
    if (!webView)
        return;
    const Object& frame = *CanvasController::GetPanel<UI_WebviewTopbar>()->WebRectTransform;
    Object& page = webView->GetObject().Anchored(frame.anchorMin, frame.anchorMax).At(frame.position).Sized(frame.size);
    Log::Debug("Web view frame: {} x {}", page.RectSize().x, page.RectSize().y);
}

void BrixmoorWebView::OnMessage(const WebMessage& message) {
    Log::Debug("WebView message: {}", message.path);
    if (message.path == "close")
        RemovePage();
    else
        Log::Error("WebView UNKNOWN message: {}", message.path);
}

void BrixmoorWebView::OnLost() {
    // The view is taken down first, so that the notice does not open behind it. The name "WebView"
    // reaches the alert as its request type.
    Dispose();
    (*BackendAdapter::NoServerConnection)("WebView");
}

void BrixmoorWebView::OnBackAction() {
    if (webView && webView->CanGoBack())
        webView->GoBack();
    else
        Dispose();
}

void BrixmoorWebView::Dispose() {
    // The cache can only be cleaned while the web view still exists, so this comes before
    // RemovePage. Each step checks for its own part, so a second call finds nothing left to do.
    if (webView)
        webView->CleanCache();
    if (TopbarIsOpen())
        CanvasController::ClosePanel(Panels::Menu::TopbarWebview, {}, true);
    RemovePage();
    // The member is emptied before the call, so the callback runs once even if it leads back here,
    // and it may start a new page with a callback of its own.
    if (const auto onClosed = std::exchange(callback, {}))
        onClosed(true);
}

void BrixmoorWebView::RemovePage() {
    if (const Ref<WebView> page = std::exchange(webView, nullptr))
        page->GetObject().SetActive(false).Destroy();
}

} // namespace Tumbo
