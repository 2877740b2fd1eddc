#pragma once

#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace Tumbo {

/// Steps all routines, in the order they were started. The world owns it; game code goes through `Component`.
class Scheduler {
public:
    /// Runs the first step. The handle is given to `remember` before that, so that the step can stop its own routine.
    RoutineHandle Start(Routine routine, const std::type_info& ownerType, std::vector<RoutineHandle>& remember);

    void ResumeDue();
    void ResumeAtFrameEnd();
    /// Frees the frames of stopped routines. Only between steps, since a routine may have stopped itself.
    void Sweep();

private:
    template <class Predicate>
    bool ResumeWhere(Predicate isDue);
    static void Step(RunningRoutine& running);

    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

} // namespace Tumbo
