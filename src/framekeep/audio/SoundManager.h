#pragma once

#include <map>
#include <optional>

#include "framekeep/audio/AudioDataBasicPlayer.h"
#include "framekeep/audio/AudioDataType.h"
#include "framekeep/scenes/SceneResources.h"

namespace Tumbo::inline Framekeep {

/// The one place through which the game makes sound: effects by name from pooled sources, one music track and one
/// ambience track with cross-fades, and the two switches of the settings. It lasts for the run and swaps its banks
/// with the scene. Until `Initialize` it plays nothing.
class SoundManager : public SingletonCreate<SoundManager> {
public:
    static constexpr float kFadeSeconds = .5f;
    static constexpr float kRepeatGapSeconds = .01f;

    void Initialize();
    void OnLoadedScene(SceneName scene);

    /// A request that comes within `minTimeBetween` real seconds of the last one of that name is dropped.
    static void PlaySingleFire(std::string_view name, float normalizedVolume = 1.f, float normalizedPitch = 0.f,
                               float minTimeBetween = kRepeatGapSeconds);
    /// Plays until the handle is returned. False while sound is muted.
    static SoundHandle PlayLooping(std::string_view name);
    /// A source that has the entry but is not playing, whether or not sound is muted.
    static SoundHandle GetAudioSource(std::string_view name);

    static void PlayMusic(std::string_view name, float fadeDuration = kFadeSeconds);
    static void PlayAmbience(std::string_view name, float fadeDuration = kFadeSeconds);
    static void StopMusic(float fadeDuration = kFadeSeconds);
    static void StopAmbience(float fadeDuration = kFadeSeconds);
    static void SetMusicVolumeLow(bool low);
    /// 0..1 stands for -80..0 dB.
    static void SetVolume(float volume);

    /// Ambience follows the sound switch. Muting sound leaves effects that are already playing alone.
    static bool MusicMuted();
    static bool SoundMuted();
    static void SetMusicMuted(bool muted);
    static void SetSoundMuted(bool muted);
    /// Mutes both for as long as a film plays, without storing it: the game may be closed meanwhile.
    static void SetSuspended(bool suspended);
    static Event<bool>& OnMusicMuteToggled();
    static Event<bool>& OnSoundMuteToggled();

    /// Adds a bank by its path, until the scene changes. A missing bank is passed over.
    static void LoadAudioResource(std::string_view category);
    static void LoadMusicResource(std::string_view name);
    static void LoadAmbienceResource(std::string_view name);

private:
    struct AudioDataPool {
        Sound data;
        /// Null when the entry has none of its own.
        std::shared_ptr<AudioPool> pool;
    };

    /// Music and ambience differ only in their names and their switch.
    struct TrackChannel {
        const char* label;
        bool (*isMuted)();
        std::vector<Track> tracks;
        std::vector<Track> allScenesTracks;
        std::optional<AudioDataBasicPlayer> player;
        /// The track last asked for, which unmuting goes back to.
        std::string current;

        void Play(std::string_view name, float fadeDuration);
        void Stop(float fadeDuration);
        void ApplyMute();
        void LoadResource(std::string_view name);
        void Append(const SceneResourceList::Banks& banks);
    };

    using OnPlay = std::function<void(AudioSourceController&, const Sound&)>;

    SoundHandle GetASC(std::string_view name, std::optional<AudioType> type, const OnPlay& onPlay);
    const AudioDataPool* FindSound(std::string_view name) const;
    void LoadAudio(const SceneResourceList& resources);
    void AddSound(const Sound& entry);

    /// Those of all scenes first, so that they win a look-up.
    std::vector<AudioDataPool> audio;
    std::size_t allScenesAudioCount = 0;
    TrackChannel music{"Music", MusicMuted};
    TrackChannel ambience{"Ambience", SoundMuted};
    /// Serves every entry whose own pool has no source to give.
    std::optional<AudioPool> genericAudioPool;
    Ref<Object> activeTransform;
    Ref<Object> inactiveTransform;
    std::map<std::string, double, std::less<>> lastPlayOfSound;
};

} // namespace Tumbo::inline Framekeep
