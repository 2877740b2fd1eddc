#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/graphics/GraphicsDevices.h"

#include <filesystem>

namespace Tumbo {

struct VideoInfo {
    int width = 0, height = 0;
    float seconds = 0;
    float frameRate = 0;
};

// An open video file. It keeps no time of its own, and decodes only what is asked of it.
class VideoStream {
public:
    virtual ~VideoStream() = default;

    virtual const VideoInfo& Info() const = 0;
    // The picture that shows at a time, or none when that is the one given last, or cannot be decoded.
    virtual const Bitmap* NewFrameAt(float seconds) = 0;
};

class VideoDevice {
public:
    static constexpr int kSoundRate = 48000;

    virtual ~VideoDevice() = default;

    // Throws, saying why, when the file is not a video that can be played.
    virtual std::unique_ptr<VideoStream> Open(const std::filesystem::path& file) const = 0;
    // The sound track, as stereo at kSoundRate; none when there is none.
    virtual std::unique_ptr<SoundStream> OpenSound(const std::filesystem::path& file) const = 0;
};

} // namespace Tumbo
