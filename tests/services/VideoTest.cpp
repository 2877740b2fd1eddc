/*
 * Plays real clips frame by frame and checks which chapter is showing, where the player stands and
 * what can be heard. The character's displays borrow a player from a manager in the same scene, so
 * starting one display can take the player from another, which then falls back to a still picture.
 * Reactions run to the end of their chapter and hand over to idling, unless a direct call, a
 * booster animation or another clip steps in. Simpler clip controllers, a mood player and the
 * full-screen film viewer are tested in the same way.
 */
#include "engine/video/VideoPlayer.h"
#include "framekeep/audio/SoundManager.h"
#include "platform/OpenAlDevice.h"
#include "services/ServicesFixture.h"
#include "services/video/AdVideoController.h"
#include "services/video/ClipPlayers.h"

namespace Tumbo::Testing {
namespace {

using testing::AnyOf;

class CharacterVideo : public ServicesFixture {
protected:
    // By now the members below have been built, and two frames let the first idle chapter begin.
    CharacterVideo() { Step(2); }

    int ChapterPlaying() const { return portrait.currentPlayingChapter; }
    // The default player must not be null here. The test that clears it takes its reference
    // beforehand.
    VideoPlayer& Player() const { return *manager.defaultPlayer; }

    // The order of these three members matters: the scene has to exist before the manager and the
    // portrait are added to it.
    Object& scene = Object::Create("Scene");
    MediaPlayerManager& manager = AddMediaPlayerManager(scene);
    MediaDisplayInGame& portrait = AddCharacterVideo(scene, "Portrait");
};

class HeardVideo : public ServicesFixture {
protected:
    // The loopback device is a member and so is built before this body runs, but after the base
    // class has started the services.
    HeardVideo() { App().GetDevices().Set<AudioDevice>(speakers); }

    /// The loudness of the mix while the game runs that long.
    double Loudness(float seconds) {
        // Gives the root mean square of the samples. For each game frame exactly 1/60 second of
        // sound is drawn, so the mix neither runs ahead of the game nor falls behind it; 0.25
        // seconds come to 15 frames. The time must round to at least one frame, or the result
        // would be 0 divided by 0.
        double sum = 0;
        int count = 0;
        for (int frame = RoundToInt(seconds * 60); frame > 0; --frame) {
            Step();
            for (const float sample : speakers->Render(1.F / 60))
                sum += double{sample} * sample, ++count;
        }
        return std::sqrt(sum / count);
    }

