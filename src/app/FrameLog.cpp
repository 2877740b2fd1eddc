/*
 * Collects a line for each frame in memory and writes them to the file in batches, the last one on
 * destruction.
 */
#include "app/FrameLog.h"

#include "engine/core/Scenes.h"
#include "framekeep/loading/LoadingController.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Tumbo {

FrameLog::FrameLog(const std::filesystem::path& file) : file(std::fopen(file.c_str(), "w"), &std::fclose) {
    // The parameter hides the member of the same name, hence this->.
    if (!this->file)
        throw std::runtime_error(fmt::format("The frame times cannot be written to {}.", file.string()));
}

FrameLog::~FrameLog() {
    Write();
}

void FrameLog::operator()(const Platform::FrameSpan& frame) const {
    waiting.push_back({frame, Scenes::ActiveName(), LoadingController::IsChangingScene()});
    // At 60 frames a second, about six lines go out together.
    if (frame.shown - written >= std::chrono::milliseconds(100)) {
        Write();
        written = frame.shown;
    }
}

void FrameLog::Write() const {
    for (const auto& [frame, scene, changingScene] : waiting) {
        const std::chrono::duration<double, std::milli> took = frame.shown - frame.begun;
        fmt::print(file.get(), "{} {:.3f} {} {:d} {:.4f}\n",
                   std::chrono::duration_cast<std::chrono::nanoseconds>(frame.begun.time_since_epoch()).count(),
                   took.count(), scene, changingScene, frame.drawn);
    }
    waiting.clear();
    // Without the flush, lines could stay in the stream's buffer, unseen by a reader.
    std::fflush(file.get());
}

} // namespace Tumbo
