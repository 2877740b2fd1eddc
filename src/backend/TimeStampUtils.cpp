/*
 * Splits a span of seconds into days, hours, minutes and seconds, and writes them as countdown
 * texts, either the largest unit alone or the full clock. The current time comes from VTSettings.
 */
#include "backend/TimeStampUtils.h"

#include "backend/VTSettings.h"

namespace Tumbo::Backend {
namespace {

constexpr int kMostDaysShown = 7;

struct SpanComponents {
    // Each unit is what the larger one leaves over: 93784 seconds become 1 day, 2 hours, 3 minutes
    // and 4 seconds.
    explicit SpanComponents(std::chrono::seconds span)
        : days(span / std::chrono::days(1)), hours(span / std::chrono::hours(1) % 24),
          minutes(span / std::chrono::minutes(1) % 60), seconds(span.count() % 60) {}

    long long days, hours, minutes, seconds;
};

std::string TwoDigits(long long number) {
    return TimeStampUtils::EnsureTwoDigits(std::to_string(number));
}

} // namespace

int TimeStampUtils::CurrentTimeTS() {
    return VTSettings::getTime();
}

std::string TimeStampUtils::GetTimeSpanStringSimple(std::chrono::seconds span) {
    const SpanComponents time(span);
    // Whole days are compared, so 7 days and 23 hours still read "7 d", and "-" starts at 8 days.
    if (time.days > kMostDaysShown)
        return "-";
    if (time.days >= 1)
        return std::to_string(time.days) + " d";
    if (time.hours > 0)
        return std::to_string(time.hours) + " h";
    return std::to_string(time.minutes) + ":" + TwoDigits(time.seconds);
}

std::string TimeStampUtils::GetTimeSpanStringHoursMinutesSeconds(std::chrono::seconds span) {
    const SpanComponents time(span);
    // The hours stop at 23, so a span of more than a day would read a day short, and reach nought a day early.
    const std::string days = time.days >= 1 ? std::to_string(time.days) + " d " : "";
    return days + TwoDigits(time.hours) + ":" + TwoDigits(time.minutes) + ":" + TwoDigits(time.seconds);
}

std::string TimeStampUtils::EnsureTwoDigits(std::string text) {
    // Pads a single character only; an empty or longer text comes back unchanged.
    return text.size() == 1 ? "0" + text : text;
}

} // namespace Tumbo::Backend
