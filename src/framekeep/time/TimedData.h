#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/io/JsonFwd.h"

namespace Tumbo::inline Framekeep {

/// A span in units of 100 ns. As a time stamp it counts from the start of the year 1, in local time.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

namespace TimerHelper {

Ticks Now();
/// Now plus that much.
Ticks GetSeconds(double count);
Ticks GetMinutes(double count);
Ticks GetHours(double count);

} // namespace TimerHelper

/// A named deadline that remembers how long its period was when it was set. Times left out are now.
class TimedData {
public:
    TimedData() = default;
    TimedData(std::string name, Ticks expiry) : name(std::move(name)) { SetExpire(expiry); }
    virtual ~TimedData() = default;

    /// Starts a new period now. Writing `expires` itself keeps the old period's length.
    void SetExpire(Ticks expiry);

    Ticks TimeToExpire(Ticks time = TimerHelper::Now()) const { return expires - time; }
    float SecondsToExpire(Ticks time = TimerHelper::Now()) const;
    bool HasExpired(Ticks time = TimerHelper::Now()) const { return expires <= time; }
    /// 0 when the period began and 1 at its end; not clamped. A period of no length is 0 before its end, then 1.
    float Progress(Ticks time = TimerHelper::Now()) const;

    virtual bool Update() { return HasExpired(); }
    virtual bool Update(Ticks time) { return HasExpired(time); }

    std::string ToString() const;
    /// A new record of this one's class. Throws when the text is not one.
    std::unique_ptr<TimedData> FromString(std::string_view text) const;

    std::string name;
    Ticks durationInTicks{0};
    Ticks expires = TimerHelper::Now();

protected:
    // A subclass extends the text form through these three.
    virtual std::unique_ptr<TimedData> MakeEmpty() const { return std::make_unique<TimedData>(); }
    virtual void Write(Json& json) const;
    virtual void Read(const Json& json);
};

/// A deadline with a message.
class TimedEvent : public TimedData {
public:
    TimedEvent() = default;
    TimedEvent(std::string name, Ticks expiry, std::string message)
        : TimedData(std::move(name), expiry), message(std::move(message)) {}

    std::string message;

protected:
    std::unique_ptr<TimedData> MakeEmpty() const override { return std::make_unique<TimedEvent>(); }
    void Write(Json& json) const override;
    void Read(const Json& json) override;
};

} // namespace Tumbo::inline Framekeep
