/*
 * Plays sounds through a loopback device and measures the rendered mix, so that the tests check
 * what is heard and not just what was asked for. The fixture writes sine-wave clips and a small
 * catalogue to a temporary folder, starts the game on them and enters a scene. A test then gives
 * orders to the sound manager, listens for some frames and reads a tone's level in the last one.
 * Two tests at the end work without the fixture, on a long tune and on the shipped catalogue.
 */
#include <complex>
#include <fstream>
#include <functional>
#include <set>

#include "engine/core/BuildInfo.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "framekeep/audio/AudioDataType.h"
#include "framekeep/audio/PitchingSound.h"
#include "framekeep/audio/SoundBanks.h"
#include "framekeep/audio/SoundManager.h"
#include "platform/OpenAlDevice.h"
#include "support/EngineFixture.h"

namespace Tumbo::Testing {
namespace {

constexpr int kRateHz = Platform::LoopbackAudioDevice::kRateHz;

/// A Sun audio file, the simplest that the decoder reads, of each tone in turn for so long.
std::string Tones(const std::vector<int>& hertz, float seconds) {
    std::string bytes = ".snd";
    // Writes the highest byte first, as the format demands: 24 in 4 bytes becomes 0, 0, 0, 24.
    const auto append = [&](int value, int size) {
        while (size-- > 0)
            bytes += static_cast<char>(value >> 8 * size);
    };
    // Header length, data size, encoding, rate and channels. The header is 4 + 5 * 4 = 24 bytes
    // long, -1 leaves the data size unknown, and 3 means 16-bit linear samples, hence the 2 bytes
    // for a sample below.
    for (const int field : {24, -1, 3, kRateHz, 1})
        append(field, 4);
    for (const int tone : hertz)
        for (int i = 0; i < seconds * kRateHz; ++i)
            append(RoundToInt(8000 * std::sin(2 * std::numbers::pi * tone * i / kRateHz)), 2);
    return bytes;
}

std::string Tone(int hertz, float seconds) {
    return Tones({hertz}, seconds);
}

/// A tone's share of a mix: 1 at full volume.
double LevelIn(const std::vector<float>& mix, int hertz) {
    // Multiplies the mix by a unit vector that rotates at the tone's frequency: that tone adds up,
    // while others with whole periods in the mix cancel out. Taking abs at the end drops the
    // phase, so it does not matter where in its wave the tone starts.
    std::complex<double> sum;
    for (double time = 0; const float sample : mix)
        sum += double{sample} * std::polar(1., 2 * std::numbers::pi * hertz * (time += 1. / kRateHz));
    // The average holds half of a sine's amplitude, hence the 2; 8000 / 32768 is the peak that
    // Tones writes, so a clip at full volume comes to 1. The mix must not be empty, as its size is
    // a divisor.
    return 2 * std::abs(sum) / static_cast<double>(mix.size()) / (8000. / 32768);
}

/// Every sound is a tone of its own, so that the mix tells what is playing and how loud.
struct SoundTest : EngineFixture {
    // Multiples of 60, so that a frame of 1/60 second holds whole periods, 5 of kTheme and 10 of
    // kHub, and the tones do not leak into each other's levels. The doubled kDing, 2400, is not
    // taken by another sound either.
    static constexpr int kTheme = 300, kHub = 600, kWind = 900, kDing = 1200, kMumble = 3000;

    SoundTest() {
        const auto root = folder.Path() / "resources";
        for (const auto& [hertz, seconds] :
             {std::pair{kTheme, 7.f}, {kHub, 7.f}, {kWind, 1.f}, {kDing, .25f}, {kMumble, .1f}})
            Files::Write(root / std::to_string(hertz), Tone(hertz, seconds));
        Files::Write(root / "settings.json", "{}");
        // A clip is named after its frequency, so "300" is the file with the 300 Hz tone. "Hub"
        // and "HubMumble" are listed for HubScene alone, which lets a test ask for them in the
        // wrong scene.
        Files::Write(root / "audio/catalogue.json", R"({"banks": [
            {"list": "music", "scenes": ["All"], "entries": [{"clipName": "Theme", "clip": "300"}]},
            {"list": "music", "scenes": ["HubScene"], "entries": [{"clipName": "Hub", "clip": "600"}]},
            {"list": "ambience", "path": "Audio/Ambience/Wind", "entries": [{"clipName": "Wind", "clip": "900"}]},
            {"list": "audio", "scenes": ["All"], "entries": [
                {"clipName": "ScoreCounting", "clip": "1200", "pitchMax": 2},
                {"clipName": "Mumble", "clip": "3000", "audioType": "Looping"}]},
            {"list": "audio", "scenes": ["HubScene"], "entries": [
                {"clipName": "HubMumble", "clip": "3000", "audioType": "Looping"}]}]})");
        config.resourceRoots = {root};
        config.devices.Set<AudioDevice>(speakers);
        StartGame();
    }

