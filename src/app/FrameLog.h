#pragma once

#include "platform/display/MainLoop.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Tumbo {

/// Writes a line for every frame that the main loop steps, for measuring the game's speed from outside: when the frame
/// began, in nanoseconds of the system's monotonic clock, how many milliseconds it took until its picture was handed
/// to the window (or its step ended, when nothing changed), the scene on the screen, 1 while the scene is changing or
/// 0, and the share of the picture drawn again, 0 when it was not drawn at all. The lines are written every tenth of a
/// second, so that the file can be read while the game runs, and the game at rest is measured by what its frames cost:
/// written at every frame, a line would cost the frame a call into the system, and formatted one a frame, with the
/// formatter's code gone from the caches since the frame before, the lines cost about twice what they cost together.
/// Throws when the file cannot be opened.
class FrameLog {
public:
    explicit FrameLog(const std::filesystem::path& file);
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;
    ~FrameLog();

    void operator()(const Platform::FrameSpan& frame) const;

private:
    struct Line {
        Platform::FrameSpan frame;
        std::string scene;
        bool changingScene = false;
    };

    void Write() const;

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file;
    mutable std::vector<Line> waiting;
    mutable std::chrono::steady_clock::time_point written{};
};

} // namespace Tumbo
