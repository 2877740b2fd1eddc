// The default advertisers, which show the adverts of an invented tea merchant from the game's own resources, and the
// layout of the native ad.

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "framekeep/audio/SoundManager.h"
#include "framekeep/panels/CanvasController.h"
#include "services/ads/AdHandlers.h"
#include "services/video/FilmScreen.h"
#include "theme/Theme.h"

namespace Tumbo {
namespace {

using namespace Theme;

constexpr const char* kAdvertVideo = "video/advert.webm";
constexpr const char* kSponsorName = "Pemberpot’s Fine Teas";
constexpr const char* kSponsorIcon = "board/tile_teapot";
constexpr const char* kSponsorGround = "ads/teas";
constexpr int kStripSortingOrder = CanvasController::kSortingOrder + 1;
// Sizes are multiplied by this and Convert divides by it, so a banner of 320 by 50 ad units covers
// 512 by 80 on the screen.
constexpr float kScreenUnitsPerAdUnit = 1.6f;
constexpr float kEarlyCloseMs = 1000;

// Read afresh at each call, so a changed setting applies from the next request. A text that names
// no member counts as Ad.
HouseAnswer Answer() {
    return ParseEnum<HouseAnswer>(Settings::Text("ads.answer")).value_or(HouseAnswer::Ad);
}

// ClosedEarly counts as having an ad, because it differs only once a video is playing. Banners and
// native ads treat it just like Ad.
bool HasAd(HouseAnswer answer) {
    return answer == HouseAnswer::Ad || answer == HouseAnswer::ClosedEarly;
}

/// The advert on the screen. It reports once, and then destroys its own object.
class Advert : public Component {
public:
    enum class Outcome { Watched, ClosedEarly, Failed };

    /// Call it before the game is silenced: the advert keeps to the player's own sound switch.
    static Object& Show(std::function<void(Outcome)> onEnd) {
        // The fields are filled inside the builder because OnCreate already uses the player.
        Object& object = Object::Build("Advert", [&](Object& root) {
            auto& advert = root.Add<Advert>();
            const FilmScreen screen = BuildFilmScreen(root, "Close", [&advert] { advert.End(Outcome::ClosedEarly); });
            advert.player = screen.player;
            advert.timeLeft = screen.timeLeft;
            advert.onEnd = std::move(onEnd);
        });
        object.KeepAcrossScenes();
        return object;
    }

private:
    // The listeners are added before Open, so that a failure raised while opening is heard as
    // well. The volume is set once, from the sound switch as it stands now.
    void OnCreate() override {
        player->finished.Add(this, [this] { End(Outcome::Watched); });
        player->failed.Add(this, [this](const std::string&) { End(Outcome::Failed); });
        player->SetVolume(SoundManager::SoundMuted() ? 0.f : 1.f);
        player->Open(kAdvertVideo);
        player->Play();
    }

    void Update() override {
        FilmScreen::ShowTimeLeft(*player, *timeLeft);
        // Measured on the video's own clock: at 1000 ms the advert still plays, and the first
        // frame past that ends it.
        if (closesItself && player->TimeMs() > kEarlyCloseMs)
            End(Outcome::ClosedEarly);
    }

    // The film's end, a failure, the close button and the timed close all lead here. Emptying
    // onEnd as it is taken makes the first outcome the only one reported.
    void End(Outcome outcome) {
        GetObject().Destroy();
        if (const auto report = std::exchange(onEnd, {}))
            report(outcome);
    }

    Ref<VideoPlayer> player;
    Ref<Label> timeLeft;
    std::function<void(Outcome)> onEnd;
    const bool closesItself = Answer() == HouseAnswer::ClosedEarly;
};

class HouseVideoService : public RewardedVideoService {
    void Start(const std::string& /*appId*/, const std::string& /*securityToken*/) override {}

    // The answer is chosen when the request is made, not when it is delivered. The listener is
    // held by reference until then.
    void Request(Listener& listener, bool /*notifyUserOnCompletion*/) override {
        AnswerLater([&listener, answer = Answer()] {
            if (HasAd(answer))
                listener.OnAdAvailable({.id = kAdvertVideo});
            else if (answer == HouseAnswer::NoAd)
                listener.OnAdNotAvailable(AdFormat::RewardedVideo);
            else
                listener.OnRequestError("The advertiser is set to fail");
        });
    }

