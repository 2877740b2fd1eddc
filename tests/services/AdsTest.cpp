/*
 * Drives rewarded videos, banners and native ads through simulated time and checks what they tell
 * their callers and the log. Callbacks are collected as words in a list of the fixture and
 * compared through Happened(), while Reported() picks the analytics events out of the log and
 * empties it, so a second check sees just what came after the first. The outcome of a request is
 * steered by a setting that has to be in place before the ad is asked for. Sound switches, the
 * backdrop and the ad objects are examined as well, because an advert has to give back what it
 * took.
 */
#include "engine/io/Json.h"
#include "engine/io/Preferences.h"
#include "framekeep/audio/SoundManager.h"
#include "services/ServicesFixture.h"
#include "services/ads/AdHandlers.h"
#include "services/ads/RewardAdController.h"

namespace Tumbo::Testing {
namespace {

void SetAnswer(HouseAnswer answer) {
    Settings::Set("ads.answer", EnumName(answer));
}

// It is a Component so that a test can destroy its object while a request is still open. It holds
// a reference to the list it writes to, so that list must outlive it.
class Offer : public Component, public ILoadRewardAdCallback, public IPlayRewardAdCallback {
public:
    explicit Offer(std::vector<std::string>& heard) : heard(heard) {}

    void OnLoadAdAvailable() override { heard.emplace_back("available"); }
    void OnLoadAdNotAvailable() override { heard.emplace_back("none"); }
    void OnLoadAdError() override { heard.emplace_back("error"); }
    void OnWatchedToEnd() override { heard.emplace_back("watched"); }
    void OnWatchedAborted() override { heard.emplace_back("aborted"); }

private:
    std::vector<std::string>& heard;
};

class RewardedVideo : public ServicesFixture {
protected:
    // The member initialisers below run before this body, so the listener already exists when the
    // first frame passes.
    RewardedVideo() { Step(); }

    static bool BackdropShows() { return Object::FindFirst<AdBackground>() != nullptr; }
    // Playing is asked for in the same frame as the preload and must be accepted even if the
    // answer later turns out to be no ad. ASSERT_TRUE leaves this helper only, so the calling test
    // runs on after a refusal.
    void AskAndPlay() {
        ads.PreloadAd(&offer);
        ASSERT_TRUE(ads.PlayWhenReady(&offer));
    }

