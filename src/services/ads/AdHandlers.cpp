/*
 * Runs banners, native ads and rewarded videos as state machines on loadState. An ad's answer sets
 * the state and Update acts on it afterwards, so a new ad is made outside the events of the one it
 * replaces. StartLoad asks for an ad, Loading waits, and IsLoaded or HasFailed holds the answer. A
 * failure leads back to StartLoad after a pause, as long as attempts remain. Dispose stops the
 * routines and then drops the ad.
 */
#include "services/ads/AdHandlers.h"

#include "engine/animation/Tween.h"
#include "engine/input/Input.h"
#include "engine/io/Http.h"
#include "engine/ui/Canvas.h"
#include "framekeep/audio/SoundManager.h"
#include "services/ads/RewardAdController.h"
#include "services/analytics/SDKMessenger.h"

namespace Tumbo {
namespace {

/// In the network's units.
constexpr float kBannerHeight = 50;
constexpr float kBannerRetrySeconds = 30, kQuickRetrySeconds = 0.5f;
constexpr float kFadeSeconds = 1;
constexpr float kNativeLingerSeconds = 2, kVideoLingerSeconds = 1;
constexpr int kOverlaySortingOrder = 960;

// The Ref is tested when the delay ends, as the object may have gone by then, for instance after a
// second Dispose.
void DestroyAfter(Component& component, Ref<Object> object, float seconds) {
    component.CallAfter(seconds, [object] {
        if (object)
            object->Destroy();
    });
}

} // namespace

// Loading is set after Load returns, so this relies on the ad never answering inside the call. An
// answer given there would be overwritten, and the handler would wait for ever.
void AdLoader::BeginLoad(AdNetwork::Ad& ad) {
    ad.loaded.Add(this, [this] { loadState = AdLoadingState::IsLoaded; });
    ad.failed.Add(this, [this](const std::string&) { loadState = AdLoadingState::HasFailed; });
    ad.Load();
    loadState = AdLoadingState::Loading;
    ++loadAttempts;
}

// The location is captured by reference and must outlive the ad, so the handlers pass their own
// member. The view in `what` is copied to a string, because its text need not last until the
// events come.
void AdLoader::ReportShownAndClicked(AdNetwork::Ad& ad, AdType type, const AdLocation& location, std::string_view what,
                                     std::function<void(std::string)> note) {
    ad.impression.Add(this, [type, &location, what = std::string(what), note] {
        SDKMessenger::ReportAd(type, AdAction::Impression, location);
        note(what + " logged impression.");
    });
    ad.clicked.Add(this, [type, &location, what = std::string(what), note] {
        SDKMessenger::ReportAd(type, AdAction::Clicked, location);
        note(what + " clicked.");
    });
}

// Update calls this on every frame spent in HasFailed, and loadingDelayed keeps that to one pause.
// With MaxRetries at 5, failures one to four each start a pause, and after the fifth the state is
// left as it is.
void AdLoader::RetryAfter(float seconds) {
    if (loadAttempts < MaxRetries && !loadingDelayed)
        StartRoutine(Pause(seconds));
}

Routine AdLoader::Pause(float seconds) {
    loadingDelayed = true;
    co_yield RealSeconds{seconds};
    loadState = AdLoadingState::StartLoad;
    loadingDelayed = false;
}

// Stopping the routines also ends a Pause halfway, before it can clear loadingDelayed. The flag is
// cleared here, or no later failure could start a new pause. Fades run by the same component end
// too.
void AdLoader::StopLoading() {
    loadState = AdLoadingState::none;
    loadingDelayed = false;
    StopAllRoutines();
}

void AdLoader::SetStatus(std::string text) {
    Log::Debug(text);
    msg = std::move(text);
}

// The handlers may call this each time they are enabled, so an existing overlay is kept and no
// second one is added.
void AdLoader::AddDevelopmentOverlay(float width) {
    if (!kDevelopmentBuild || overlay)
        return;
    // Beside the handler's own children, which a native ad switches on and off.
    Object& parent = GetObject().Parent() ? *GetObject().Parent() : GetObject();
    Object& sheet = parent.AddChild("AdStatus").Stretched();
    MakeCanvas(sheet, kOverlaySortingOrder);
    overlay = AddLabel(sheet, "Status").Docked(Anchor::kTopLeft).At(25, -25).Sized(width, 100);
    overlay->style.size = 14;
    overlay->style.align = TextAlign::Left;
}

void AdLoader::LateUpdate() {
    if (overlay)
        overlay->SetText(EnumName(loadState) + "\n" + msg);
}

// Location is set only after the component is added, so OnEnable must not rely on it.
BannerAdHandler& BannerAdHandler::Create(AdLocation location) {
    auto& banner = Object::Create("BannerAd").Add<BannerAdHandler>();
    banner.Location = location;
    return banner;
}

void BannerAdHandler::OnEnable() {
    GetObject().KeepAcrossScenes();
    AddDevelopmentOverlay(200);
    if (Network::IsReachable())
        loadState = AdLoadingState::StartLoad;
}

// Show is called on every frame while the banner is loaded, so it has to bear repetition. For a
// screen 800 units high and 1.6 screen units to one of the network's, the top of the banner is at
// 800 / 1.6 - 50 = 450.
void BannerAdHandler::Update() {
    if (loadState == AdLoadingState::StartLoad)
        LoadAd();
    else if (loadState == AdLoadingState::IsLoaded)
        adView->Show(AdNetwork::Current().Convert(kScreenSize.y) - kBannerHeight);
    else if (loadState == AdLoadingState::HasFailed)
        RetryAfter(kBannerRetrySeconds);
}

// After a failure this replaces the old ad, which is destroyed with its listeners, so each new ad
// needs all of them again.
void BannerAdHandler::LoadAd() {
    adId = SDKKeys::AN_BottomBanner_Android.Value();
    adView = AdNetwork::Current().NewBanner(adId, kBannerHeight, GetObject());
    adView->loaded.Add(this, [this] { SetStatus("Ad view loaded."); });
    adView->failed.Add(this,
                       [this](const std::string& error) { SetStatus("Ad view failed to load with error: " + error); });
    ReportShownAndClicked(*adView, AdType::Banner, Location, "Ad view",
                          [this](std::string text) { SetStatus(std::move(text)); });
    BeginLoad(*adView);
}

void BannerAdHandler::Dispose() {
    StopLoading();
    adView.reset();
}

// Gives null when the template can't be made or holds no handler. Canvas is the root of the whole
// instance, above the handler's own object, so that Dispose removes everything.
Ref<NativeAdHandler> NativeAdHandler::GetAd(AdLocation location) {
    Object* instance = Templates::Instantiate(kTemplatePath);
    NativeAdHandler* handler = instance ? instance->GetInChildren<NativeAdHandler>() : nullptr;
    if (handler) {
        handler->Canvas = instance;
        handler->Location = location;
    }
    return handler;
}

// The canvas is switched off first, so ToggleAdObjects hides the ad without starting fades on a
// strip that is leaving.
void NativeAdHandler::Dispose() {
    if (Canvas)
        Canvas->SetActive(false);
    ToggleAdObjects(false);
    StopLoading();
    nativeAd.reset();
    DestroyAfter(*this, Canvas, kNativeLingerSeconds);
}

void NativeAdHandler::OnEnable() {
    AddDevelopmentOverlay(kScreenSize.x);
    if (!Network::IsReachable())
        return ToggleAdObjects(false);
    adId = SDKKeys::AN_NativeAd_Android.Value();
    title->SetText({});
    loadState = AdLoadingState::StartLoad;
}

// The state none is where the strip rests, with or without an ad, and only there are touches
// looked for.
void NativeAdHandler::Update() {
    switch (loadState) {
    case AdLoadingState::none: return ReportTouchOnAd();
    case AdLoadingState::StartLoad: return LoadAd();
    case AdLoadingState::IsLoaded:
        ToggleAdObjects(true);
        // Leaving IsLoaded at once keeps the fades from being started again on each frame.
        loadState = AdLoadingState::none;
        return;
    case AdLoadingState::HasFailed:
        // One frame starts the pause and the next reports; the last failure does neither.
        if (!loadingDelayed)
            return RetryAfter(kQuickRetrySeconds);
        SDKMessenger::ReportAd(AdType::NativeAd, AdAction::Failed, Location);
        // This doesn't cancel the retry: the running pause sets StartLoad itself when it ends.
        loadState = AdLoadingState::none;
        return;
    default: return;
    }
}

// The pictures arrive some frames after the texts, with no event, so they are looked for here. A
// new cover is the sign to take both.
void NativeAdHandler::LateUpdate() {
    AdLoader::LateUpdate();
    if (nativeAd && nativeAd->cover && nativeAd->cover != coverImage1->sprite) {
        coverImage1->sprite = nativeAd->cover;
        iconImage1->sprite = nativeAd->icon;
    }
}

/// The ad hangs below the handler's rectangle, which is centred on the screen.
void NativeAdHandler::ReportTouchOnAd() {
    // On a screen 1280 high with 100 left free below the rectangle, its local bottom is at -540.
    // Then 640 - 540 = 100, and a press below 100 counts as a touch on the ad.
    const float adTop = kScreenSize.y / 2 - std::abs(GetObject().LocalRect().At(Anchor::kBottom).y);
    if (Input::PointerWentDown() && Input::PointerPosition().y < adTop && nativeAd && nativeAd->IsValid())
        nativeAd->ExternalClick();
}

void NativeAdHandler::LoadAd() {
    nativeAd = AdNetwork::Current().NewNative(adId);
    nativeAd->RegisterForImpression(GetObject(), {callToActionButton});
    nativeAd->loaded.Add(this, [this] {
        Note("Native ad loaded. Loading images...");
        nativeAd->LoadPictures();
        title->SetText(nativeAd->title);
        callToAction->SetText(nativeAd->callToAction);
    });
    nativeAd->failed.Add(this,
                         [this](const std::string& error) { Note("Native ad failed to load with error: " + error); });
    ReportShownAndClicked(*nativeAd, AdType::NativeAd, Location, "Native ad",
                          [this](std::string text) { Note(std::move(text)); });
    BeginLoad(*nativeAd);
}

// Walks a copy of the list, so that changes to the children during SetActive can't upset the loop.
// The child named "Voucher" stays active, since it is faded instead; the name must match the one
// in BuildTemplate.
void NativeAdHandler::ToggleAdObjects(bool status) {
    for (Object* child : std::vector(GetObject().Children()))
        if (child->name != "Voucher")
            child->SetActive(status);
    if (!IsActiveAndEnabled())
        return;
    Fade(coverImage1, status);
    Fade(iconImage1, status);
    Fade(VoucherBanner, !status);
}

// Each fade starts from a fixed end, whatever the alpha was before. A quarter of the way through,
// a picture fading in is at 0.25 and one fading out at 0.75.
void NativeAdHandler::Fade(Ref<Image> picture, bool in) {
    if (!picture)
        return;
    // What is written on a picture fades with it.
    const Ref<CanvasGroup> group = picture->GetObject().Get<CanvasGroup>();
    StartRoutine(Tween(Timing::Real(kFadeSeconds, Ease::Linear), [picture, group, in](float progress) {
        (group ? group->alpha : picture->color.a) = in ? progress : 1 - progress;
    }));
}

void NativeAdHandler::Note(std::string text) {
    if (VerboseLogging)
        SetStatus(std::move(text));
}

Ref<RewardVideoPlayer> RewardVideoPlayer::GetAndPreload(Action OnLoadFail, Action OnWatched) {
    if (!Network::IsReachable())
        return nullptr;
    auto& player = Object::Create("Ad Player").Add<RewardVideoPlayer>();
    player.Load(std::move(OnLoadFail), std::move(OnWatched));
    // Must follow Load, which clears the flag; otherwise the video would play as soon as it had
    // loaded.
    player.usePreload = true;
    return player;
}

void RewardVideoPlayer::Load(Action OnLoadFail, Action OnWatched) {
    onLoadFail = std::move(OnLoadFail);
    onWatched = std::move(OnWatched);
    usePreload = false;
    adId = SDKKeys::AN_RewardVideo_Android.Value();
    loadState = AdLoadingState::StartLoad;
}

// The background is shared by all players in a run and made only if none stands. playWhenReady
// also tells Dispose that this player asked for it.
void RewardVideoPlayer::PlayWhenReady() {
    if (!*adBackground)
        adBackground = Object::Create("adBackground").Add<AdBackground>().GetObject();
    playWhenReady = true;
}

void RewardVideoPlayer::OnCreate() {
    GetObject().KeepAcrossScenes();
    AddDevelopmentOverlay(kScreenSize.x);
}

void RewardVideoPlayer::Update() {
    switch (loadState) {
    case AdLoadingState::StartLoad: return LoadAd();
    case AdLoadingState::IsLoaded:
        if (!usePreload || playWhenReady)
            ShowAd();
        return;
    case AdLoadingState::HasFailed:
        // Failures one to four lead to another try after half a second. The fifth calls
        // onLoadFail, if there is one, and closes the player.
        if (loadAttempts < MaxRetries || !onLoadFail)
            return RetryAfter(kQuickRetrySeconds);
        loadState = AdLoadingState::Close;
        return onLoadFail();
    case AdLoadingState::Completed:
        SoundManager::SetSuspended(false);
        loadState = AdLoadingState::Close;
        if (onWatched)
            onWatched();
        return;
    // Dispose sets the state to none, so this case runs once, and the object lingers a second
    // before it goes.
    case AdLoadingState::Close: Dispose(); return DestroyAfter(*this, GetObject(), kVideoLingerSeconds);
    default: return;
    }
}

void RewardVideoPlayer::LoadAd() {
    rewardedVideoAd = AdNetwork::Current().NewVideo(adId);
    const auto note = [this](Event<>& event, const char* text) { event.Add(this, [this, text] { SetStatus(text); }); };
    note(rewardedVideoAd->loaded, "RewardedVideo ad loaded.");
    note(rewardedVideoAd->impression, "RewardedVideo ad logged impression.");
    note(rewardedVideoAd->clicked, "RewardedVideo ad clicked.");
    note(rewardedVideoAd->complete, "Reward Vid Complete");
    note(rewardedVideoAd->closed, "Reward Vid Closed");
    rewardedVideoAd->failed.Add(
        this, [this](const std::string& error) { SetStatus("RewardedVideo ad failed to load with error: " + error); });
    // Only the state moves here. Dropping the ad at this point would destroy the event while it is
    // being raised.
    rewardedVideoAd->closed.Add(this, [this] { loadState = AdLoadingState::Completed; });
    BeginLoad(*rewardedVideoAd);
}

// The state leaves IsLoaded so that the next Update doesn't show the video again. The sound is
// suspended after Show, because the default advert reads the player's sound switch while Show
// runs.
void RewardVideoPlayer::ShowAd() {
    loadAttempts = 0;
    loadState = AdLoadingState::none;
    rewardedVideoAd->Show();
    SoundManager::SetSuspended(true);
}

// The exchange lets a player take the shared background away only once, and only if it asked for
// it, so a second Dispose from OnDestroy leaves another player's background alone.
void RewardVideoPlayer::Dispose() {
    StopLoading();
    if (std::exchange(playWhenReady, false) && *adBackground)
        (*adBackground)->Destroy();
    rewardedVideoAd.reset();
}

} // namespace Tumbo
