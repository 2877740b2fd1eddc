/*
 * Keeps a sound's playback state on the engine's clock and passes its settings to a device voice
 * when there is one. SetClip finds the file and its length, Play makes a fresh voice, and Update
 * moves the position on until it wraps or stops. Without a voice the same timing runs in silence.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/io/Resources.h"

namespace Tumbo {
namespace {

constexpr float kSilenceDecibels = -80.f;
constexpr float kLowestPitch = .01f;

} // namespace

void AudioSource::SetClip(std::string resourceName) {
    Stop();
    // Checked after Stop, so naming the same clip again silences it but keeps the known file and
    // length.
    if (clip == resourceName)
        return;
    clip = std::move(resourceName);
    file.clear();
    length = 0.f;

    auto* device = Application::Device<AudioDevice>();
    if (!device)
        return;
    const auto found = Resources::Find(clip);
    if (const auto seconds = found ? device->LengthSeconds(*found) : std::nullopt) {
        file = *found;
        length = *seconds;
    } else {
        Log::Missing("{} sound: {}", found ? "Malformed" : "Missing", clip);
    }
}

void AudioSource::Play() {
    Stop();
    playing = true;
    startFrame = Time::FrameCount();
    if (auto* device = Application::Device<AudioDevice>(); device && !file.empty())
        voice = device->NewVoice(file);
    // Comes before the voice plays, so that it starts with this source's gain, pitch and looping.
    ApplyToVoice();
    if (voice)
        voice->Play();
}

void AudioSource::Stop() {
    playing = false;
    position = 0.f;
    voice.reset();
}

void AudioSource::SetVolume(float newVolume) {
    volume = Clamp01(newVolume);
    ApplyToVoice();
}

void AudioSource::SetPitch(float newPitch) {
    pitch = std::max(kLowestPitch, newPitch);
    ApplyToVoice();
}

void AudioSource::SetLooping(bool loop) {
    looping = loop;
    ApplyToVoice();
}

void AudioSource::ApplyToVoice() {
    if (!voice)
        return;
    voice->SetGain(volume);
    voice->SetPitch(pitch);
    voice->SetLooping(looping);
}

void AudioSource::Update() {
    // This frame's delta passed before the sound began.
    if (!playing || startFrame == Time::FrameCount())
        return;
    position += Time::RealDelta() * pitch;
    if (position < length)
        return;
    // In a 2 s loop, 2.3 becomes 0.3, which keeps the overshoot. A length of 0 is held at 0, since
    // fmod would give NaN.
    if (looping)
        position = length > 0.f ? std::fmod(position, length) : 0.f;
    else
        Stop();
}

void SetMasterVolume(float decibels) {
    // -20 dB gives a gain of 0.1. At -80 the formula would still give 0.0001, hence the explicit
    // 0.
    if (auto* device = Application::Device<AudioDevice>())
        device->SetMasterGain(decibels <= kSilenceDecibels ? 0.f : std::pow(10.f, decibels / 20.f));
}

} // namespace Tumbo
