#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"

namespace Tumbo {

/// Owns every object and routine, and runs the components' hooks. The application drives it; game code has no need
/// of it. Nothing is freed before the end of the frame, so a hook may destroy anything, its own object included,
/// while the engine or the caller is still walking over it.
class World {
public:
    static World& Current();

    std::vector<Object*>& Roots() { return roots; }
    Scheduler& Routines() { return scheduler; }

    Object& Adopt(std::unique_ptr<Object> object);
    void Enlist(Component& component) {
        component.createdIndex = created.size();
        created.push_back(&component);
        mayRun.push_back(0);
    }
    /// The component has been enabled or started, and may be due its updates.
    void MayRun(const Component& component) {
        if (const std::size_t index = component.createdIndex; index < created.size() && created[index] == &component)
            mayRun[index] = kBothHooks & ~component.noOwnHooks;
    }
    void QueueStart(Component& component) { toStart.emplace_back(component); }
    void DestroyAtFrameEnd(Object& object) { doomedObjects.emplace_back(object); }
    void RemoveAtFrameEnd(Component& component) { doomedComponents.emplace_back(component); }

    /// Disables every component of the trees, then runs every destroy hook, and only then turns references false.
    void DestroyTrees(const std::vector<Object*>& trees);
    void DestroySceneObjects();
    void DestroyEverything();

    void RunStartHooks();
    void RunUpdateHooks() { RunOnLive(&Component::Update, Component::kNoOwnUpdate); }
    void RunLateUpdateHooks() { RunOnLive(&Component::LateUpdate, Component::kNoOwnLateUpdate); }
    /// Calls every created component of an active object, enabled or not.
    void Broadcast(const std::function<void(Component&)>& call);
    void FinishFrame();

private:
    static constexpr std::uint8_t kBothHooks = Component::kNoOwnUpdate | Component::kNoOwnLateUpdate;

    // `flag` is the hook's, in mayRun and in Component::noOwnHooks.
    void RunOnLive(void (Component::*hook)(), std::uint8_t flag);
    void RemoveNow(Component& component);
    void Mark(Object& object, std::vector<Object*>& marked);
    void Bury(Object& object);
    void FreeTheDead();

    std::unordered_map<const Object*, std::unique_ptr<Object>> objects;
    std::vector<Object*> roots;
    /// In the order of their create hooks, which is the order of updates.
    std::vector<Component*> created;
    /// Beside each created component: for each per-frame hook, whether it may be live and started and have a hook of
    /// its own. Most have not (pooled effects, closed panels, pictures and labels with no update), and a flag read in a
    /// row costs far less than a visit to each component, twice a frame. Set whenever one may have become due; cleared
    /// when a visit finds it is not, or that its class leaves the hook to Component.
    std::vector<std::uint8_t> mayRun;
    std::vector<Ref<Component>> toStart;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Object>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
    // Last, so that routines' frames go before the objects that they point into.
    Scheduler scheduler;
};

} // namespace Tumbo
