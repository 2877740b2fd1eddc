#pragma once

#include "engine/core/PerRun.h"
#include "engine/ui/Control.h"
#include "engine/web/WebView.h"
#include "framekeep/panels/UI_PanelBase.h"

namespace Tumbo {

/// The bar above a web page, with its Back and Close buttons. It belongs to every scene.
class UI_WebviewTopbar : public UI_PanelBase {
public:
    struct WebviewTopbarSetup : PanelSetupBase {
        Action OnCloseAction;
        Action OnBackAction;
    };

    static void BuildTemplate(Object& root);

    /// An action that the setup leaves empty stays as it was.
    void SetupPanel(const SetupPtr& setup) override;
    void OnCloseButtonClicked() const;
    void OnBackButtonClicked() const;

    Ref<Button> CloseBtn;
    Ref<Button> BackBtn;
    Action OnBackCallback;
    Action OnCloseCallback;
    /// The part of the screen that the page fills.
    Ref<Object> WebRectTransform;

protected:
    void OnCreate() override;
};

/// The game's one web view, under its top bar and in front of whatever is open. Pages reach it through
/// `BackendAdapter::OpenWebView`. It lasts for the run.
class BrixmoorWebView : public Trackable {
public:
    static constexpr const char* kObjectName = "BrixmoorWebView";

    static BrixmoorWebView& Instance() { return *instance; }

    /// A page that is showing is replaced. The callback comes once, with true, when the view is closed.
    void StartWebview(const std::string& url, std::function<void(bool)> callback);
    Ref<WebView> CreateWebView(const std::string& url);
    void Dispose();

    void OnCloseAction() { Dispose(); }
    /// Closes the view when there is no page to go back to.
    void OnBackAction();

    /// False while no page is showing.
    Ref<WebView> webView;

private:
    void OnMessage(const WebMessage& message);
    /// The browser could not start, or has died.
    void OnLost();
    void FitUnderTopbar();
    void RemovePage();

    static PerRun<BrixmoorWebView> instance;

    std::function<void(bool)> callback;
};

} // namespace Tumbo
