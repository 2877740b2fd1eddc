#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/ads/AdHelpers.h"
#include "services/ads/Advertisers.h"

namespace Tumbo {

/// Banners and native ads lie along the bottom of the screen, in front of the panels, and are no taller than this.
inline constexpr float kAdStripHeight = 100;

/// What the wrappers of the AdNetwork share: the state of the load, the count of attempts, and the pause before the
/// next. A development build shows the state and the last status in a corner of the screen.
class AdLoader : public Component {
public:
    static constexpr int MaxRetries = 5;

    AdLoadingState loadState = AdLoadingState::none;
    int loadAttempts = 0;

protected:
    /// Lets the ad's answer move the state on, and counts the attempt.
    void BeginLoad(AdNetwork::Ad& ad);
    /// Tells the analytics when the ad is seen and when it is pressed, and notes it. The location is read each time,
    /// as the handler may have moved on to another.
    void ReportShownAndClicked(AdNetwork::Ad& ad, AdType type, const AdLocation& location, std::string_view what,
                               std::function<void(std::string)> note);
    /// Back to StartLoad after that much real time, unless a pause is running or the attempts are used up.
    void RetryAfter(float seconds);
    void StopLoading();
    void SetStatus(std::string text);
    void AddDevelopmentOverlay(float width);
    void LateUpdate() override;

    std::string adId;
    bool loadingDelayed = false;

private:
    Routine Pause(float seconds);

    std::string msg;
    Ref<Label> overlay;
};

/// Keeps a banner at the bottom of the screen for as long as its object exists. The panel that made it destroys the
/// object when it is disabled.
class BannerAdHandler : public AdLoader {
public:
    /// On a new object named "BannerAd", which outlives the scene.
    static BannerAdHandler& Create(AdLocation location);

    AdLocation Location = AdLocation::Teatable;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override { Dispose(); }

private:
    void LoadAd();
    void Dispose();

    std::unique_ptr<AdNetwork::Banner> adView;
};

/// A strip at the bottom of the screen that shows a native ad, or the voucher banner while there is none. A panel
/// takes one when it shows, keeps a `Ref`, and disposes of it when it hides. It also ends with the scene.
class NativeAdHandler : public AdLoader {
public:
    static constexpr const char* kTemplatePath = "AdPrefabs/NativeAdCanvas";
    static void BuildTemplate(Object& root);

    static Ref<NativeAdHandler> GetAd(AdLocation location);
    /// Harmless a second time.
    void Dispose();

    Ref<Label> title;
    Ref<Image> coverImage1;
    Ref<Image> iconImage1;
    Ref<Label> callToAction;
    Ref<Button> callToActionButton;
    /// Optional.
    Ref<Image> VoucherBanner;
    bool VerboseLogging = false;
    Ref<Object> Canvas;
    AdLocation Location = AdLocation::Teatable;

protected:
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void LoadAd();
    void ReportTouchOnAd();
    void ToggleAdObjects(bool status);
    void Fade(Ref<Image> picture, bool in);
    void Note(std::string text);

    std::unique_ptr<AdNetwork::Native> nativeAd;
};

/// Plays the AdNetwork's own rewarded video. The panels use RewardAdController instead. It destroys its own object
/// when it is done.
class RewardVideoPlayer : public AdLoader {
public:
    /// Loads, and waits for `PlayWhenReady`. None without a network.
    static Ref<RewardVideoPlayer> GetAndPreload(Action OnLoadFail, Action OnWatched);
    /// Loads, and plays at once.
    void Load(Action OnLoadFail, Action OnWatched);
    void PlayWhenReady();

protected:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override { Dispose(); }

private:
    void LoadAd();
    void ShowAd();
    void Dispose();

    static inline PerRun<Ref<Object>> adBackground;

    std::unique_ptr<AdNetwork::Video> rewardedVideoAd;
    Action onLoadFail, onWatched;
    bool usePreload = false;
    bool playWhenReady = false;
};

} // namespace Tumbo
