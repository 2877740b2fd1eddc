#pragma once

#include "engine/video/VideoDevice.h"

#include <cstdint>
#include <span>

namespace Tumbo::Platform {

// Local video files through libav, with the alpha channel of VP9.
class LibavVideo : public VideoDevice {
public:
    LibavVideo();

    std::unique_ptr<VideoStream> Open(const std::filesystem::path& file) const override;
    std::unique_ptr<SoundStream> OpenSound(const std::filesystem::path& file) const override;
};

// Takes 0xAARRGGBB pixels, as decoded, to premultiplied alpha, as they are drawn.
void Premultiply(std::span<std::uint32_t> pixels);

} // namespace Tumbo::Platform
