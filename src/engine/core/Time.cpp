/*
 * Holds the frame clocks and the calendar clock. Advance moves the frame values, and the Time
 * getters read them unchanged until its next call; a new scale likewise affects game time from the
 * next Advance. The Clock functions do not depend on Advance: they go through UtcNow, which
 * honours a replaced source.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <ctime>

#include "engine/core/PerRun.h"

namespace Tumbo {
namespace {

constexpr float kLongestGameStepSeconds = 1.f / 3.f;

struct FrameTime {
    // Summed in double, because a float total loses the small steps of single frames as it grows.
    double now = 0, realNow = 0;
    float delta = 0, realDelta = 0, scale = 1;
    std::int64_t frameCount = 0;
};

PerRun<FrameTime> frame;
PerRun<Clock::Source> clockSource;
PerRun<std::optional<std::chrono::seconds>> utcOffset;

} // namespace

namespace Time {

float Now() {
    return static_cast<float>(frame->now);
}

float Delta() {
    return frame->delta;
}

float RealNow() {
    return static_cast<float>(frame->realNow);
}

float RealDelta() {
    return frame->realDelta;
}

double PreciseNow() {
    return frame->now;
}

double PreciseRealNow() {
    return frame->realNow;
}

float Scale() {
    return frame->scale;
}

void SetScale(float scale) {
    frame->scale = std::max(0.f, scale);
}

std::int64_t FrameCount() {
    return frame->frameCount;
}

void Advance(float realSeconds) {
    FrameTime& time = *frame;
    time.realDelta = realSeconds;
    // Capped before scaling: a .5 s frame at scale 2 moves game time by about .667 s and real time
    // by .5 s.
    time.delta = std::min(realSeconds, kLongestGameStepSeconds) * time.scale;
    time.realNow += time.realDelta;
    time.now += time.delta;
    ++time.frameCount;
}

} // namespace Time

namespace Clock {

TimePoint UtcNow() {
    return *clockSource ? (*clockSource)() : std::chrono::system_clock::now();
}

TimePoint LocalNow() {
    const TimePoint now = UtcNow();
    if (*utcOffset)
        return now + **utcOffset;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return now + std::chrono::seconds(local.tm_gmtoff);
}

std::int64_t UnixSeconds() {
    // Unlike a plain duration cast, floor rounds moments before 1970 down: -0.5 s gives -1, not 0.
    return std::chrono::floor<std::chrono::seconds>(UtcNow().time_since_epoch()).count();
}

void SetSource(Source source) {
    clockSource = std::move(source);
}

void SetUtcOffset(std::optional<std::chrono::seconds> offset) {
    utcOffset = offset;
}

} // namespace Clock
} // namespace Tumbo
