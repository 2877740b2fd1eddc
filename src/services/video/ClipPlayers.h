#pragma once

#include <map>

#include "engine/video/VideoPlayer.h"
#include "services/video/MediaDisplays.h"

// Players of the character's clips that need no MediaPlayerManager: each has a video player of its own.

namespace Tumbo {

/// Starts a player, and keeps the routine that yields it waiting for as long as that plays.
class TimedVideo {
public:
    explicit TimedVideo(VideoPlayer& videoPlayer) : player(videoPlayer) { player->Play(); }
    bool IsDone() const { return !player || !player->IsPlaying(); }

private:
    Ref<VideoPlayer> player;
};

/// Plays whole clips into a raw image on its own object: one clip each time it is enabled, or one for each reaction
/// that it is asked for, with the Idle clip in between.
class VideoController : public Component {
public:
    struct VideoData {
        CharAnimType Type = CharAnimType::None;
        /// A resource name.
        std::string clip;
        bool isLooping = false;
    };

    /// Interrupts the Idle clip, but no reaction.
    void PlayClip(CharAnimType charAnim);
    /// With true, nothing plays until `Show`.
    void Stop(bool stop);
    void HideForBoosterAnimation();
    void Show(GameEventManager::Sender sender, const GameEventManager::InteractionEvent* interactionEvent);

    /// When set, `clips` is not used.
    std::string PlaySingleOnAwake;
    std::vector<VideoData> clips;
    Ref<RawImage> image;
    Ref<VideoPlayer> videoPlayer;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { PlayClip(CharAnimType::Idle); }
    void Update() override;

private:
    Routine PlayRoutine(std::string clip);
    Routine StopAfter(float length);

    std::map<CharAnimType, VideoData> _videoDictionary;
    CharAnimType _currentAnimType = CharAnimType::None;
    bool _stopped = false;
    bool _initialized = false;
    bool _hidden = false;
};

/// Puts a render texture into a raw image when the scene starts.
class SetUpVideoMaterial : public Component {
public:
    Texture rt;
    Ref<RawImage> image;

protected:
    void OnStart() override { image->texture = rt; }
};

enum class MPMState { mpmIdle, mpmGood, mpmGreat };

constexpr auto EnumMembers(MPMState) {
    using enum MPMState;
    return NamedMembers<mpmIdle, mpmGood, mpmGreat>();
}

/// Plays the chapters of "video/tumbo_moods.webm" by mood, on a player that the template opens. Its VideoWindow is on
/// the same object.
class MPManager : public Component {
public:
    void Idle() { PlayMood(MPMState::mpmIdle); }
    void Good() { PlayMood(MPMState::mpmGood); }
    void Great() { PlayMood(MPMState::mpmGreat); }
    void StartPlay() { Idle(); }
    void PlayClip(CharAnimType clip);
    void Play(int play_chapter);
    void Stop(bool stop);
    void Mute(bool muted);
    void HideForBoosterAnimation();
    void Show(GameEventManager::Sender sender, const GameEventManager::InteractionEvent* interactionEvent);
    int GetNextChapter() const;

    int currentPlayingChapter = 0;
    MPMState state = MPMState::mpmIdle;
    Ref<VideoPlayer> mp;

protected:
    void OnStart() override;
    void Update() override;

private:
    void PlayMood(MPMState mood);

    bool _hidden = false;
};

Widget<MPManager> AddMoodVideo(Object& parent, std::string name);

} // namespace Tumbo
