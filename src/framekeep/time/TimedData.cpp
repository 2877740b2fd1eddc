/*
 * Keeps deadlines as whole ticks and turns the records into JSON text and back. SetExpire fixes
 * the period's length, against which Progress measures. ToString and FromString go through the
 * virtual Write and Read, where subclasses add their fields to the base's.
 */
#include "framekeep/time/TimedData.h"

#include "engine/core/Time.h"
#include "engine/io/Json.h"

namespace Tumbo::inline Framekeep {

using std::chrono::duration;
using std::chrono::duration_cast;

namespace TimerHelper {

Ticks Now() {
    constexpr std::chrono::days kYearOneToUnixEpoch{719'162};
    // The clock's reading is cut to 100 ns units before the days are added, since the sum in
    // nanoseconds, over 6e19, would overflow 64 bits.
    return duration_cast<Ticks>(Clock::LocalNow().time_since_epoch()) + kYearOneToUnixEpoch;
}

Ticks GetSeconds(double count) {
    return Now() + duration_cast<Ticks>(duration<double>(count));
}

Ticks GetMinutes(double count) {
    return GetSeconds(count * 60);
}

Ticks GetHours(double count) {
    return GetMinutes(count * 60);
}

} // namespace TimerHelper

void TimedData::SetExpire(Ticks expiry) {
    expires = expiry;
    durationInTicks = TimeToExpire();
}

float TimedData::SecondsToExpire(Ticks time) const {
    return static_cast<float>(duration<double>(TimeToExpire(time)).count());
}

float TimedData::Progress(Ticks time) const {
    if (durationInTicks == Ticks::zero())
        return HasExpired(time) ? 1.f : 0.f;
    // A period of 100 s with 25 s left gives .75; 50 s after its end it gives 1.5, from which
    // PersistentAmount counts whole periods.
    const Ticks passed = durationInTicks - TimeToExpire(time);
    return static_cast<float>(static_cast<double>(passed.count()) / static_cast<double>(durationInTicks.count()));
}

std::string TimedData::ToString() const {
    Json json;
    Write(json);
    return ToText(json);
}

std::unique_ptr<TimedData> TimedData::FromString(std::string_view text) const {
    auto record = MakeEmpty();
    record->Read(ParseJson(text).value());
    return record;
}

void TimedData::Write(Json& json) const {
    json["name"] = name;
    json["durationInTicks"] = durationInTicks.count();
    json["_expires"] = expires.count();
}

void TimedData::Read(const Json& json) {
    // An absent key keeps the field's value, so a record that FromString reads without _expires is
    // due at the moment it was made.
    name = json.value("name", name);
    durationInTicks = Ticks(json.value("durationInTicks", durationInTicks.count()));
    expires = Ticks(json.value("_expires", expires.count()));
}

void TimedEvent::Write(Json& json) const {
    TimedData::Write(json);
    json["message"] = message;
}

void TimedEvent::Read(const Json& json) {
    TimedData::Read(json);
    message = json.value("message", message);
}

} // namespace Tumbo::inline Framekeep
