#include "framekeep/scenes/SceneResources.h"

#include <map>

namespace Tumbo::inline Framekeep {
namespace {

PerRun<std::map<SceneName, SceneResourceList>> sceneLists;
PerRun<SceneResourceList> allScenesList;

} // namespace

SceneResourceList& SceneResources::ListFor(SceneName scene) {
    return (*sceneLists)[scene];
}

SceneResourceList& SceneResources::ListForAllScenes() {
    return *allScenesList;
}

} // namespace Tumbo::inline Framekeep
