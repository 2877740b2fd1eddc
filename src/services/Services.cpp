/*
 * Links the ad, push, analytics and web code to the rest of the game, and runs delayed answers.
 * RegisterServices fills the registries and sets two hooks for the backend, while StartServices
 * makes live objects. AnswerLater puts a call in a queue that is emptied in the application's Poll
 * phase.
 */
#include "services/Services.h"

#include "engine/core/Application.h"
#include "framekeep/panels/RegisterPanel.h"
#include "services/ads/AdHandlers.h"
#include "services/ads/RewardAdController.h"
#include "services/analytics/SDKMessenger.h"
#include "services/push/PushController.h"
#include "services/push/UI_NotificaionPushPopup.h"
#include "services/video/AdVideoController.h"
#include "services/web/BrixmoorWebView.h"
#include "state/BackendAdapter.h"

namespace Tumbo {
namespace {

struct Answers {
    Answers() {
        Application::On(Phase::Poll).Add([this] {
            // The queue is swapped for an empty one before the loop. An answer that calls
            // AnswerLater again therefore lands in the new queue and waits for the next Poll, and
            // the vector being walked can't grow under the loop.
            for (const Action& answer : std::exchange(waiting, {}))
                CatchFaults("A service's answer", answer);
        });
    }

    std::vector<Action> waiting;
};

PerRun<Answers> answers;

} // namespace

void AnswerLater(Action answer) {
    answers->waiting.push_back(std::move(answer));
}

void RegisterServices() {
    Templates::Register(AdVideoController::kTemplatePath, AdVideoController::BuildTemplate);
    Templates::Register(NativeAdHandler::kTemplatePath, NativeAdHandler::BuildTemplate);
    RegisterPanelForAllScenes(Panels::Alert::NotificationPush, UI_NotificaionPushPopup::BuildTemplate);
    RegisterPanelForAllScenes(Panels::Menu::TopbarWebview, UI_WebviewTopbar::BuildTemplate);

    Backend::VTBackend::addAdPlayer = [](Object& object) -> Component& { return object.Add<AdPluginHandler>(); };
    BackendAdapter::StartWebview = [](const std::string& url, std::function<void(bool)> onClosed) {
        BrixmoorWebView::Instance().StartWebview(url, std::move(onClosed));
    };
}

void StartServices() {
    Object::Create(SDKMessenger::kObjectName).Add<SDKMessenger>();
    Object::Build("RewardAdController", RewardAdController::BuildTemplate);
    Object::Create("PushController").Add<PushController>().GetObject().KeepAcrossScenes();
}

} // namespace Tumbo
