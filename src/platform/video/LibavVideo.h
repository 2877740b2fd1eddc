#pragma once

#include "engine/video/VideoDevice.h"

namespace Tumbo::Platform {

// Local video files through libav, with the alpha channel of VP9.
class LibavVideo : public VideoDevice {
public:
    LibavVideo();

    std::unique_ptr<VideoStream> Open(const std::filesystem::path& file) const override;
    std::unique_ptr<SoundStream> OpenSound(const std::filesystem::path& file) const override;
};

} // namespace Tumbo::Platform
