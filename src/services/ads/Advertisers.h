#pragma once

#include <vector>

#include "engine/core/Names.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Control.h"
#include "services/OutsideService.h"

// The two advertising libraries, as the game needs them. Both answer on the main thread, and never inside the call
// that asked. The defaults are in HouseAds.cpp.

namespace Tumbo {

enum class AdFormat { RewardedVideo, Interstitial };

constexpr auto EnumMembers(AdFormat) {
    using enum AdFormat;
    return NamedMembers<RewardedVideo, Interstitial>();
}

struct VideoAd {
    AdFormat format = AdFormat::RewardedVideo;
    /// Means something to the library alone.
    std::string id;
};

struct VideoAdResult {
    enum class Status { OK, Error };
    static constexpr std::string_view kWatched = "CLOSE_FINISHED";

    AdFormat format = AdFormat::RewardedVideo;
    Status status = Status::OK;
    std::string message;
};

/// The library that serves rewarded videos.
class RewardedVideoService : public OutsideService<RewardedVideoService> {
public:
    /// Must outlive its request, or the run.
    class Listener {
    public:
        virtual void OnAdAvailable(const VideoAd& ad) = 0;
        virtual void OnAdNotAvailable(AdFormat format) = 0;
        virtual void OnRequestError(const std::string& description) = 0;
        /// Always comes before OnAdFinished.
        virtual void OnAdStarted(const VideoAd& ad) = 0;
        virtual void OnAdFinished(const VideoAdResult& result) = 0;

    protected:
        ~Listener() = default;
    };

    static std::shared_ptr<RewardedVideoService> MakeDefault();

    virtual void Start(const std::string& appId, const std::string& securityToken) = 0;
    virtual void Request(Listener& listener, bool notifyUserOnCompletion) = 0;
    virtual void Play(const VideoAd& ad, Listener& listener) = 0;

    Event<const std::string&> nativeError;
};

/// The library that serves banners and native ads, and has a rewarded video of its own.
class AdNetwork : public OutsideService<AdNetwork> {
public:
    /// Destroying an ad disposes of it: it leaves the screen and raises nothing more.
    class Ad : public Trackable {
    public:
        virtual ~Ad() = default;
        virtual void Load() = 0;

        Event<> loaded, impression, clicked;
        Event<const std::string&> failed;
    };

    class Banner : public Ad {
    public:
        /// In the library's units, from the top of the screen to the top of the banner.
        virtual void Show(float y) = 0;
    };

    /// Texts and pictures that the game lays out itself.
    class Native : public Ad {
    public:
        /// The impression is counted while `view` is active.
        virtual void RegisterForImpression(Object& view, const std::vector<Ref<Button>>& clickable) = 0;
        virtual bool IsValid() const = 0;
        virtual void ExternalClick() = 0;
        /// Sets `icon` and `cover`, on some later frame.
        virtual void LoadPictures() = 0;

        std::string title, callToAction;
        Sprite icon, cover;
    };

    class Video : public Ad {
    public:
        virtual void Show() = 0;

        Event<> complete, willClose, closed;
    };

    static std::shared_ptr<AdNetwork> MakeDefault();

    virtual std::unique_ptr<Banner> NewBanner(const std::string& placement, float height, Object& owner) = 0;
    virtual std::unique_ptr<Native> NewNative(const std::string& placement) = 0;
    virtual std::unique_ptr<Video> NewVideo(const std::string& placement) = 0;
    /// From screen units to the library's.
    virtual float Convert(float deviceHeight) const = 0;
};

/// What the default advertisers do when asked, by the name in the setting "ads.answer".
enum class HouseAnswer { Ad, NoAd, Error, ClosedEarly };

constexpr auto EnumMembers(HouseAnswer) {
    using enum HouseAnswer;
    return NamedMembers<Ad, NoAd, Error, ClosedEarly>();
}

} // namespace Tumbo
