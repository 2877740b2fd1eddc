#pragma once

#include <optional>

#include "framekeep/singletons/Singletons.h"
#include "services/ads/Advertisers.h"

namespace Tumbo {

enum class RewardAdStates { NONE, RequestStarted, RequestFailedNoAd, RequestFailedError, RequestReady };

class ILoadRewardAdCallback {
public:
    virtual void OnLoadAdAvailable() = 0;
    virtual void OnLoadAdNotAvailable() = 0;
    virtual void OnLoadAdError() = 0;

protected:
    ~ILoadRewardAdCallback() = default;
};

class IPlayRewardAdCallback {
public:
    virtual void OnWatchedToEnd() = 0;
    virtual void OnWatchedAborted() = 0;

protected:
    ~IPlayRewardAdCallback() = default;
};

/// A listener that may be gone before it is answered, as a panel is after a change of scene. A panel's `this`
/// converts to it.
template <class Interface>
class AdListener {
public:
    AdListener() = default;
    template <std::derived_from<Interface> Owner>
    AdListener(Owner* owner) : listener(owner), alive(owner->AliveFlag()) {}

    /// Forgets the listener, and then tells it: so it may ask again from inside the call.
    void TellOnce(void (Interface::*news)()) {
        const AdListener told = std::exchange(*this, {});
        if (told.alive && *told.alive)
            (told.listener->*news)();
    }

private:
    Interface* listener = nullptr;
    std::shared_ptr<const bool> alive;
};

/// The source of rewarded videos, as the panels that offer one see it: preload when the panel opens, play on a tap,
/// and dispose when the panel is disabled.
class IRewardAdWatcher {
public:
    /// Replaces the listener of an earlier request.
    virtual void PreloadAd(AdListener<ILoadRewardAdCallback> callback) = 0;
    /// Plays now, or when the pending request delivers. False when the request has failed, or none was made.
    virtual bool PlayWhenReady(AdListener<IPlayRewardAdCallback> callback) = 0;
    virtual void CloseDispose() = 0;
    virtual RewardAdStates RequestState() const = 0;
    virtual bool HasFailedRequest() const = 0;

protected:
    ~IRewardAdWatcher() = default;
};

/// Blacks out the scene behind the panels for as long as its object is active.
class AdBackground : public Component {
protected:
    void OnStart() override;
};

/// The game's IRewardAdWatcher, over the RewardedVideoService. It silences the game while an ad plays, and lasts for
/// the run. A panel keeps it as a `Ref<RewardAdController>`, since it may be gone first when the game ends.
class RewardAdController : public SingletonCreate<RewardAdController>,
                           public IRewardAdWatcher,
                           private RewardedVideoService::Listener {
public:
    /// The controller with its backdrop.
    static void BuildTemplate(Object& root);

    void PreloadAd(AdListener<ILoadRewardAdCallback> callback) override;
    bool PlayWhenReady(AdListener<IPlayRewardAdCallback> callback) override;
    void CloseDispose() override;
    RewardAdStates RequestState() const override { return requestState; }
    bool HasFailedRequest() const override;

    /// Optional.
    Ref<AdBackground> adBackground;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAdAvailable(const VideoAd& ad) override;
    void OnAdNotAvailable(AdFormat format) override;
    void OnRequestError(const std::string& description) override;
    void OnAdStarted(const VideoAd& ad) override;
    void OnAdFinished(const VideoAdResult& result) override;

    void FailRequest(RewardAdStates failure, void (ILoadRewardAdCallback::*news)());
    void StartAd();
    void ShowBackdrop(bool shown) const;

    RewardAdStates requestState = RewardAdStates::NONE;
    AdListener<ILoadRewardAdCallback> loadRewardAdCallback;
    AdListener<IPlayRewardAdCallback> playRewardAdCallback;
    std::optional<VideoAd> rewardedVideoAd;
    bool autoPlayWhenReady = false;
};

} // namespace Tumbo
