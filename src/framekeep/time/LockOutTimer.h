#pragma once

namespace Tumbo::inline Framekeep {

/// Locked up to and including a time stamp, in whole seconds on whatever scale its user passes.
class LockOutTimer {
public:
    explicit LockOutTimer(int lockedUntil) : lockoutTime(lockedUntil) {}

    void UpdateTimer(int lockedUntil) { lockoutTime = lockedUntil; }
    void DoUpdateTimer(int lockedUntil) { UpdateTimer(lockedUntil); }

    bool CanUse(int now) const { return lockoutTime < now; }
    /// Negative once the lock has passed.
    int TimeLeft(int now) const { return lockoutTime - now; }

private:
    int lockoutTime;
};

} // namespace Tumbo::inline Framekeep