    // The ad is copied, as the caller's may be gone by the time the queue runs.
    void Play(const VideoAd& ad, Listener& listener) override {
        AnswerLater([ad, &listener] {
            Advert::Show([&listener](Advert::Outcome outcome) {
                using enum VideoAdResult::Status;
                // The status alone doesn't tell whether the video was watched. Watched gives OK
                // with kWatched, an early close gives OK with "CLOSE_ABORTED", and a failure gives
                // Error with "CLOSE_ABORTED".
                listener.OnAdFinished(
                    {.status = outcome == Advert::Outcome::Failed ? Error : OK,
                     .message =
                         std::string(outcome == Advert::Outcome::Watched ? VideoAdResult::kWatched : "CLOSE_ABORTED")});
            });
            listener.OnAdStarted(ad);
        });
    }
};

/// Loads as the setting says, and takes what it has put on the screen with it.
template <class Kind>
class HouseAd : public Kind {
public:
    // What was shown hangs on another object or on none, so it would stay on the screen if the ad
    // didn't remove it.
    ~HouseAd() override {
        if (shown)
            shown->Destroy();
    }

    void Load() override {
        Later([this, answer = Answer()] {
            valid = HasAd(answer);
            // A failure reports the answer's name, such as "NoAd", as its error text. The `this->`
            // is needed because the events come from a base that depends on the template
            // parameter.
            valid ? this->loaded() : this->failed(EnumName(answer));
        });
    }

protected:
    // The ad may be destroyed between the call and the next frame, and the answer uses `this`,
    // hence WhileAlive.
    void Later(Action answer) { AnswerLater(WhileAlive(this, std::move(answer))); }

    // False until a load has been answered, so a native ad ignores clicks before that.
    bool valid = false;
    Ref<Object> shown;
};

class HouseBanner : public HouseAd<AdNetwork::Banner> {
public:
    HouseBanner(float height, Object& owner) : size(Vec2{320, height} * kScreenUnitsPerAdUnit), owner(owner) {}

    // The handler calls this on every frame, so only the first call builds the banner and counts
    // the impression; later ones just move it. A y of 450 becomes -720, since y grows upwards
    // here, and a banner 80 high then ends at 800.
    void Show(float y) override {
        if (!shown) {
            shown = owner->AddChild("Banner", [this](Object& root) { Build(root); });
            Later([this] { impression(); });
        }
        // Child 0 is the picture button, so Build has to add that before any other child.
        shown->Child(0).At(0, -y * kScreenUnitsPerAdUnit);
    }

private:
    void Build(Object& root) {
        MakeCanvas(root, kStripSortingOrder);
        const auto banner = AddPictureButton(root, "Picture", kSponsorGround, WhileAlive(this, [this] { clicked(); }))
                                .Docked(Anchor::kTop)
                                .Sized(size);
        banner->pressScale = 0.97f;
        Object& face = FaceOf(*banner);
        AddIcon(face, "Icon", kSponsorIcon, 70).Docked(Anchor::kLeft).At(14, 1);
        AddValue(face, "Name", kSponsorName, kCaption.Sized(29).Colored(kGold)).At(14, 15).Sized(350, 40);
        AddText(face, "Slogan", "Ad_Slogan", kCaption.Sized(21)).At(14, -17).Sized(350, 30);
        AddText(face, "Mark", "Ad_Mark", kCaption.Sized(14)).Docked(Anchor::kTopRight).At(-8, -6).Sized(62, 20);
        Animate(root, FadeIn("Picture"));
    }

    Vec2 size;
    Ref<Object> owner;
};

class HouseNative : public HouseAd<AdNetwork::Native> {
public:
    HouseNative() {
        title = kSponsorName;
        callToAction = Localizer::GetString("Ad_CallToAction");
        // The count waits a frame after the load.
        loaded.Add([this] { Later([this] { CountImpression(); }); });
    }

    void RegisterForImpression(Object& newView, const std::vector<Ref<Button>>& clickable) override {
        view = newView;
        for (const Ref<Button>& button : clickable)
            button->onClick.Add(this, [this] { ExternalClick(); });
    }

    bool IsValid() const override { return valid; }

    /// A tap on the button arrives twice, as a touch on the ad and as the button's click, and counts once.
    void ExternalClick() override {
        constexpr double kSameTapSeconds = 1;
        // A touch at 10.0 s counts, the button's click at 10.1 s is dropped, and a tap at 11.2 s
        // counts again. A dropped tap doesn't move lastClick, so quick tapping can't hold off the
        // next click for longer than a second.
        if (!valid || (lastClick && Time::PreciseRealNow() - *lastClick < kSameTapSeconds))
            return;
        lastClick = Time::PreciseRealNow();
        Later([this] { clicked(); });
    }

