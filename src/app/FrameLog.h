#pragma once

#include "platform/display/MainLoop.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace Tumbo {

/// Writes a line for every frame that the main loop draws, for measuring the game's speed from outside: when the frame
/// began, in nanoseconds of the system's monotonic clock, how many milliseconds it took until its picture was handed
/// to the window, the scene on the screen, and 1 while the scene is changing or 0. The file is flushed at every line,
/// so that it can be read while the game runs. Throws when the file cannot be opened.
class FrameLog {
public:
    explicit FrameLog(const std::filesystem::path& file);

    void operator()(const Platform::FrameSpan& frame) const;

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file;
};

} // namespace Tumbo
