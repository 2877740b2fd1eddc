/*
 * Requests a rewarded video, holds it until a panel wants it played, and passes the outcome to the
 * listeners. requestState follows the request from RequestStarted to ready or to one of the two
 * failures, as the service's answers arrive. PlayWhenReady starts the held ad, or sets
 * autoPlayWhenReady so that OnAdAvailable starts it on arrival. PreloadAd has to come first, since
 * a play in state NONE is refused.
 */
#include "services/ads/RewardAdController.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framekeep/audio/SoundManager.h"
#include "framekeep/panels/CanvasController.h"

namespace Tumbo {

void AdBackground::OnStart() {
    // One below the panels' order, so the black covers the scene and leaves the panels visible.
    MakeCanvas(GetObject(), CanvasController::kSortingOrder - 1);
    AddImage(GetObject(), "Black", Color::Hex(0x000000));
}

void RewardAdController::BuildTemplate(Object& root) {
    root.Add<RewardAdController>().adBackground = root.AddChild("AdBackground").SetActive(false).Add<AdBackground>();
}

void RewardAdController::OnStart() {
    ShowBackdrop(false);
    RewardedVideoService::Current().Start(SDKKeys::RewardAdAndroidAppId.Value(),
                                          SDKKeys::RewardAdAndroidSecurityToken.Value());
}

void RewardAdController::OnEnable() {
    RewardedVideoService::Current().nativeError.Add(this, [](const std::string& message) {
        Log::Info("RewardAd OnNativeExceptionReceivedFromSDK message: {}", message);
    });
}

void RewardAdController::OnDisable() {
    // Pairs with the Add in OnEnable; otherwise each new enabling would add one more handler.
    RewardedVideoService::Current().nativeError.RemoveAll(this);
}

void RewardAdController::PreloadAd(AdListener<ILoadRewardAdCallback> callback) {
    requestState = RewardAdStates::RequestStarted;
    loadRewardAdCallback = std::move(callback);
    // Drops a play still waiting from an earlier request, so the new ad starts only after another
    // PlayWhenReady.
    autoPlayWhenReady = false;
    RewardedVideoService::Current().Request(*this, false);
}

bool RewardAdController::HasFailedRequest() const {
    return requestState == RewardAdStates::RequestFailedNoAd || requestState == RewardAdStates::RequestFailedError;
}

bool RewardAdController::PlayWhenReady(AdListener<IPlayRewardAdCallback> callback) {
    if (HasFailedRequest())
        return false;
    // StartAd and CloseDispose both return the state to NONE, so a second play needs a new
    // PreloadAd.
    if (requestState == RewardAdStates::NONE) {
        Log::Error("RewardAd reward video have not been preloaded");
        return false;
    }
    playRewardAdCallback = std::move(callback);
    ShowBackdrop(true);
    if (rewardedVideoAd)
        StartAd();
    else
        autoPlayWhenReady = true;
    return true;
}

// Needs an ad in hand, or value() throws: PlayWhenReady tests for one, and OnAdAvailable has just
// stored it.
void RewardAdController::StartAd() {
    RewardedVideoService::Current().Play(rewardedVideoAd.value(), *this);
    autoPlayWhenReady = false;
    requestState = RewardAdStates::NONE;
    rewardedVideoAd.reset();
}

void RewardAdController::CloseDispose() {
    rewardedVideoAd.reset();
    requestState = RewardAdStates::NONE;
    // The awaited ad will not be played, so nothing else would take the backdrop away.
    autoPlayWhenReady = false;
    ShowBackdrop(false);
}

void RewardAdController::OnAdAvailable(const VideoAd& ad) {
    if (ad.format != AdFormat::RewardedVideo)
        return;
    rewardedVideoAd = ad;
    requestState = RewardAdStates::RequestReady;
    loadRewardAdCallback.TellOnce(&ILoadRewardAdCallback::OnLoadAdAvailable);
    // If the listener has already called PlayWhenReady from inside the call above, StartAd has
    // cleared this flag and the ad does not start twice.
    if (autoPlayWhenReady)
        StartAd();
}

void RewardAdController::OnAdNotAvailable(AdFormat format) {
    if (format == AdFormat::RewardedVideo)
        FailRequest(RewardAdStates::RequestFailedNoAd, &ILoadRewardAdCallback::OnLoadAdNotAvailable);
}

void RewardAdController::OnRequestError(const std::string& description) {
    Log::Info("OnRequestError: {}", description);
    FailRequest(RewardAdStates::RequestFailedError, &ILoadRewardAdCallback::OnLoadAdError);
}

void RewardAdController::FailRequest(RewardAdStates failure, void (ILoadRewardAdCallback::*news)()) {
    rewardedVideoAd.reset();
    requestState = failure;
    ShowBackdrop(false);
    // Comes last, so a listener that calls PreloadAd from here keeps its new RequestStarted state.
    loadRewardAdCallback.TellOnce(news);
}

void RewardAdController::OnAdStarted(const VideoAd& ad) {
    if (ad.format != AdFormat::RewardedVideo)
        return;
    Log::Info("OnAdStarted. Ad {} has started", EnumName(ad.format));
    SoundManager::SetSuspended(true);
}

void RewardAdController::OnAdFinished(const VideoAdResult& result) {
    if (result.format != AdFormat::RewardedVideo)
        return;
    SoundManager::SetSuspended(false);
    // Taken down before the listener is told, because a listener that plays again at once puts it
    // back up.
    ShowBackdrop(false);
    // Both must hold: status OK with another message still counts as aborted.
    const bool watched = result.status == VideoAdResult::Status::OK && result.message == VideoAdResult::kWatched;
    playRewardAdCallback.TellOnce(watched ? &IPlayRewardAdCallback::OnWatchedToEnd
                                          : &IPlayRewardAdCallback::OnWatchedAborted);
}

void RewardAdController::ShowBackdrop(bool shown) const {
    if (adBackground)
        adBackground->GetObject().SetActive(shown);
}

} // namespace Tumbo
