#pragma once

#include "engine/core/Math.h"
#include "engine/core/PerRun.h"

#include <string_view>

namespace Tumbo::Backend {

/// The backend client's own lines in the engine's log, coloured for the log window.
struct VTLog {
    enum class VTLogLevel { Suppress, Error, Log };

    static inline PerRun<VTLogLevel> LogLevel{[] { return VTLogLevel::Log; }};

    static void Log(std::string_view message, Color colour = {.7f, 1.f, .7f});
    static void LogError(std::string_view message, Color colour = {1.f, 0.f, 0.f});
};

} // namespace Tumbo::Backend
