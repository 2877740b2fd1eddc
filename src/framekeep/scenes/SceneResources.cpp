/*
 * Keeps one resource list per scene and one shared list, and registers play scenes whose build
 * copies the scene's list onto its first object.
 */
#include "framekeep/scenes/SceneResources.h"

#include "engine/core/Scenes.h"

#include <map>

namespace Tumbo::inline Framekeep {
namespace {

PerRun<std::map<SceneName, SceneResourceList>> sceneLists;
PerRun<SceneResourceList> allScenesList;

} // namespace

// A scene asked for the first time gets an empty list, so the lookup needs no check.
SceneResourceList& SceneResources::ListFor(SceneName scene) {
    return (*sceneLists)[scene];
}

SceneResourceList& SceneResources::ListForAllScenes() {
    return *allScenesList;
}

void RegisterPlayScene(SceneName scene, std::vector<Template> builders) {
    // The list is copied when the scene is built, so entries added to it after registration still
    // count.
    Scenes::Register(static_cast<int>(scene), EnumName(scene), [scene, builders = std::move(builders)](Object& root) {
        root.AddChild("SceneResources_" + EnumName(scene)).Add<SceneResources>(scene);
        for (const Template& build : builders)
            build(root);
    });
}

} // namespace Tumbo::inline Framekeep