    std::shared_ptr<Platform::LoopbackAudioDevice> speakers = Platform::MakeLoopbackAudioDevice();
};

TEST_F(HeardVideo, ItsSoundPlaysOnLongerThanTheCardHoldsAndStopsWithIt) {
    auto& player = Spawn<VideoPlayer>();
    player.Open("video/advert.webm");
    player.Play();
    Step();
    EXPECT_GT(Loudness(0.5F), 0.02);
    EXPECT_GT(Loudness(2.5F), 0.02) << "decoded a little at a time, it must be fed as it plays";
    player.Pause();
    EXPECT_LT(Loudness(0.25F), 0.001);
    // The seek happens while paused, and the sound has to come back from the new position.
    player.SeekMs(1000);
    player.Play();
    EXPECT_GT(Loudness(0.5F), 0.02);
}

TEST_F(CharacterVideo, IdlesFromChapterToChapterWithoutRepeatingOrRunningOver) {
    // Chapter starts in milliseconds. The sixth entry serves as the end of chapter 4, so
    // starts[chapter + 1] stays in range as long as the chapter is at most 4, which the assertion
    // in the loop makes sure of.
    const std::array starts{0.f, 6755.f, 10105.f, 14095.f, 20598.f, 25810.f};
    EXPECT_NE(ChapterPlaying(), 0);
    for (int turn = 0; turn < 20; ++turn) {
        const int chapter = ChapterPlaying();
        ASSERT_LE(chapter, 4);
        EXPECT_NEAR(Player().TimeMs(), starts[chapter], 40);
        // Keeps the last time seen before the chapter changes. For chapter 2, which runs from
        // 10105 to 14095, it has to end up above 14005 and below 14095: near the end, yet never
        // showing a frame of the next chapter.
        float latest = 0;
        while (ChapterPlaying() == chapter) {
            latest = Player().TimeMs();
            ASSERT_LT(latest, starts[chapter + 1]);
            Step();
        }
        EXPECT_GT(latest, starts[chapter + 1] - 90);
    }
}

TEST_F(CharacterVideo, AReactionIsInterruptedOnlyByADirectCall) {
    portrait.PlayClip(CharAnimType::Good);
    const int good = ChapterPlaying();
    // Good has four chapters to choose from, so the test remembers which one it got.
    EXPECT_THAT(good, AnyOf(5, 6, 9, 10));
    // PlayClip gives way to a running reaction, for another reaction as much as for idling,
    // whereas PlayGreat below cuts in.
    portrait.PlayClip(CharAnimType::Great);
    portrait.PlayClip(CharAnimType::Idle);
    EXPECT_EQ(ChapterPlaying(), good);

    portrait.PlayGreat();
    const int great = ChapterPlaying();
    portrait.PlayGreat();
    // Great has chapters 7 and 8. A sum of 15 means that the second call took the one the first
    // had not.
    EXPECT_EQ(great + ChapterPlaying(), 7 + 8);
    EXPECT_TRUE(RunUntil([&] { return ChapterPlaying() <= 4; }, 3));
}

TEST_F(CharacterVideo, EveryOtherReactionIsOnlyWarnedOfAndTheMoodPlaysOnToItsEnd) {
    using enum CharAnimType;
    constexpr std::string_view kWarning = "Playclip called with unknown clip reference: ";
    portrait.PlayGreat();
    const int great = ChapterPlaying();
    RunFor(0.3f);
    // Remembered so that a seek caused by the refused clips would show up as a jump.
    const float shown = Player().TimeMs();

    std::vector<std::string> expected;
    // Idle, Good and Great are left out because they are the clips this display does play.
    for (const CharAnimType other :
         {None, Win, FailSad, InfoIdle1, InfoIdle2, Excellent, Point, PointDown, BombeSpraengning, Bumper, Sigh}) {
        portrait.PlayClip(other);
        expected.push_back(std::string(kWarning) + EnumName(other));
    }
    std::vector<std::string> warned;
    for (const LogLine& line : logLines)
        if (line.text.starts_with(kWarning))
            warned.push_back(line.text);
    EXPECT_EQ(warned, expected);
    // A warning, not a missing resource, so a journey that meets one goes on.
    EXPECT_THAT(TakeFaults(), IsEmpty());

    // Nothing else: no seek, and the chapter runs on to its end before he idles again.
    EXPECT_EQ(portrait.state, MediaDisplayInGame::States::Great);
    EXPECT_EQ(ChapterPlaying(), great);
    Step();
    // One frame adds about 16.7 ms; the margin of 40 ms leaves room for the video's own frame
    // spacing but not for a restart.
    EXPECT_NEAR(Player().TimeMs(), shown + 1000.f / 60, 40);
    // The ends of chapters 7 and 8, so the index is the chapter minus 7.
    const std::array ends{32059.f, 34509.f};
    float latest = 0;
    while (ChapterPlaying() == great) {
        latest = Player().TimeMs();
        Step();
    }
    EXPECT_GT(latest, ends[great - 7] - 90);
    EXPECT_LE(ChapterPlaying(), 4);
}

TEST_F(CharacterVideo, StaysAwayDuringABoosterEvenIfItHadNotLoaded) {
    MediaDisplayInGame& late = AddCharacterVideo(scene, "Late");
    // With the player closed, none of the three calls that follow finds a loaded video. Hiding has
    // to be remembered all the same, and the request for Great in between must not bring him back.
    Player().Close();
    late.PlayIdle();
    late.HideForBoosterAnimation();
    late.PlayGreat();
    RunFor(1);
    EXPECT_FALSE(late.IsPlaying());
    EXPECT_FALSE(late.displayWindow->IsEnabled());
    // His still picture, not an empty frame.
    EXPECT_TRUE(late.still->IsActiveSelf());

    // This event lifts the hiding. The display then loads and plays by itself, without a further
    // call.
    GameEventManager::Instance()->BoosterPowerupAnimationOver();
    Step(2);
    EXPECT_TRUE(late.IsPlaying());
    EXPECT_TRUE(late.displayWindow->IsEnabled());
    EXPECT_FALSE(late.still->IsActiveSelf());
    EXPECT_EQ(Player().Volume(), 1);
}

TEST_F(CharacterVideo, TheWinClipTakesOverMutedAndEndsOnce) {
    SoundManager::SetSoundMuted(true);
    EXPECT_EQ(Player().Volume(), 0);

    MediaDisplaySingleVideo& win = AddWinVideo(scene, "Win");
    win.OnPlayEnded.Add(Note("ended"));
    win.Play();
    // Starting the win clip makes the portrait let go of its player. The mute chosen earlier has
    // to reach whichever player shows the clip.
    EXPECT_FALSE(portrait.displayWindow->player);
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_EQ(win.displayWindow->player->Volume(), 0);
    // The end falls between 2.8 and 4.8 seconds and must be reported a single time.
    RunFor(2.8f);
    EXPECT_THAT(Happened(), IsEmpty());
    RunFor(2);
    EXPECT_THAT(Happened(), ElementsAre("ended"));

    // The way back works too: a reaction from the portrait takes over and the win window is
    // switched off.
    portrait.PlayGood();
    EXPECT_TRUE(portrait.IsPlaying());
    EXPECT_FALSE(win.displayWindow->IsEnabled());
}

TEST_F(CharacterVideo, TheJoinedClipPlaysEitherHalf) {
    MediaDisplayWinLoose& clip = AddWinLoseVideo(scene, "Both");
    clip.OnPlayEnded.Add(Note("ended"));
    clip.PlayLoose();
    // The losing half begins at 3000 ms. Two frames add about 33 ms, which is inside the margin.
    Step(2);
    EXPECT_NEAR(Player().TimeMs(), 3000, 40);
    RunFor(4);
    clip.PlayWin();
    RunFor(4);
    // The winning half stops at about 2950 ms, just short of the losing half, so no frame of that
    // one appears.
    EXPECT_NEAR(Player().TimeMs(), 2950, 40);
    EXPECT_THAT(Happened(), ElementsAre("ended", "ended"));
}

TEST_F(CharacterVideo, WithNoPlayerBothWindowsShowHisStillPicture) {
    // Taken as a reference first, because Player() could not be used once the manager has lost its
    // default player.
    const VideoPlayer& first = Player();
    const float before = first.TimeMs();
    manager.defaultPlayer = nullptr;
    MediaDisplayInGame& second = AddCharacterVideo(scene, "Second");
    second.PlayGreat();
    RunFor(0.5f);
    EXPECT_TRUE(Logged("no player found"));
    // The first gave its player up and the second has none: neither shows a frame, and the clip stands still.
    for (const MediaDisplayInGame* display : {&portrait, &second}) {
        EXPECT_FALSE(display->displayWindow->player);
        EXPECT_FALSE(display->IsPlaying());
        EXPECT_TRUE(display->still->IsActiveSelf());
    }
    EXPECT_FALSE(first.IsPlaying());
    // Half a second has passed, so a clip still running would be some 500 ms further on.
    EXPECT_NEAR(first.TimeMs(), before, 40);
}

using ClipPlayers = ServicesFixture;

TEST_F(ClipPlayers, AReactionReplacesTheIdleClipAndGivesWayToIt) {
    const std::string idle = "video/tumbo_idle.webm", win = "video/tumbo_win.webm";
    auto& controller = *Object::Build("Clips", [&](Object& object) {
                            object.Add<VideoController>().clips = {{CharAnimType::Idle, idle, true},
                                                                   {CharAnimType::Win, win},
                                                                   {CharAnimType::Good, "video/tumbo_lose.webm"}};
                        }).Get<VideoController>();
    const VideoPlayer& player = *controller.videoPlayer;
    RunFor(20);
    EXPECT_TRUE(player.IsPlaying());

    // The key starts the win clip. Good is then requested while it runs and must be ignored, which
    // the unchanged address shows.
    hand.Strike(KeyCode::A);
    RunFor(1);
    controller.PlayClip(CharAnimType::Good);
    EXPECT_EQ(player.Address(), win);
    RunFor(4); // the win clip lasts 4.5 s and had played one of them
    EXPECT_EQ(player.Address(), idle);

    // A clip requested while hidden is dropped, not saved up: after the event he idles.
    controller.HideForBoosterAnimation();
    controller.PlayClip(CharAnimType::Win);
    RunFor(1);
    EXPECT_FALSE(player.IsPlaying());
    GameEventManager::Instance()->BoosterPowerupAnimationOver();
    RunFor(1);
    EXPECT_TRUE(player.IsPlaying() && player.Address() == idle);
}

TEST_F(ClipPlayers, ASingleClipStartsAfreshWheneverItIsEnabled) {
    Object& object = Object::Build(
        "Single", [](Object& made) { made.Add<VideoController>().PlaySingleOnAwake = "video/tumbo_win.webm"; });
    RunFor(2);
    // Had the clip merely gone on, it would stand near 2500 ms and not near 470.
    object.SetActive(false).SetActive(true);
    RunFor(0.5f);
    EXPECT_NEAR(object.Get<VideoPlayer>()->TimeMs(), 470, 50);
}

TEST_F(ClipPlayers, MoodsFallBackToIdlingForGood) {
    MPManager& moods = AddMoodVideo(Object::Create("Scene"), "Moods");
    Step(2);
    moods.PlayClip(CharAnimType::Good);
    // Unlike the portrait, this player lets PlayClip cut a reaction short, and logs that it did.
    moods.PlayClip(CharAnimType::Great);
    EXPECT_THAT(moods.currentPlayingChapter, AnyOf(7, 8));
    EXPECT_TRUE(Logged("Abandoning clip: mpmGood going to: Great"));

    // Chapter 9 is started by number; nine seconds later it has ended and idling goes on.
    moods.Play(9);
    RunFor(9);
    EXPECT_EQ(moods.state, MPMState::mpmIdle);
    EXPECT_TRUE(moods.mp->IsPlaying());
}

class Film : public ServicesFixture {
protected:
    void Start(std::string url) {
        // The result and its message are joined into one word for the list, for instance "true
        // video watched".
        handler.StartAd(
            [this](bool watched, const std::string& message) {
                happened.push_back(fmt::format("{} {}", watched, message));
            },
            nullptr, std::move(url), false);
    }
    Object& Viewer() const { return handler.avc->GetObject(); }