    // Both pictures are set in the same call, which lets NativeAdHandler watch the cover alone.
    void LoadPictures() override {
        Later([this] {
            icon = Sprite::Load(kSponsorIcon);
            cover = Sprite::Load(kSponsorGround);
        });
    }

private:
    // Looked at once per load: if the view is gone or inactive at that moment, no impression is
    // raised.
    void CountImpression() const {
        if (view && view->IsActiveInHierarchy())
            impression();
    }

    Ref<Object> view;
    std::optional<double> lastClick;
};

// Closing is reported after every outcome, a failure included, while complete comes first and only
// for a film watched to its end. Keeping the advert in `shown` lets the destructor take it off the
// screen.
class HouseVideo : public HouseAd<AdNetwork::Video> {
    void Show() override {
        shown = Advert::Show(WhileAlive(this, [this](Advert::Outcome outcome) {
            if (outcome == Advert::Outcome::Watched)
                complete();
            willClose();
            closed();
        }));
        Later([this] { impression(); });
    }
};

// The placements are ignored, so every identifier gets the same advert.
class HouseNetwork : public AdNetwork {
    std::unique_ptr<Banner> NewBanner(const std::string& /*placement*/, float height, Object& owner) override {
        return std::make_unique<HouseBanner>(height, owner);
    }
    std::unique_ptr<Native> NewNative(const std::string& /*placement*/) override {
        return std::make_unique<HouseNative>();
    }
    std::unique_ptr<Video> NewVideo(const std::string& /*placement*/) override {
        return std::make_unique<HouseVideo>();
    }
    float Convert(float deviceHeight) const override { return deviceHeight / kScreenUnitsPerAdUnit; }
};

} // namespace

std::shared_ptr<RewardedVideoService> RewardedVideoService::MakeDefault() {
    return std::make_shared<HouseVideoService>();
}

std::shared_ptr<AdNetwork> AdNetwork::MakeDefault() {
    return std::make_shared<HouseNetwork>();
}

void NativeAdHandler::BuildTemplate(Object& root) {
    // The strip is 100 - 8 = 92 high, which leaves a gap of 8 below it.
    constexpr Vec2 kStripSize{680, kAdStripHeight - 8};
    MakeCanvas(root, kStripSortingOrder);
    // The equal margins above and below keep the frame centred on the screen, as ReportTouchOnAd
    // requires. The strips have their top on the frame's lower edge and so lie in the free 100
    // beneath it.
    Object& frame = root.AddChild("NativeAd").Stretched(0, kAdStripHeight, 0, kAdStripHeight);
    auto& handler = frame.Add<NativeAdHandler>();
    const auto addStrip = [&](std::string name) -> Object& {
        return frame.AddChild(std::move(name)).Anchored(Anchor::kBottom).Pivoted(Anchor::kTop).Sized(kStripSize);
    };

    // The name is what ToggleAdObjects looks for. The CanvasGroup lets the icon and text fade with
    // the picture.
    Object& voucher = addStrip("Voucher");
    voucher.Add<CanvasGroup>().catchesPointer = false;
    handler.VoucherBanner = voucher.Add<Image>("ads/vouchers");
    AddIcon(voucher, "Icon", "icons/voucher", 76).Docked(Anchor::kLeft).At(20, 1);
    AddText(voucher, "Text", "Ad_Vouchers", kCaption.Sized(28)).Stretched(110, 8, 30, 12);

    // Starts inactive, so the voucher shows until an ad has loaded. The title, the icon and the
    // button's text are empty until then.
    Object& ad = addStrip("Ad").SetActive(false);
    handler.coverImage1 = AddImage(ad, "Cover").Stretched();
    handler.iconImage1 = AddIcon(ad, "Icon", {}, 78).Docked(Anchor::kLeft).At(16, 1);
    handler.title = AddValue(ad, "Title", {}, kCaption.Sized(29).Colored(kGold).Aligned(TextAlign::Left))
                        .Stretched(106, 10, 220, 36);
    AddText(ad, "Mark", "Ad_Mark", kCaption.Sized(17).Aligned(TextAlign::Left)).Stretched(106, 54, 220, 14);
    const auto action =
        AddTextButton(ad, "Action", Plain({}), {}, {Hue::Orange, {190, 66}}).Docked(Anchor::kRight).At(-16, 0);
    handler.callToActionButton = action;
    handler.callToAction = action->textObject;
}

} // namespace Tumbo
