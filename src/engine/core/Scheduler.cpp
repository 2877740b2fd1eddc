#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/core/Time.h"

namespace Tumbo {

using Promise = Routine::promise_type;
using Wait = Promise::Wait;

struct RunningRoutine {
    Routine routine;
    const std::type_info* ownerType;
    bool done = false;
};

namespace {

// Steps of 1/60 s do not add up to whole seconds exactly; without this, such a wait would be a frame late.
constexpr double kTimeSlackSeconds = 1e-5;

bool HandleIsDone(const Promise& promise) {
    return promise.wait == Wait::Handle && promise.isDone(promise.awaited);
}

bool IsDue(const Promise& promise) {
    switch (promise.wait) {
    case Wait::Frame: return true;
    case Wait::FrameEnd: return false;
    case Wait::GameTime: return Time::PreciseNow() >= promise.dueTime;
    case Wait::RealTime: return Time::PreciseRealNow() >= promise.dueTime;
    case Wait::Handle: return HandleIsDone(promise);
    }
    return false;
}

/// Every wait lasts into another frame, so that no loop of routines can hold one frame for ever.
bool BeganEarlier(const Promise& promise) {
    return promise.waitFrame < Time::FrameCount();
}

} // namespace

std::suspend_always Promise::Begin(Wait kind, float seconds) {
    wait = kind;
    waitFrame = Time::FrameCount();
    dueTime = (kind == Wait::RealTime ? Time::PreciseRealNow() : Time::PreciseNow()) + seconds - kTimeSlackSeconds;
    return {};
}

bool RoutineHandle::IsDone() const {
    const auto routine = running.lock();
    return !routine || routine->done;
}

void RoutineHandle::Stop() const {
    if (const auto routine = running.lock())
        routine->done = true;
}

RoutineHandle Scheduler::Start(Routine routine, const std::type_info& ownerType, std::vector<RoutineHandle>& remember) {
    if (!routine.frame)
        return {};
    const auto running = std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), &ownerType});
    routines.push_back(running);
    const RoutineHandle handle(running);
    std::erase_if(remember, std::mem_fn(&RoutineHandle::IsDone));
    remember.push_back(handle);
    Step(*running);
    return handle;
}

void Scheduler::Step(RunningRoutine& running) {
    Promise& promise = running.routine.frame.promise();
    try {
        const std::any awaited = std::exchange(promise.awaited, {});
        if (awaited.has_value() && promise.onWaited)
            promise.onWaited(awaited);
        running.routine.frame.resume();
        if (promise.error)
            std::rethrow_exception(promise.error);
        running.done = running.done || running.routine.frame.done();
    } catch (const std::exception& error) {
        running.done = true;
        Log::ReportFault("A routine of " + FullTypeName(*running.ownerType), error);
    }
}

template <class Predicate>
bool Scheduler::ResumeWhere(Predicate isDue) {
    bool resumed = false;
    // By index, and only those that were there at the start: steps start further routines.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& running = *routines[i];
        if (!running.done && isDue(running.routine.frame.promise())) {
            Step(running);
            resumed = true;
        }
    }
    return resumed;
}

void Scheduler::ResumeDue() {
    bool resumed = ResumeWhere([](const Promise& promise) { return BeganEarlier(promise) && IsDue(promise); });
    // A routine goes on in the frame in which the one it waits for ends, however deep the nesting.
    while (resumed)
        resumed = ResumeWhere([](const Promise& promise) { return BeganEarlier(promise) && HandleIsDone(promise); });
}

void Scheduler::ResumeAtFrameEnd() {
    ResumeWhere([](const Promise& promise) { return promise.wait == Wait::FrameEnd; });
}

void Scheduler::Sweep() {
    // Freeing a frame runs the destructors of its locals, which may start routines: finish with the list first.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    for (auto& running : routines)
        if (running->done)
            ended.push_back(std::move(running));
    std::erase(routines, nullptr);
}

} // namespace Tumbo
