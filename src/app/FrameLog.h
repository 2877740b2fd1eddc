#pragma once

#include "platform/display/MainLoop.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace Tumbo {

/// Writes a line for every frame that the main loop steps, for measuring the game's speed from outside: when the frame
/// began, in nanoseconds of the system's monotonic clock, how many milliseconds it took until its picture was handed
/// to the window (or its step ended, when nothing changed), the scene on the screen, 1 while the scene is changing or
/// 0, and the share of the picture drawn again, 0 when it was not drawn at all. The file is flushed every tenth of a
/// second, so that it can be read while the game runs: flushed at every line, it would cost each frame a call into the
/// system, and the game at rest is measured by what its frames cost. Throws when the file cannot be opened.
class FrameLog {
public:
    explicit FrameLog(const std::filesystem::path& file);

    void operator()(const Platform::FrameSpan& frame) const;

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file;
    mutable std::chrono::steady_clock::time_point flushed{};
};

} // namespace Tumbo
