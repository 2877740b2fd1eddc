/*
 * Queues scene changes and builds at most one new scene per call of RunPendingLoad. Load and
 * LoadAsync append a request; RunPendingLoad takes the front one, swaps the scene through Replace
 * and pops it once nothing is pending. The background callbacks feed the progress value that a
 * SceneLoad reads.
 */
#include "engine/core/Scenes.h"

#include <deque>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/World.h"

namespace Tumbo::Scenes {
namespace {

struct Definition {
    std::string name;
    Template build;
};

struct Request {
    int index;
    bool waitsForBackgroundWork;
    // Shared with the SceneLoad, so the handle can still read 1 after the request has been popped.
    std::shared_ptr<float> progress = std::make_shared<float>(0.f);
    bool built = false;
};

struct State {
    std::map<int, Definition> definitions;
    std::deque<Request> requests;
    std::vector<std::function<int()>> backgroundWork;
    Event<int> loaded;
    int activeIndex = -1;
};

PerRun<State> state;

void Replace(int index) {
    const auto found = state->definitions.find(index);
    // An unknown index leaves the present scene and the active index as they were, yet its request
    // still completes.
    if (found == state->definitions.end()) {
        Log::Missing("Missing scene: {}", index);
        return;
    }
    World::Current().DestroySceneObjects();
    state->activeIndex = index;
    const Definition& scene = found->second;
    CatchFaults(scene.name, [&] { Object::Build(scene.name, scene.build); });
    CatchFaults(scene.name, [&] { state->loaded(index); });
}

int PendingJobs() {
    int count = 0;
    for (const auto& pendingJobs : state->backgroundWork)
        count += pendingJobs();
    return count;
}

} // namespace

void Register(int index, std::string name, Template build) {
    state->definitions[index] = {std::move(name), std::move(build)};
}

void Load(int index) {
    state->requests.push_back({index, false});
}

SceneLoad LoadAsync(int index) {
    state->requests.push_back({index, true});
    return SceneLoad(state->requests.back().progress);
}

int ActiveIndex() {
    return state->activeIndex;
}

std::string ActiveName() {
    return state->activeIndex < 0 ? "" : state->definitions.at(state->activeIndex).name;
}

bool IsLoading() {
    return !state->requests.empty();
}

Event<int>& Loaded() {
    return state->loaded;
}

void WaitForBackgroundWork(std::function<int()> pendingJobs) {
    state->backgroundWork.push_back(std::move(pendingJobs));
}

void RunPendingLoad() {
    if (state->requests.empty())
        return;
    // Code that Replace runs may queue more loads; push_back on a deque leaves this reference
    // valid.
    Request& request = state->requests.front();
    if (!std::exchange(request.built, true))
        Replace(request.index);

    // Three pending jobs give .5 + .5 / 4 = .625, and none gives 1. The max below keeps progress
    // from falling when jobs are added.
    const int pending = request.waitsForBackgroundWork ? PendingJobs() : 0;
    *request.progress = std::max(*request.progress, .5f + .5f / static_cast<float>(1 + pending));
    if (pending == 0)
        state->requests.pop_front();
}

} // namespace Tumbo::Scenes
