#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace Tumbo {

/// Plays one sound file of the resources. Its position runs on the engine's real time rather than the sound card's,
/// so the game behaves the same with and without one. Disabling it stops the sound.
class AudioSource : public Component {
public:
    /// Stops what was playing. A clip that is missing or cannot be decoded is reported, and has no length.
    void SetClip(std::string resourceName);
    const std::string& Clip() const { return clip; }
    float LengthSeconds() const { return length; }

    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }
    float PositionSeconds() const { return position; }

    float Volume() const { return volume; }
    /// Kept within 0..1.
    void SetVolume(float newVolume);
    float Pitch() const { return pitch; }
    void SetPitch(float newPitch);
    bool IsLooping() const { return looping; }
    void SetLooping(bool loop);

protected:
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    void ApplyToVoice();

    std::string clip;
    std::filesystem::path file;
    std::unique_ptr<Voice> voice;
    float length = 0.f;
    float position = 0.f;
    float volume = 1.f;
    float pitch = 1.f;
    bool looping = false;
    bool playing = false;
    std::int64_t startFrame = 0;
};

/// The level of everything that is heard. -80 dB and below is silence.
void SetMasterVolume(float decibels);

} // namespace Tumbo
