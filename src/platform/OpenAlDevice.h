#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/AudioDevice.h"

namespace Tumbo::Platform {

enum class AudioOutput { Speakers, Silent };

/// Without a sound card it says so once, and carries on as a silent device.
std::shared_ptr<AudioDevice> MakeOpenAlDevice(AudioOutput output);

/// A device that mixes into memory when asked, so that a test can hear what a player would.
class LoopbackAudioDevice : public virtual AudioDevice {
public:
    static constexpr int kRateHz = 44100;

    /// The next stretch of the mix, in mono.
    virtual std::vector<float> Render(float seconds) = 0;
};

std::shared_ptr<LoopbackAudioDevice> MakeLoopbackAudioDevice();

/// A tune from a file, decoded whole in the background while it begins to play as a stream, and from then on played
/// from memory, from where the stream stood. A device plays every sound longer than a few seconds this way.
class DecodedTune : public SoundStream {
public:
    /// Waits for the decoding to end: true when the tune now plays from memory, false when it plays as a stream to
    /// the end, as it does when the file cannot be decoded whole or no thread could be had.
    virtual bool AwaitDecoded() = 0;
};

std::unique_ptr<DecodedTune> MakeDecodedTune(const std::filesystem::path& file);

} // namespace Tumbo::Platform
