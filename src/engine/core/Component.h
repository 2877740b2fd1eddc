#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Tumbo {

class Object;

/// A behaviour attached to a scene object, which owns it. Make one with `Object::Add`.
///
/// The hooks run in this order: `OnCreate` once, when the object is first active (inside `Add` if it already is);
/// `OnEnable`; `OnStart` once, before the first update; `Update` and `LateUpdate` every frame; `OnDisable`;
/// `OnDestroy`, if it was ever created. An exception ends only the hook that threw it. The constructor must not use
/// the object: it is attached afterwards.
class Component : public Trackable {
public:
    virtual ~Component() = default;

    Object& GetObject() const { return *host; }

    bool IsEnabled() const { return enabledSelf; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return live; }

    /// Free for the one system that sorts every component by its class each frame, the drawer, to note what it found:
    /// a component's class never changes, and a cast made once spares one on every frame. 0 until noted.
    std::uint8_t& ClassMark() const { return classMark; }

    /// Takes this component off its object at the end of the frame.
    void RemoveComponent();

    /// Runs the routine's first step now. It ends with this component, or when the object is deactivated; disabling
    /// the component alone does not stop it. On an inactive object nothing starts and an error is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Delayed calls in game time. Unlike routines they go on while the object is inactive.
    RoutineHandle CallAfter(float seconds, Action call);
    RoutineHandle CallEvery(float firstSeconds, float intervalSeconds, Action call);
    void CancelCalls();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    // A class that has no update of its own is called for it no more, which its component notes when these are
    // reached: so an override calls them only when it has no other base between it and Component.
    virtual void Update() { noOwnHooks |= kNoOwnUpdate; }
    virtual void LateUpdate() { noOwnHooks |= kNoOwnLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// The window was minimised, or restored.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    /// Before anything is disabled or destroyed.
    virtual void OnApplicationQuit() {}

private:
    friend class Application;
    friend class Object;
    friend class World;

    /// Runs whichever of the create, enable and disable hooks the present state calls for.
    void SyncHooks();
    void RunHook(void (Component::*hook)());
    void BeginDestruction();
    void FinishDestruction();

    enum class Stage { Attached, Creating, Created };
    // Of the per-frame hooks; also the world's flags beside each component.
    static constexpr std::uint8_t kNoOwnUpdate = 1, kNoOwnLateUpdate = 2;

    Object* host = nullptr;
    Stage lifeStage = Stage::Attached;
    bool enabledSelf = true;
    bool live = false;
    bool startHookRan = false;
    bool beingDestroyed = false;
    mutable std::uint8_t classMark = 0;
    std::uint8_t noOwnHooks = 0;  // which of the per-frame hooks its class leaves to Component, once found
    std::size_t createdIndex = 0; // in the world's list of created components, once it is there
    std::vector<RoutineHandle> ownRoutines;
    std::vector<RoutineHandle> delayedCalls;
};

} // namespace Tumbo
