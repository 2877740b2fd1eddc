/*
 * Keeps at most one source as `current` and moves the ones being replaced to `fadingList` until
 * their fade-out ends. `Play` looks the name up and hands over to `PlayBasic`, which stops the old
 * track and then either revives a fading source of the same name or takes a fresh one from the
 * pool.
 */
#include "framekeep/audio/AudioDataBasicPlayer.h"

#include "engine/core/Log.h"

namespace Tumbo::inline Framekeep {
namespace {

constexpr int kSourceCount = 5;

} // namespace

AudioDataBasicPlayer::AudioDataBasicPlayer(Object& inactive, Object& active)
    : transform(active), pool(inactive, kSourceCount, AudioPool::kNoLimit, false) {}

void AudioDataBasicPlayer::Play(const std::vector<Track>& list, std::string_view name, float fadeDuration) {
    const auto track = std::ranges::find(list, name, &AudioDataBasic::clipName);
    if (track == list.end())
        Log::Missing("Music is not loaded in this scene?!?! {}", name);
    else if (current && current->audioDataBasic->clipName == name)
        Log::Info("Already playing: {}", name);
    else
        current = PlayBasic(*track, fadeDuration);
}

Ref<AudioSourceController> AudioDataBasicPlayer::PlayBasic(const Track& track, float fadeDuration) {
    // Read before `Stop`, which empties `current`.
    const bool wasSilent = !current;
    Stop(fadeDuration);

    // Going from A to B and back to A during the fade finds A here, so it swells again instead of
    // sounding twice.
    const auto fading = std::ranges::find_if(
        fadingList, [&](const auto& source) { return source->audioDataBasic->clipName == track->clipName; });
    if (fading != fadingList.end()) {
        const Ref<AudioSourceController> source = *fading;
        fadingList.erase(fading);
        source->FadeBackIn(fadeDuration);
        return source;
    }

    AudioSourceController& source = GetASCBasic(track);
    // After silence there is nothing to cross-fade with, so `fadeDuration` is not used.
    if (wasSilent)
        source.Play(false);
    else
        source.FadeIn(fadeDuration);
    return source;
}

AudioSourceController& AudioDataBasicPlayer::GetASCBasic(const Track& track) {
    AudioSourceController& source = *pool.GetObject();
    source.SetAudioData(track);
    source.SetTransform({0.f, 0.f}, *transform);
    return source;
}

void AudioDataBasicPlayer::Stop(float fadeDuration) {
    const Ref<AudioSourceController> leaving = std::exchange(current, nullptr);
    if (!leaving)
        return;
    // Listed before the fade starts, so the callback finds the entry even if it runs at once.
    fadingList.push_back(leaving);
    leaving->FadeOut(fadeDuration, true, true,
                     WhileAlive(this, [this](AudioSourceController& faded) { std::erase(fadingList, &faded); }));
}

void AudioDataBasicPlayer::SetMusicVolumeLow(bool low) {
    // A track volume of 0.8 becomes 0.4, then 0.8 again. Nothing is remembered for the next track.
    if (current)
        current->audioSrc->SetVolume(current->audioDataBasic->volume * (low ? .5f : 1.f));
}

} // namespace Tumbo::inline Framekeep
