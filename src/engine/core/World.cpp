#include "engine/core/World.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/core/PerRun.h"

namespace Tumbo {
namespace {

constexpr std::size_t kCacheLine = 64;

// The first place from `from` on, below `count`, whose flags hold `flag`, or `count` when none does. Most flags are
// clear, thousands of them in a row in a scene at rest, so they are passed over eight at a time.
std::size_t NextWith(const std::vector<std::uint8_t>& flags, std::size_t from, std::size_t count, std::uint8_t flag) {
    constexpr std::uint64_t kEveryByte = 0x0101010101010101;
    const std::uint64_t wanted = kEveryByte * flag;
    for (std::uint64_t eight = 0; from + sizeof eight <= count; from += sizeof eight) {
        std::memcpy(&eight, flags.data() + from, sizeof eight);
        if ((eight & wanted) != 0)
            break;
    }
    while (from < count && (flags[from] & flag) == 0)
        ++from;
    return from;
}

} // namespace

World& World::Current() {
    static PerRun<World> world;
    return *world;
}

Object& World::Adopt(std::unique_ptr<Object> object) {
    const Object* key = object.get();
    return *objects.emplace(key, std::move(object)).first->second;
}

void World::Mark(Object& object, std::vector<Object*>& marked) {
    if (std::exchange(object.beingDestroyed, true))
        return;
    marked.push_back(&object);
    for (Object* child : object.children)
        Mark(*child, marked);
}

void World::DestroyTrees(const std::vector<Object*>& trees) {
    std::vector<Object*> marked;
    for (Object* tree : trees)
        Mark(*tree, marked);

    std::vector<Component*> components;
    for (const Object* object : marked)
        components.insert(components.end(), object->components.begin(), object->components.end());
    for (Component* component : components)
        component->BeginDestruction();
    for (Component* component : components)
        component->FinishDestruction();

    // Those hooks may have given a dying object new children.
    for (const Object* object : marked)
        if (!std::ranges::all_of(object->children, &Object::beingDestroyed))
            DestroyTrees(std::vector(object->children));
    for (Object* object : marked)
        Bury(*object);
}

void World::Bury(Object& object) {
    for (Component* component : object.components)
        component->MarkDead();
    object.MarkDead();
    object.activeInHierarchy = false;
    if (!object.parent || object.parent->IsAlive()) {
        std::erase(object.Siblings(), &object);
        object.SiblingsChanged();
    }
    deadObjects.push_back(std::move(objects.extract(&object).mapped()));
}

void World::RemoveNow(Component& component) {
    component.BeginDestruction();
    component.FinishDestruction();
    component.MarkDead();
    Object& host = *component.host;
    std::erase(host.components, &component);
    const auto owned = std::ranges::find(host.ownedComponents, &component, &std::unique_ptr<Component>::get);
    deadComponents.push_back(std::move(*owned));
    host.ownedComponents.erase(owned);
}

void World::DestroySceneObjects() {
    std::vector<Object*> doomed = roots;
    std::erase_if(doomed, std::mem_fn(&Object::survivesLoads));
    DestroyTrees(doomed);
}

void World::DestroyEverything() {
    // The scene goes first, so that what it saves on the way out still finds the managers alive.
    DestroySceneObjects();
    // A destroy hook that reads a manager may make a new one; a few rounds see the last of them.
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds && !roots.empty(); ++round)
        DestroyTrees(std::vector(roots));
    FinishFrame();
}

void World::RunStartHooks() {
    while (!toStart.empty())
        for (const Ref<Component>& component : std::exchange(toStart, {}))
            if (component && component->live && !std::exchange(component->startHookRan, true)) {
                MayRun(*component);
                component->RunHook(&Component::OnStart);
            }
}

void World::RunOnLive(void (Component::*hook)(), std::uint8_t flag) {
    // Between frames the components fall out of the cache, and the walk then spends most of its time waiting for each
    // in turn: those due a visit a few places on are asked for ahead, so that the waits overlap with the hooks. A flag
    // that a hook changes meanwhile costs at most a wasted or a missed fetch.
    constexpr int kFetchedAhead = 8;
    constexpr std::size_t kFetchedBytes = 128; // the hook's own fields as well as the component's
    const std::size_t count = created.size();
    std::size_t ahead = 0;
    const auto fetchNext = [&] {
        ahead = NextWith(mayRun, ahead, count, flag);
        if (ahead < count) {
            const char* component = reinterpret_cast<const char*>(created[ahead++]);
            for (std::size_t offset = 0; offset < kFetchedBytes; offset += kCacheLine)
                __builtin_prefetch(component + offset);
        }
    };
    for (int fetched = 0; fetched < kFetchedAhead; ++fetched)
        fetchNext();

    // By index: hooks create further components, whose turn comes after their start hook.
    for (std::size_t i = NextWith(mayRun, 0, count, flag); i < count; i = NextWith(mayRun, i + 1, count, flag)) {
        fetchNext();
        if (Component* component = created[i]; component->live && component->startHookRan) {
            component->RunHook(hook);
            if ((component->noOwnHooks & flag) != 0)
                mayRun[i] &= static_cast<std::uint8_t>(~flag);
        } else {
            mayRun[i] = 0;
        }
    }
}

void World::Broadcast(const std::function<void(Component&)>& call) {
    for (Component* component : std::vector(created))
        if (component->IsAlive() && component->host->activeInHierarchy)
            CatchFaults(component->host->name, [&] { call(*component); });
}

void World::FinishFrame() {
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {}))
            if (component)
                RemoveNow(*component);
        for (const Ref<Object>& object : std::exchange(doomedObjects, {}))
            if (object)
                DestroyTrees({object.Get()});
    }
    FreeTheDead();
}

void World::FreeTheDead() {
    scheduler.Sweep();
    if (deadObjects.empty() && deadComponents.empty())
        return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < created.size(); ++i) {
        if (!created[i]->IsAlive())
            continue;
        created[kept] = created[i];
        mayRun[kept] = mayRun[i];
        created[kept]->createdIndex = kept;
        ++kept;
    }
    created.resize(kept);
    mayRun.resize(kept);
    // Moved out first, in case a destructor destroys something more.
    const auto freedObjects = std::exchange(deadObjects, {});
    const auto freedComponents = std::exchange(deadComponents, {});
}

} // namespace Tumbo
