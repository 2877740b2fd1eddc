/*
 * Wraps a message in a colour tag and passes it to the engine's log, provided the run's LogLevel
 * lets that kind of line through.
 */
#include "backend/VTLog.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Tumbo::Backend {
namespace {

std::string Coloured(std::string_view message, Color colour) {
    // Clamping first keeps a channel within two hex digits. The cast cuts off the fraction, so 0.7
    // gives 178, written B2.
    const auto byte = [](float channel) { return static_cast<int>(std::clamp(channel, 0.f, 1.f) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(colour.r), byte(colour.g), byte(colour.b),
                       message);
}

} // namespace

void VTLog::Log(std::string_view message, Color colour) {
    if (*LogLevel >= VTLogLevel::Log)
        Tumbo::Log::Info(Coloured(message, colour));
}

void VTLog::LogError(std::string_view message, Color colour) {
    if (*LogLevel >= VTLogLevel::Error)
        Tumbo::Log::Error(Coloured(message, colour));
}

} // namespace Tumbo::Backend