    IRewardAdWatcher& ads = *RewardAdController::Instance();
    Offer& offer = Spawn<Offer>(happened);
};

TEST_F(RewardedVideo, PlaysWhenItArrivesAndGivesEachSwitchBack) {
    // Music is muted beforehand and sound is not, so simply switching both on, or both off,
    // afterwards would fail the checks below.
    SoundManager::SetMusicMuted(true);
    AskAndPlay();
    EXPECT_TRUE(BackdropShows());
    RunFor(1);
    EXPECT_TRUE(SoundManager::SoundMuted());
    // A key that was never written also reads as 0 here.
    EXPECT_EQ(Preferences::GetInt("SoundManager.SoundMuted", 0), 0) << "closing the game now must not leave it silent";

    RunFor(6);
    EXPECT_THAT(Happened(), ElementsAre("available", "watched"));
    EXPECT_TRUE(SoundManager::MusicMuted());
    EXPECT_FALSE(SoundManager::SoundMuted());
    EXPECT_FALSE(BackdropShows());
    // The ad has been used up, and without a new preload there is nothing to play.
    EXPECT_FALSE(ads.PlayWhenReady(&offer));
}

TEST_F(RewardedVideo, AnythingLessEarnsNothing) {
    const std::pair<HouseAnswer, std::vector<std::string>> cases[] = {
        {HouseAnswer::NoAd, {"none"}},
        {HouseAnswer::Error, {"error"}},
        {HouseAnswer::ClosedEarly, {"available", "aborted"}}};
    // The cases share one controller, so they also show that a failed request does not block the
    // next one. An ad closed early did arrive, which is why it does not count as a failed request.
    for (const auto& [answer, heard] : cases) {
        SCOPED_TRACE(EnumName(answer));
        SetAnswer(answer);
        AskAndPlay();
        RunFor(8);
        EXPECT_EQ(Happened(), heard);
        EXPECT_EQ(ads.HasFailedRequest(), answer != HouseAnswer::ClosedEarly);
        EXPECT_FALSE(BackdropShows() || SoundManager::SoundMuted());
    }
}

TEST_F(RewardedVideo, APanelThatHasGoneLeavesNoBackdropAndHearsNothing) {
    AskAndPlay();
    ads.CloseDispose();
    // Ad and listener both go before a frame has passed since the request, and the second that
    // follows gives a late answer time to do harm.
    offer.GetObject().DestroyNow();
    RunFor(1);
    EXPECT_FALSE(BackdropShows() || Object::FindByName("Advert"));
    EXPECT_THAT(Happened(), IsEmpty());
}

using NetworkAds = ServicesFixture;

TEST_F(NetworkAds, ABannerShowsAtTheBottomAndGoesWithItsObject) {
    Object& banner = BannerAdHandler::Create(AdLocation::LevelSkip).GetObject();
    RunFor(1);
    hand.Tap(Vec2{360, 5});
    EXPECT_THAT(Reported(), ElementsAre("Ad:Banner:LevelSkip:Impression", "Ad:Banner:LevelSkip:Clicked"));
    // The strip ends below kAdStripHeight, so this tap must not count, and neither must the one
    // made after the object is destroyed.
    hand.Tap(Vec2{360, kAdStripHeight});
    banner.Destroy();
    hand.Tap(Vec2{360, 5});
    EXPECT_THAT(Reported(), IsEmpty());
}

TEST_F(NetworkAds, AFailingBannerTriesFiveTimesHalfAMinuteApartWhileTheGameIsPaused) {
    SetAnswer(HouseAnswer::Error);
    Time::SetScale(0);
    const BannerAdHandler& banner = BannerAdHandler::Create(AdLocation::LevelStart);
    // A round lasts 29 + 1 = 30 seconds at 60 frames each. The count is read at 29, 59, 89, 119,
    // 149 and 179 seconds, giving 1 to 5 and then 5 again because no sixth attempt is made. The
    // time scale is 0 throughout, so the retry delay cannot depend on scaled time.
    for (const int attempts : {1, 2, 3, 4, 5, 5}) {
        Step(60 * 29);
        EXPECT_EQ(banner.loadAttempts, attempts);
        Step(60);
    }
    EXPECT_THAT(Reported(), IsEmpty());
}

TEST_F(NetworkAds, ANativeAdReportsAllButItsLastFailure) {
    SetAnswer(HouseAnswer::NoAd);
    const auto ad = NativeAdHandler::GetAd(AdLocation::LevelComplete);
    RunFor(10);
    EXPECT_EQ(ad->loadAttempts, 5);
    // Five attempts leave four reports, as the last failure is not sent.
    EXPECT_EQ(Reported(), std::vector<std::string>(4, "Ad:NativeAd:LevelComplete:Failed"));
}

TEST_F(NetworkAds, ANativeAdReplacesTheVoucherBannerAndCountsATapOnce) {
    const auto ad = NativeAdHandler::GetAd(AdLocation::SpinTheWheel);
    RunFor(2);
    EXPECT_TRUE(ad->coverImage1->sprite && ad->title->IsActiveAndEnabled());
    hand.Tap(Vec2{360, kAdStripHeight + 5});
    hand.Tap(ad->callToActionButton->GetObject());
    RunFor(2);
    hand.Tap(Vec2{5, 5});
    Step(2);
    EXPECT_THAT(Reported(), ElementsAre("Ad:NativeAd:SpinTheWheel:Impression", "Ad:NativeAd:SpinTheWheel:Clicked",
                                        "Ad:NativeAd:SpinTheWheel:Clicked"));
}

TEST_F(NetworkAds, ADisposedOrOfflineNativeAdLoadsNothing) {
    const auto disposed = NativeAdHandler::GetAd(AdLocation::LevelComplete);
    Step();
    disposed->Dispose();
    // Disposing twice must be harmless. The handle itself turns false once its target is gone.
    disposed->Dispose();
    // The fixture's constructor sets this override to true again for the next test built on it.
    Network::OverrideReachable(false);
    const auto offline = NativeAdHandler::GetAd(AdLocation::LevelComplete);
    RunFor(3);
    EXPECT_FALSE(disposed);
    EXPECT_FALSE(offline->title->IsActiveAndEnabled());
    EXPECT_TRUE(offline->VoucherBanner->IsActiveAndEnabled());
    EXPECT_THAT(Reported(), IsEmpty());
}

TEST_F(NetworkAds, TheNetworksVideoWaitsToBePlayedOrGivesUp) {
    auto player = RewardVideoPlayer::GetAndPreload(Note("failed"), Note("watched"));
    // The video has long arrived by now, yet it stays loaded until PlayWhenReady is called.
    RunFor(10);
    EXPECT_EQ(player->loadState, AdLoadingState::IsLoaded);
    player->PlayWhenReady();
    RunFor(1);
    EXPECT_TRUE(SoundManager::SoundMuted());
    RunFor(7);
    // After playing to its end the player removes itself, so the handle tests false, and the sound
    // and the backdrop are restored.
    EXPECT_FALSE(player || SoundManager::SoundMuted() || Object::FindFirst<AdBackground>());

    SetAnswer(HouseAnswer::Error);
    player = RewardVideoPlayer::GetAndPreload(Note("failed"), Note("watched"));
    RunFor(5);
    EXPECT_FALSE(player);
    EXPECT_THAT(Happened(), ElementsAre("watched", "failed"));
}

} // namespace
} // namespace Tumbo::Testing
