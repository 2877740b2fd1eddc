/*
 * Drives a component's life from a few flags: whoever changes one calls `SyncHooks`, which
 * compares the state wanted with the state reached and runs the hooks between them. Routines and
 * delayed calls sit in separate handle lists, so that deactivation stops the former and
 * destruction stops both.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Tumbo {
namespace {

void StopAll(std::vector<RoutineHandle>& handles) {
    for (const RoutineHandle& handle : handles)
        handle.Stop();
    handles.clear();
}

Routine Delayed(float seconds, Action call) {
    co_yield Seconds{seconds};
    call();
}

Routine Repeated(float firstSeconds, float intervalSeconds, Action call) {
    // Counted from when each call was due, so that the rhythm does not drift by a part of a frame each time.
    for (double due = Time::PreciseNow() + firstSeconds;; due += intervalSeconds) {
        // With an interval of 0.5, a call due at 10.0 but run at 10.02 leaves the next due at
        // 10.5, a wait of 0.48.
        co_yield Seconds{static_cast<float>(due - Time::PreciseNow())};
        CatchFaults("A repeating call", call);
    }
}

} // namespace

void Component::SetEnabled(bool enabled) {
    // Before the component is attached there is no host to ask, so the flag is only stored.
    if (std::exchange(enabledSelf, enabled) != enabled && host)
        SyncHooks();
}

void Component::RemoveComponent() {
    World::Current().RemoveAtFrameEnd(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (beingDestroyed)
        return {};
    if (!host->IsActiveInHierarchy()) {
        Log::Error("A routine of {} could not start: '{}' is inactive", FullTypeName(typeid(*this)), host->name);
        return {};
    }
    return World::Current().Routines().Start(std::move(routine), typeid(*this), ownRoutines);
}

void Component::StopAllRoutines() {
    StopAll(ownRoutines);
}

RoutineHandle Component::CallAfter(float seconds, Action call) {
    // Destruction cancels the calls before `OnDisable` and `OnDestroy` run, so a call made in
    // those hooks would escape the cancelling.
    if (beingDestroyed)
        return {};
    return World::Current().Routines().Start(Delayed(seconds, std::move(call)), typeid(*this), delayedCalls);
}

RoutineHandle Component::CallEvery(float firstSeconds, float intervalSeconds, Action call) {
    if (beingDestroyed)
        return {};
    return World::Current().Routines().Start(Repeated(firstSeconds, intervalSeconds, std::move(call)), typeid(*this),
                                             delayedCalls);
}

void Component::CancelCalls() {
    StopAll(delayedCalls);
}

void Component::RunHook(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        Log::ReportFault(FullTypeName(typeid(*this)) + " on '" + host->name + "'", error);
    }
}

void Component::SyncHooks() {
    if (lifeStage == Stage::Attached && host->IsActiveInHierarchy() && !beingDestroyed) {
        // Set before the hook runs: if `OnCreate` calls `SetEnabled`, the nested pass neither
        // creates again nor enables early, since `shouldLive` needs `Created`.
        lifeStage = Stage::Creating;
        World::Current().Enlist(*this);
        RunHook(&Component::OnCreate);
        lifeStage = Stage::Created;
    }
    // Each hook may have changed anything, so the state is read again after it.
    if (!host->IsActiveInHierarchy())
        StopAllRoutines();
    const bool shouldLive =
        lifeStage == Stage::Created && enabledSelf && !beingDestroyed && host->IsActiveInHierarchy();
    // `live` changes before its hook runs, so an `OnEnable` that disables its own component gets
    // `OnDisable` at once, from the nested call.
    if (std::exchange(live, shouldLive) == shouldLive)
        return;
    if (live && !startHookRan)
        World::Current().QueueStart(*this);
    else if (live)
        World::Current().MayRun(*this);
    RunHook(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::BeginDestruction() {
    // Comes first: it makes `shouldLive` false, so that `SyncHooks` disables a live component, and
    // it bars new routines and calls.
    beingDestroyed = true;
    StopAllRoutines();
    CancelCalls();
    SyncHooks();
}

void Component::FinishDestruction() {
    // A component that was never created is still `Attached` and gets no `OnDestroy`; the reset
    // makes a second call do nothing.
    if (std::exchange(lifeStage, Stage::Attached) != Stage::Attached)
        RunHook(&Component::OnDestroy);
}

} // namespace Tumbo
