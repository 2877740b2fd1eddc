#pragma once

#include <span>

#include "engine/ui/Image.h"
#include "services/video/MediaPlayerManager.h"
#include "state/GameEventManager.h"

namespace Tumbo {

/// Shows a player's picture over its rectangle, while it is enabled and has a player.
class VideoWindow : public RawImage {
public:
    VideoWindow() { catchesPointer = false; }
    void Draw(Painter& painter) override;

    Ref<VideoPlayer> player;
};

/// Plays chapters of one video, chosen by mood, through the scene's MediaPlayerManager. Its panel owns it.
class MediaDisplayBase : public IMediaDisplay {
public:
    const std::string& VideoPath() const final { return videoPath; }
    float ChapterEndTime() const final { return Chapters().at(currentPlayingChapter + 1).time; }
    void Disable() final;
    void OnPlayStarted() override {}
    void OnFinishedSeeking() final { displayWindow->SetEnabled(true); }

    bool IsPlaying() const;
    void AttachMediaPlayer();
    void PlayNextChapter();
    int GetNextChapter(std::span<const int> chapterIndices, bool mustBeDifferent) const;
    void Stop();

    Ref<VideoWindow> displayWindow;
    std::string videoPath;
    int currentPlayingChapter = 0;
    bool isAttachedToPlayer = false;

protected:
    virtual const std::vector<Chapter>& Chapters() const = 0;
    /// The chapters of the present mood; empty while there is none.
    virtual std::span<const int> GetChapterIndicesArray() const = 0;
    void OnCreate() override;
};

/// The character in the level's top bar. He reacts to the play, and goes back to idling after each reaction.
class MediaDisplayInGame : public MediaDisplayBase {
public:
    enum class States { None, Idle, Good, Great };

    // These three interrupt whatever is playing.
    void PlayIdle() { PlayMood(States::Idle); }
    void PlayGood() { PlayMood(States::Good); }
    void PlayGreat() { PlayMood(States::Great); }
    /// Idle, Good or Great; a mood that plays is not interrupted. The clip holds chapters for those three alone, so
    /// any other reaction of the board's (a won level, a shuffle, a lesson's pointer) is only warned of.
    void PlayClip(CharAnimType clip);
    /// Until the event bus says that the animation is over.
    void HideForBoosterAnimation();
    void Show(GameEventManager::Sender sender, const GameEventManager::InteractionEvent* interactionEvent);
    void ChapterEnded() override { PlayIdle(); }

    States state = States::Idle;
    /// His picture at rest, over the window, shown only while the window shows nothing.
    Ref<Object> still;

protected:
    const std::vector<Chapter>& Chapters() const override;
    std::span<const int> GetChapterIndicesArray() const override;
    void OnStart() override;
    void LateUpdate() override;

private:
    void PlayMood(States mood);

    bool hidden = false;
};

/// One clip, played once.
class MediaDisplaySingleVideo : public MediaDisplayBase {
public:
    enum class States { None, Start };

    void Play();
    void ChapterEnded() override;

    /// Milliseconds.
    int videoEnd = 0;
    Event<> OnPlayEnded;

protected:
    const std::vector<Chapter>& Chapters() const override { return chapters; }
    std::span<const int> GetChapterIndicesArray() const override;

private:
    std::vector<Chapter> chapters{{"start", 0}, {"END", 0}};
    States state = States::None;
};

/// One video that holds both a win clip and a loss clip.
class MediaDisplayWinLoose : public MediaDisplayBase {
public:
    enum class States { None, Win, Loose };

    void PlayWin();
    void PlayLoose();
    void ChapterEnded() override;

    Event<> OnPlayEnded;

protected:
    const std::vector<Chapter>& Chapters() const override;
    std::span<const int> GetChapterIndicesArray() const override;

private:
    States state = States::None;
};

/// The game scene's manager, with the win and the loss clip preloaded.
MediaPlayerManager& AddMediaPlayerManager(Object& scene);

// Displays with their window and their video, at the size that suits it. They let the pointer through.

/// 192 x 192: centre it over "ui/portrait_frame".
Widget<MediaDisplayInGame> AddCharacterVideo(Object& parent, std::string name);
/// These three are 400 x 500.
Widget<MediaDisplaySingleVideo> AddWinVideo(Object& parent, std::string name);
Widget<MediaDisplaySingleVideo> AddLoseVideo(Object& parent, std::string name);
Widget<MediaDisplayWinLoose> AddWinLoseVideo(Object& parent, std::string name);

} // namespace Tumbo
