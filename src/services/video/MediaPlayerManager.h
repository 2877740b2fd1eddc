#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framekeep/singletons/Singletons.h"

namespace Tumbo {

class VideoPlayer;

/// A chapter runs from its own row of a table to the next, so the last row only marks an end.
struct Chapter {
    std::string name;
    /// Milliseconds from the start of the video.
    float time = 0;
};

/// A chapter counts as over this long before the next begins, so that no picture of the next one shows.
inline constexpr float kChapterEndMarginMs = 50;

/// What the player manager needs of whoever shows its video.
class IMediaDisplay : public Component {
public:
    virtual const std::string& VideoPath() const = 0;
    /// Milliseconds.
    virtual float ChapterEndTime() const = 0;
    virtual void ChapterEnded() = 0;
    /// Another display has taken the player.
    virtual void Disable() = 0;
    virtual void OnPlayStarted() = 0;
    virtual void OnFinishedSeeking() = 0;
};

/// Plays the character's chapters for one display at a time, and tells it when a chapter is over. The game scene
/// owns it and its players.
class MediaPlayerManager : public SingletonScene<MediaPlayerManager> {
public:
    /// Detaches the display before it. False when there is no player.
    Ref<VideoPlayer> Attach(IMediaDisplay& mediaDisplay);
    /// From that many milliseconds; as soon as the video has loaded.
    void PlayWithTime(float time);
    /// The last picture stays.
    void StopCurrentPlayer();
    void SetVolume(float volume);
    void Mute(bool muted) { SetVolume(muted ? 0.f : 1.f); }
    bool IsVideoLoaded() const;

    /// For any video that no preloaded player holds.
    Ref<VideoPlayer> defaultPlayer;
    std::vector<Ref<VideoPlayer>> preloadedPlayers;

protected:
    void OnStart() override;
    void Update() override;
    void OnDestroy() override { RemoveListener(); }

private:
    enum class PlayerEvent { ReadyToPlay, FinishedPlaying, Error };

    void LoadVideo();
    void SeekToTime(float time);
    void SetNewMediaPlayer();
    void DetachCurrentDisplay();
    void AddListener();
    void RemoveListener();
    void ChapterEnded();
    void OnMediaPlayerEvent(PlayerEvent eventType);

    Ref<VideoPlayer> currentMediaplayer;
    Ref<IMediaDisplay> currentDisplay;
    /// A seek that waits for the video to load.
    std::optional<float> newVideoSeekTime;
    bool videoIsLoadedReady = false;
    bool playingChapter = false;
    bool isSeeking = false;
};

} // namespace Tumbo
