#include "framekeep/scenes/SceneResources.h"

#include "engine/core/Scenes.h"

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

void RegisterPlayScene(SceneName scene, Template build) {
    Scenes::Register(static_cast<int>(scene), EnumName(scene), [scene, build = std::move(build)](Object& root) {
        root.AddChild("SceneResources_" + EnumName(scene)).Add<SceneResources>(scene);
        build(root);
    });
}

} // namespace Tumbo::inline Framekeep
