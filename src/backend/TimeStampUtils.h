#pragma once

#include <chrono>
#include <string>

namespace Tumbo::Backend {

/// The Unix time that game events carry, and the texts of the interface's countdowns.
struct TimeStampUtils {
    /// Whole seconds since 1970-01-01 00:00:00 UTC.
    static int CurrentTimeTS();

    /// "-" beyond a week, else "7 d", "3 h" or "4:05".
    static std::string GetTimeSpanStringSimple(std::chrono::seconds span);
    /// "02:03:04", and "1 d 02:03:04" from a day on.
    static std::string GetTimeSpanStringHoursMinutesSeconds(std::chrono::seconds span);
    static std::string EnsureTwoDigits(std::string text);
};

} // namespace Tumbo::Backend