    // A test that calls this again gets the next run of the game. The banks are registered before
    // Enter, which spawns the resources of a scene that may use them.
    void StartGame() {
        Restart();
        SoundBanks::Register();
        SoundManager::Instance()->Initialize();
        Enter(SceneName::HubScene);
    }

    static void Enter(SceneName scene) {
        if (const auto old = SceneResources::Find())
            old->GetObject().DestroyNow();
        Spawn<SceneResources>(scene);
        SoundManager::Instance()->OnLoadedScene(scene);
    }

    void Listen(float seconds) {
        // Steps and renders in turn, so that fades move along with the sound; .1 seconds at 60
        // frames a second makes 6 rounds. lastFrame keeps the final one.
        for (int frame = RoundToInt(seconds / kFrameSeconds); frame > 0; --frame) {
            Step();
            lastFrame = speakers->Render(kFrameSeconds);
        }
    }

    /// The tone's share of the last frame's mix: 1 at full volume.
    double Level(int hertz) const { return LevelIn(lastFrame, hertz); }

    std::shared_ptr<Platform::LoopbackAudioDevice> speakers = Platform::MakeLoopbackAudioDevice();
    std::vector<float> lastFrame;
};

TEST_F(SoundTest, MusicCrossFadesLoopsAndOutlivesItsScene) {
    SoundManager::PlayMusic("Theme");
    Listen(.1f);
    EXPECT_NEAR(Level(kTheme), 1, .05);

    SoundManager::PlayMusic("Hub", 1);
    Listen(.5f);
    EXPECT_NEAR(Level(kTheme), .5, .1);
    EXPECT_NEAR(Level(kHub), .5, .1);

    Enter(SceneName::AreaScene);
    // Longer than the 7 second clip, so the tune is still heard at the end only if it loops. Its
    // bank does not belong to AreaScene.
    Listen(8);
    EXPECT_NEAR(Level(kTheme), 0, .05);
    EXPECT_NEAR(Level(kHub), 1, .05);
}

TEST_F(SoundTest, SwitchingBackWithinTheFadeTakesUpTheSameSource) {
    // At .25 seconds a turn, Theme comes back while its 1 second fade-out is still running, so its
    // old source is taken up and no third is made.
    for (const char* name : {"Theme", "Hub", "Theme"}) {
        SoundManager::PlayMusic(name, 1);
        Listen(.25f);
    }
    EXPECT_EQ(SoundManager::Instance()->GetObject().Find("Music")->ChildCount(), 2);
    Listen(1);
    EXPECT_NEAR(Level(kTheme), 1, .05);
    EXPECT_NEAR(Level(kHub), 0, .05);
}

TEST_F(SoundTest, MutingWorksWithTheClockStoppedIsRememberedAndLeavesLoopsRunning) {
    SoundManager::LoadAmbienceResource("Wind");
    SoundManager::PlayAmbience("Wind");
    SoundManager::PlayMusic("Theme");
    SoundManager::PlayLooping("Mumble");
    Time::SetScale(0);
    SoundManager::SetSoundMuted(true);
    SoundManager::SetMusicMuted(true);
    Listen(.6f);
    EXPECT_NEAR(Level(kTheme) + Level(kWind), 0, .05);
    EXPECT_NEAR(Level(kMumble), 1, .05);
    EXPECT_FALSE(SoundManager::PlayLooping("Mumble"));

    StartGame();
    SoundManager::PlayMusic("Hub");
    Listen(.1f);
    EXPECT_NEAR(Level(kHub), 0, .05);
    // The tune has been playing in silence, so lifting the mute is enough and no new PlayMusic is
    // needed.
    SoundManager::SetMusicMuted(false);
    Listen(.1f);
    EXPECT_NEAR(Level(kHub), 1, .05);
}

