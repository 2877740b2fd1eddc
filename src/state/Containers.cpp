/*
 * The setters store the new value before they tell the handlers, so a handler that reads the
 * container finds it there.
 */
#include "state/Containers.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Tumbo {
namespace {

std::chrono::seconds TimeUntil(int timestamp) {
    // A stamp already past gives zero: 100 read at 160 is 0 seconds, not -60.
    return std::chrono::seconds(std::max<std::int64_t>(timestamp - Clock::UnixSeconds(), 0));
}

/// Counts come from outside, and two of them may be further apart than an int can say.
int Difference(int value, int old) {
    return static_cast<int>(std::int64_t{value} - old);
}

} // namespace

int Container::Value() {
    if (DbGetAction)
        DbGetAction();
    return count;
}

void Container::SetValue(int value) {
    // Setting an equal value raises nothing, so a handler may read `Value` without looping.
    if (const int old = std::exchange(count, value); old != value)
        DidModify(value, Difference(value, old));
}

void TimedContainer::SetValue(int value) {
    // While lives are unlimited the exchange is not reached: handlers get the value with a
    // difference of 0.
    DidModify(value, Infinite() ? 0 : Difference(value, std::exchange(count, value)));
}

std::chrono::seconds TimedContainer::GetTimeBeforeNext() const {
    return TimeUntil(nextLifeTimeStamp);
}

std::chrono::seconds TimedContainer::GetInfiniteTimeLeft() const {
    return TimeUntil(infiniteTimeStamp);
}

void AreaContainer::SetValue(AreaList value) {
    areas = std::move(value);
    PokeChange();
}

} // namespace Tumbo
