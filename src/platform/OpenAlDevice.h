#pragma once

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

} // namespace Tumbo::Platform
