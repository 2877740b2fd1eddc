/*
 * Measures play time as the end, or now while the level runs, minus the start and all credited
 * pauses. Stopping the countdown and crediting time are separate steps, which Freeze and Unfreeze
 * pair up.
 */
#include "board/play/LevelClock.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace Tumbo {

LevelClock::LevelClock() : startTime(Time::PreciseNow()) {}

void LevelClock::Reset() {
    startTime = Time::PreciseNow();
    pausedTime = 0;
}

void LevelClock::Start() {
    Reset();
    timeIsRunning = true;
}

int LevelClock::TimePassed() const {
    // Taking off half a second first makes rounding drop the fraction: 1.7 becomes 1.2, then 1.
    return RoundToInt(gameEndedTime.value_or(Time::PreciseNow()) - startTime - pausedTime - 0.5);
}

void LevelClock::Pause(float seconds) {
    // Once the level has ended no credit is taken, so any must come before End.
    if (gameEndedTime)
        return;
    timeIsRunning = false;
    pausedTime += seconds;
}

bool LevelClock::Freeze() {
    if (!timeIsRunning)
        return false;
    Time::SetScale(0.f);
    openedPopupTime = Time::PreciseNow();
    timeIsRunning = false;
    timeIsFrozen = true;
    return true;
}

bool LevelClock::Unfreeze() {
    if (!timeIsFrozen)
        return false;
    Time::SetScale(1.f);
    pausedTime += Time::PreciseNow() - openedPopupTime;
    timeIsRunning = true;
    timeIsFrozen = false;
    return true;
}

void LevelClock::End() {
    gameEndedTime = Time::PreciseNow();
    timeIsRunning = false;
}

void LevelClock::Continue(bool run) {
    if (gameEndedTime)
        pausedTime += Time::PreciseNow() - *gameEndedTime;
    gameEndedTime.reset();
    // A frozen clock starts again when its panel closes.
    if (run && !timeIsFrozen)
        timeIsRunning = true;
}

} // namespace Tumbo
