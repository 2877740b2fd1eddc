#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace Tumbo {

/// Decoded sound, with the channels interleaved.
struct AudioSamples {
    int rateHz = 44100;
    int channels = 1;
    std::vector<std::int16_t> data;
};

/// Sound read a little at a time, as it plays, so that a long one never holds a frame up.
class SoundStream {
public:
    virtual ~SoundStream() = default;

    /// Up to that long from where it stands, at its own rate and in its own channels; no data at the end.
    virtual AudioSamples Read(float seconds) = 0;
    virtual void Seek(float seconds) = 0;
};

/// One sound on the device. It falls silent when destroyed, and must not outlive the device.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void Play(float fromSeconds = 0.f) = 0;
    virtual void Stop() = 0;
    virtual void SetGain(float gain) = 0;
    virtual void SetPitch(float pitch) = 0;
    virtual void SetLooping(bool looping) = 0;
};

/// The sound card. Without one it still knows the length of a file, so that the game keeps its timing in silence.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Nothing when the file cannot be decoded.
    virtual std::optional<float> LengthSeconds(const std::filesystem::path& file) = 0;
    /// Null when nothing can be heard.
    virtual std::unique_ptr<Voice> NewVoice(const std::filesystem::path& file) = 0;
    virtual std::unique_ptr<Voice> NewVoice(const AudioSamples& samples) = 0;
    virtual std::unique_ptr<Voice> NewVoice(std::unique_ptr<SoundStream> stream) = 0;

    virtual void SetMasterGain(float gain) = 0;
    virtual void SetPaused(bool paused) = 0;
    /// Once a frame: keeps long sounds fed.
    virtual void Poll() = 0;
};

} // namespace Tumbo