    AdPluginHandler& handler = Spawn<AdPluginHandler>();
};

TEST_F(Film, ReportsOnceWhenItHasBeenWatched) {
    Start("video/advert.webm");
    RunFor(2.1f);
    EXPECT_EQ(handler.avc->timeLeftText->Text(), "4");
    EXPECT_THAT(Happened(), IsEmpty());
    // Ten more seconds take it well past the end, so a second report would be caught.
    RunFor(10);
    EXPECT_THAT(Happened(), ElementsAre("true video watched"));
    EXPECT_FALSE(Viewer().IsActiveSelf());
}

TEST_F(Film, AMissingFileWaitsForTheExitButtonAndLeavesTheViewerUsable) {
    Start("video/none.webm");
    RunFor(10);
    // The timeout shows an overlay but reports nothing; the answer comes when the player taps
    // Exit.
    EXPECT_TRUE(handler.avc->timedOutOverlay->IsActiveSelf());
    EXPECT_THAT(Happened(), IsEmpty());
    hand.Tap(*Viewer().Find("Exit"));
    EXPECT_THAT(Happened(), ElementsAre("false video not watched"));

    // The same handler is used again, so the overlay of the failed run has to be cleared.
    Start("video/advert.webm");
    RunFor(1);
    EXPECT_FALSE(handler.avc->timedOutOverlay->IsActiveSelf());
    EXPECT_TRUE(handler.avc->videoPlayer->IsPlaying());
}

} // namespace
} // namespace Tumbo::Testing
