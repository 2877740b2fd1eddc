/*
 * Lends video players to displays, one display at a time, and turns player events and positions
 * into chapter ends. Attach switches display and player and loads the film if it is not ready.
 * PlayWithTime then seeks at once, or leaves the time in newVideoSeekTime for the ready event.
 * Update compares the position with the display's ChapterEndTime, and the finished event covers a
 * film that runs out first.
 */
#include "services/video/MediaPlayerManager.h"

#include "engine/video/VideoPlayer.h"
#include "framekeep/audio/SoundManager.h"

namespace Tumbo {

Ref<VideoPlayer> MediaPlayerManager::Attach(IMediaDisplay& mediaDisplay) {
    if (currentDisplay == &mediaDisplay)
        return currentMediaplayer;
    DetachCurrentDisplay();
    // Set before the search, which compares player addresses with this display's video path.
    currentDisplay = mediaDisplay;
    SetNewMediaPlayer();
    if (!currentMediaplayer) {
        Log::Error("no player found");
        return nullptr;
    }
    // Listening starts before LoadVideo, so that its ready event is not missed.
    AddListener();
    Mute(SoundManager::SoundMuted());
    if (!IsVideoLoaded())
        LoadVideo();
    return currentMediaplayer;
}

void MediaPlayerManager::DetachCurrentDisplay() {
    if (currentDisplay)
        currentDisplay->Disable();
}

void MediaPlayerManager::SetNewMediaPlayer() {
    // This must come while currentMediaplayer still refers to the old player.
    RemoveListener();
    const auto preloaded = std::ranges::find_if(preloadedPlayers, [this](const Ref<VideoPlayer>& player) {
        return player && player->Address() == currentDisplay->VideoPath();
    });
    const Ref<VideoPlayer> chosen = preloaded != preloadedPlayers.end() ? *preloaded : defaultPlayer;
    if (chosen != currentMediaplayer)
        StopCurrentPlayer();
    currentMediaplayer = chosen;
}

bool MediaPlayerManager::IsVideoLoaded() const {
    // The flag is the manager's and not the player's, so after a switch the address and IsOpen
    // have to agree as well.
    return videoIsLoadedReady && currentMediaplayer && currentDisplay &&
           currentMediaplayer->Address() == currentDisplay->VideoPath() && currentMediaplayer->IsOpen();
}

void MediaPlayerManager::LoadVideo() {
    videoIsLoadedReady = false;
    isSeeking = false;
    currentMediaplayer->Open(currentDisplay->VideoPath());
}

// If the loss chapter is asked for while its film loads, 3000 is kept, and the ready event seeks
// to it.
void MediaPlayerManager::PlayWithTime(float time) {
    playingChapter = true;
    if (IsVideoLoaded())
        SeekToTime(time);
    else
        newVideoSeekTime = time;
}

void MediaPlayerManager::SeekToTime(float time) {
    isSeeking = true;
    newVideoSeekTime.reset();
    currentMediaplayer->SeekMs(time);
    if (!currentMediaplayer->IsPlaying()) {
        currentMediaplayer->Play();
        currentDisplay->OnPlayStarted();
    }
}

void MediaPlayerManager::StopCurrentPlayer() {
    if (!currentMediaplayer)
        return;
    playingChapter = false;
    currentMediaplayer->Pause();
    // Otherwise the next Update would call OnFinishedSeeking and turn a window hidden for a
    // booster back on.
    isSeeking = false;
    // Or the video would start after all, once it has loaded.
    newVideoSeekTime.reset();
}

void MediaPlayerManager::SetVolume(float volume) {
    if (currentMediaplayer)
        currentMediaplayer->SetVolume(volume);
}

void MediaPlayerManager::AddListener() {
    currentMediaplayer->ready.Add(this, [this] { OnMediaPlayerEvent(PlayerEvent::ReadyToPlay); });
    currentMediaplayer->finished.Add(this, [this] { OnMediaPlayerEvent(PlayerEvent::FinishedPlaying); });
    currentMediaplayer->failed.Add(this, [this](const std::string& why) {
        Log::Warning(why);
        OnMediaPlayerEvent(PlayerEvent::Error);
    });
}

void MediaPlayerManager::RemoveListener() {
    if (!currentMediaplayer)
        return;
    currentMediaplayer->ready.RemoveAll(this);
    currentMediaplayer->finished.RemoveAll(this);
    currentMediaplayer->failed.RemoveAll(this);
}

void MediaPlayerManager::OnMediaPlayerEvent(PlayerEvent eventType) {
    switch (eventType) {
    case PlayerEvent::ReadyToPlay:
        videoIsLoadedReady = true;
        if (newVideoSeekTime && currentDisplay)
            SeekToTime(*newVideoSeekTime);
        break;
    case PlayerEvent::FinishedPlaying:
        // After Update has ended the chapter the flag is false, so the film's own end is not
        // reported a second time.
        if (playingChapter)
            ChapterEnded();
        break;
    case PlayerEvent::Error: Log::Error("Mediaplayer error: Error"); break;
    }
}

void MediaPlayerManager::ChapterEnded() {
    // Cleared before the call, because a display may start its next chapter from there, which sets
    // the flag again.
    playingChapter = false;
    if (currentDisplay)
        currentDisplay->ChapterEnded();
}

void MediaPlayerManager::OnStart() {
    SoundManager::OnSoundMuteToggled().Add(this, &MediaPlayerManager::Mute);
    if (SoundManager::SoundMuted())
        Mute(true);
}

void MediaPlayerManager::Update() {
    if (!currentDisplay || !currentMediaplayer)
        return;
    // The player's seeks are done at once.
    if (std::exchange(isSeeking, false))
        currentDisplay->OnFinishedSeeking();
    // While a seek time is pending, the position is not yet that of the wanted chapter and must
    // not be compared.
    if (playingChapter && !newVideoSeekTime &&
        currentMediaplayer->TimeMs() + kChapterEndMarginMs > currentDisplay->ChapterEndTime())
        ChapterEnded();
}

} // namespace Tumbo