TEST_F(SoundTest, SuspendingMutesWithoutBeingRemembered) {
    SoundManager::SetSuspended(true);
    EXPECT_TRUE(SoundManager::MusicMuted() && SoundManager::SoundMuted());
    StartGame();
    EXPECT_FALSE(SoundManager::MusicMuted() || SoundManager::SoundMuted());
}

TEST_F(SoundTest, AOneShotHasItsVolumeAndPitchAndARepeatWithinTheGapIsDropped) {
    SoundManager::PlaySingleFire("ScoreCounting", .5f, 1);
    SoundManager::PlaySingleFire("ScoreCounting");
    Listen(.05f);
    EXPECT_NEAR(Level(2 * kDing), .5, .05);
    EXPECT_NEAR(Level(kDing), 0, .05);
    // At double speed the .25 second clip lasts .125 seconds, so after .25 it has ended and left
    // Active.
    Listen(.2f);
    EXPECT_EQ(SoundManager::Instance()->GetObject().Find("Active")->ChildCount(), 0);
}

TEST_F(SoundTest, TheMasterVolumeRunsFromSilenceToFullInDecibels) {
    SoundManager::PlayMusic("Theme", 0);
    // At .75 the level is -20 dB, a factor of 10^(-20 / 20) = .1. Further down, 0 has to be exact
    // silence, and 2 counts as 1.
    SoundManager::SetVolume(.75f);
    Listen(.1f);
    EXPECT_NEAR(Level(kTheme), .1, .01) << "-20 dB";
    SoundManager::SetVolume(0);
    Listen(.1f);
    EXPECT_EQ(Level(kTheme), 0);
    SoundManager::SetVolume(2);
    Listen(.1f);
    EXPECT_NEAR(Level(kTheme), 1, .05);
}

TEST_F(SoundTest, ReturningASourceTwiceDoesNotStopItsNextHolder) {
    const SoundHandle first = SoundManager::PlayLooping("Mumble");
    first.ReturnToPool();
    const SoundHandle second = SoundManager::PlayLooping("Mumble");
    // This handle is spent. The source may already serve second, so a repeated return has to leave
    // it playing.
    first.ReturnToPool();
    Listen(.1f);
    EXPECT_TRUE(second);
    EXPECT_NEAR(Level(kMumble), 1, .05);
}

TEST_F(SoundTest, AScenesSoundsEndWithItAndWrongRequestsAreReported) {
    const SoundHandle loop = SoundManager::PlayLooping("HubMumble");
    Enter(SceneName::AreaScene);
    Listen(.1f);
    EXPECT_FALSE(loop);
    EXPECT_NEAR(Level(kMumble), 0, .05);

    SoundManager::PlayLooping("HubMumble");
    SoundManager::PlaySingleFire("Mumble");
    SoundManager::PlayMusic("Hub");
    EXPECT_THAT(TakeFaults(), testing::ElementsAre("Could not find sound in this scene: HubMumble",
                                                   "Cannot Play Looping sound as SingleFire, ignoring: Mumble",
                                                   "Music is not loaded in this scene?!?! Hub"));
}

TEST_F(SoundTest, CountingTicksRiseToTheHighestPitchAndEnd) {
    const Ref ticking = PitchingSound::AddScoreCounting(Object::Create("Counter"), 5);
    Listen(1.6f);
    // The component is gone while its last tick still sounds, at the pitchMax of 2.
    EXPECT_FALSE(ticking);
    EXPECT_NEAR(Level(2 * kDing), 1, .1);
}

