#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace Tumbo {

/// The handle of a scene load. A routine can yield it.
class SceneLoad {
public:
    bool IsDone() const { return *progress >= 1.f; }
    float Progress() const { return *progress; }

    explicit SceneLoad(std::shared_ptr<const float> progress) : progress(std::move(progress)) {}

private:
    std::shared_ptr<const float> progress;
};

/// Scenes by index. A scene is a template, built into one root object that has the scene's name. Loading one destroys
/// every object that is not kept across scenes.
namespace Scenes {

void Register(int index, std::string name, Template build);

/// Replaces the scene at the start of the next frame. Loads asked for together run one a frame, in order.
void Load(int index);
/// The same, and done only once the new scene's background work has finished.
SceneLoad LoadAsync(int index);

/// -1 before the first load.
int ActiveIndex();
std::string ActiveName();
bool IsLoading();

/// Raised with the index after the new scene's create and enable hooks, before its start hooks.
Event<int>& Loaded();

/// `pendingJobs` counts work, such as pictures being drawn on another thread, that asynchronous loads wait for.
void WaitForBackgroundWork(std::function<int()> pendingJobs);

/// The application calls this at the start of each frame.
void RunPendingLoad();

} // namespace Scenes
} // namespace Tumbo
