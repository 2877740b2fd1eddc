#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace Tumbo {

/// Frame time, in seconds since the application started. It stands still within a frame.
/// Game time follows the scale, and skips at most a third of a second in one frame; real time does neither.
namespace Time {

float Now();
float Delta();
float RealNow();
float RealDelta();
/// For differences that must stay exact in a long run.
double PreciseNow();
double PreciseRealNow();

float Scale();
void SetScale(float scale);

std::int64_t FrameCount();

/// Begins a frame. The application calls this.
void Advance(float realSeconds);

} // namespace Time

/// The date and the time of day. Tests and journeys replace the source, so nothing else may ask the system.
namespace Clock {

using TimePoint = std::chrono::system_clock::time_point;
using Source = std::function<TimePoint()>;

TimePoint UtcNow();
/// `UtcNow` shifted into the time zone: the machine's, unless the application fixed one.
TimePoint LocalNow();
std::int64_t UnixSeconds();

/// An empty source is the system's clock.
void SetSource(Source source);
/// A fixed offset from UTC for `LocalNow`; empty for the machine's time zone, daylight saving and all.
void SetUtcOffset(std::optional<std::chrono::seconds> offset);

} // namespace Clock
} // namespace Tumbo