/// Code plays sounds by their catalogue names, and a name without an entry plays nothing: every name needs a bank
/// entry whose clip the build has made.
// A long tune begins as a stream and goes on from memory once it has been decoded in the background: where the stream
// stood, through its loops and from wherever it is played from. Each of its seconds is a tone of its own, on the
// frames' grid, so that each frame's mix tells which second is heard. Once it is decoded the file is written over in
// place with the tones the other way round, which a tune that still streamed would play.
TEST(LongTune, GoesOnFromMemoryWhereItsStreamStoodThroughLoopsAndSeeks) {
    const std::vector<int> tones{420, 480, 540, 660, 720, 780, 840};
    const TemporaryFolder folder;
    const auto file = folder.Path() / "tune";
    Files::Write(file, Tones(tones, 1));
    const auto speakers = Platform::MakeLoopbackAudioDevice();
    std::unique_ptr<Platform::DecodedTune> made = Platform::MakeDecodedTune(file);
    // Ownership passes to the voice below; the reference stays usable as long as the voice keeps
    // the tune.
    Platform::DecodedTune& tune = *made;
    const std::unique_ptr<Voice> voice = speakers->NewVoice(std::move(made));
    ASSERT_TRUE(voice);
    voice->SetLooping(true);
    const auto heard = [&] {
        speakers->Poll();
        const std::vector<float> mix = speakers->Render(kFrameSeconds);
        const auto loudest = std::ranges::max_element(tones, {}, [&](int hertz) { return LevelIn(mix, hertz); });
        EXPECT_NEAR(LevelIn(mix, *loudest), 1, .05);
        return static_cast<int>(loudest - tones.begin());
    };
    const auto expectSeconds = [&](float from, int frames, const std::function<void()>& atFrame20 = {}) {
        for (int frame = 0; frame < frames; ++frame) {
            // The small addition keeps float rounding from putting a frame on the border into the
            // second before. From 5.5, frame 30 is at 6 and expects tone 6; frame 90 is at 7 and,
            // after the loop, expects tone 0.
            const int second = static_cast<int>(std::floor(from + static_cast<float>(frame) * kFrameSeconds + 1e-4F));
            ASSERT_EQ(heard(), second % 7) << "frame " << frame << " from " << from;
            if (frame == 20 && atFrame20)
                atFrame20();
        }
    };

    voice->Play(5.5F);
    // 10 seconds from 5.5 end at 15.5, past the loops at 7 and 14.
    expectSeconds(5.5F, 10 * 60, [&] {
        ASSERT_TRUE(tune.AwaitDecoded());
        // Opened for in and out, the file is not emptied. The reversed tones have the same length
        // and cover it byte for byte.
        std::ofstream(file, std::ios::binary | std::ios::in | std::ios::out)
            << Tones(std::vector(tones.rbegin(), tones.rend()), 1);
    });
    voice->Play(3);
    expectSeconds(3, 5 * 60);
}

TEST(SoundCatalogue, EveryNameHasAnEntryWithAClip) {
    const auto roots = BuildInfo::ResourceRoots();
    const auto find = [&](const std::string& file) {
        return std::ranges::any_of(roots, [&](const auto& root) { return std::filesystem::exists(root / file); });
    };
    const auto catalogue = ParseJson(Files::Read(BuildInfo::SourceFolder() / "assets/audio/catalogue.json").value());
    ASSERT_TRUE(catalogue);
    std::set<std::string> entries;
    // A bank's scenes are ignored here: a name counts as present whichever bank lists it.
    for (const Json& bank : catalogue->at("banks"))
        for (const Json& entry : bank.at("entries")) {
            entries.insert(entry.at("clipName").get<std::string>());
            EXPECT_TRUE(find(entry.at("clip"))) << entry.at("clip");
        }

    std::vector<std::string> names = AudioDataType::music;
    names.insert(names.end(), AudioDataType::ambience.begin(), AudioDataType::ambience.end());
    names.insert(names.end(), AudioDataType::Resources::ambience.begin(), AudioDataType::Resources::ambience.end());
    for (const auto& [category, members] : AudioDataType::audio)
        names.insert(names.end(), members.begin(), members.end());
    EXPECT_EQ(AudioDataType::audioCategories.size(), 106U);
    for (const std::string& name : names)
        EXPECT_TRUE(entries.contains(name)) << name;
}

} // namespace
} // namespace Tumbo::Testing
