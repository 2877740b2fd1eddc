#pragma once

#include <optional>

namespace Tumbo {

/// The seconds that a level has been played for, in game time. It never stands still by itself: whoever stops it
/// also credits the pause, and `IsRunning` only says whether the countdown should be looked at. Part of LevelReferee.
class LevelClock {
public:
    LevelClock();

    /// Counts from now.
    void Reset();
    void Start();
    bool IsRunning() const { return timeIsRunning; }
    /// Whole seconds; the first one is over a second after the start. Fixed once the level has ended.
    int TimePassed() const;

    /// For an animation of known length, which is credited in advance.
    void Pause(float seconds);
    void Resume() { timeIsRunning = true; }

    /// For an open panel: stops all game time. Each is false when there was nothing to do.
    bool Freeze();
    bool Unfreeze();
    bool IsFrozen() const { return timeIsFrozen; }

    void End();
    /// Goes on from where the level ended, as though no time had passed since.
    void Continue(bool run);

private:
    double startTime;
    double pausedTime = 0;
    double openedPopupTime = 0;
    std::optional<double> gameEndedTime;
    bool timeIsRunning = false;
    bool timeIsFrozen = false;
};

} // namespace Tumbo
