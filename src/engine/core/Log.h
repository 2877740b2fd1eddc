#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Event.h"

namespace Tumbo {

enum class LogLevel {
    Debug,
    Info,
    Warning,
    Error,
    Missing, ///< A required picture, sound, text or template does not exist. Fails a journey.
    Fault,   ///< An exception reached the engine's catch. Fails a journey.
};

/// Each function takes either one text, used as it stands, or a literal fmt format with its arguments.
namespace Log {

void Write(LogLevel level, std::string_view text);

struct Writer {
    LogLevel level;

    void operator()(std::string_view text) const { Write(level, text); }

    template <class First, class... Rest>
    void operator()(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) const {
        Write(level, fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
};

/// Printed in development builds only; the message event gets it in every build.
inline constexpr Writer Debug{LogLevel::Debug};
inline constexpr Writer Info{LogLevel::Info};
inline constexpr Writer Warning{LogLevel::Warning};
inline constexpr Writer Error{LogLevel::Error};
/// The missing-resource report.
inline constexpr Writer Missing{LogLevel::Missing};

/// Raised on the main thread for every line; lines from other threads wait for the next frame.
Event<LogLevel, const std::string&>& Messages();
void DeliverQueuedMessages();

/// Lines below this level stay off the terminal. The message event gets them all.
void SetTerminalLevel(LogLevel level);

void ReportFault(std::string_view where, const std::exception& error);

} // namespace Log

/// The engine's catch: an exception ends only this call, and is logged as a fault.
template <class Call>
void CatchFaults(std::string_view where, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::ReportFault(where, error);
    }
}

} // namespace Tumbo
