/*
 * Runs a pooled source through its loans: an entry is loaded, played or faded, and the source goes
 * back through the callback it was given at the start. Initialize has to come first, because it
 * adds the audio component that the rest works on. Loading and returning both stop the running
 * routines and raise the loan number, which cuts off whatever belonged to the earlier use.
 */
#include "framekeep/audio/AudioSourceController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Tumbo::inline Framekeep {

void AudioSourceController::Initialize(Callback onReturn) {
    onReturnToPool = std::move(onReturn);
    audioSrc = GetObject().Add<AudioSource>();
}

void AudioSourceController::SetAudioData(const Sound& entry) {
    Load(*entry, entry->audioType == AudioType::Looping);
    audioData = entry;
}

void AudioSourceController::SetAudioData(const Track& track) {
    Load(*track, true);
    audioDataBasic = track;
}

void AudioSourceController::Load(const AudioDataBasic& entry, bool loop) {
    // A source that is taken over while it plays must not be returned by the earlier sound's routine.
    StopAllRoutines();
    ++loan;
    GetObject().name = entry.clipName;
    audioSrc->SetClip(entry.clip);
    audioSrc->SetVolume(entry.volume);
    audioSrc->SetLooping(loop);
    // Clears the pitch left by the last sound; the single-fire variant without a pitch relies on
    // this.
    audioSrc->SetPitch(1.f);
}

void AudioSourceController::SetTransform(Vec2 position, Object& parent) {
    GetObject().At(position).SetParent(&parent);
}

void AudioSourceController::Play(bool returnToPoolOnFinish) {
    audioSrc->Play();
    if (returnToPoolOnFinish)
        StartRoutine(ReturnAtEndOfClip());
}

void AudioSourceController::PrepareSingleFire(const Sound& entry, float normalizedVolume) {
    if (entry->audioType != AudioType::SingleFire)
        Log::Error("Playing looping sound as a singlefire sound!");
    SetAudioData(entry);
    // Loading has just set the entry's own volume, so this scales it: 0.8 at a normalized 0.5
    // plays at 0.4.
    audioSrc->SetVolume(audioSrc->Volume() * normalizedVolume);
}

void AudioSourceController::PlaySingleFire(const Sound& entry, float normalizedVolume, float normalizedPitch) {
    PrepareSingleFire(entry, normalizedVolume);
    // Has to follow the preparation, which loads the entry and so resets the pitch to 1.
    audioSrc->SetPitch(entry->GetPitch(normalizedPitch));
    Play(true);
}

void AudioSourceController::PlaySingleFire(const Sound& entry, float normalizedVolume) {
    PrepareSingleFire(entry, normalizedVolume);
    Play(true);
}

void AudioSourceController::PlayLooping(const Sound& entry) {
    if (entry->audioType != AudioType::Looping)
        Log::Error("Playing singlefire sound as a looping sound!");
    SetAudioData(entry);
    Play(false);
}

void AudioSourceController::ReturnToPool() {
    StopAllRoutines();
    audioSrc->Stop();
    // Raised before the callback, so old handles are already false when the pool gets the source.
    ++loan;
    onReturnToPool(*this);
}

Routine AudioSourceController::ReturnAtEndOfClip() {
    while (audioSrc->IsPlaying())
        co_yield NextFrame{};
    ReturnToPool();
}

void AudioSourceController::FadeIn(float duration) {
    audioSrc->SetVolume(0.f);
    audioSrc->Play();
    FadeToVolume(1.f, duration);
}

void AudioSourceController::FadeOut(float duration, bool stopAudioSrc, bool returnToPoolOnFinish, Callback onFinished) {
    FadeToVolume(0.f, duration, [=, this, onFinished = std::move(onFinished)] {
        if (stopAudioSrc)
            audioSrc->Stop();
        // Called before the return, so that the callback still finds the source on its current
        // loan.
        if (onFinished)
            onFinished(*this);
        if (returnToPoolOnFinish)
            ReturnToPool();
    });
}

void AudioSourceController::FadeToVolume(float normalizedVolume, float duration, Action onFadeComplete) {
    fadeVolumeRoutine.Stop();
    // Targets are shares of the loaded entry's volume: 0.5 of an entry at 0.6 fades to 0.3.
    // Without an entry, full volume is 1.
    const float fullVolume = audioDataBasic ? audioDataBasic->volume : audioData ? audioData->volume : 1.f;
    fadeVolumeRoutine = StartRoutine(Fade(Clamp01(normalizedVolume) * fullVolume, duration, std::move(onFadeComplete)));
}

/// On real time: a timed level stops game time while the settings are open, and the music switch must still work.
Routine AudioSourceController::Fade(float target, float duration, Action onFadeComplete) {
    const float startVolume = audioSrc->Volume();
    // A duration of zero skips the loop, so nothing is divided by it and the target is set
    // directly.
    for (float passed = 0.f; passed < duration; passed += Time::RealDelta()) {
        audioSrc->SetVolume(Lerp(startVolume, target, passed / duration));
        co_yield NextFrame{};
    }
    audioSrc->SetVolume(target);
    if (onFadeComplete)
        onFadeComplete();
}

} // namespace Tumbo::inline Framekeep
