#pragma once

#include "framekeep/scenes/SceneName.h"
#include "framekeep/singletons/Singletons.h"

#include <memory>
#include <string>
#include <vector>

namespace Tumbo::inline Framekeep {

struct AudioCategory;

struct ScenePanelData {
    /// The path of the panel's template, whose last part is the panel's name.
    std::string panelTemplate;
};

/// The sound banks and panels that go with a scene.
struct SceneResourceList {
    using Banks = std::vector<std::shared_ptr<const AudioCategory>>;

    Banks audio, music, ambience;
    std::vector<ScenePanelData> uiPanels;
    /// Pictures, by path, that the scene shows from its start and that take longest to make. The game's start has them
    /// made behind its splash, while that is on show, so that the scene built after it need not wait for them.
    std::vector<std::string> slowPictures;
};

/// The loaded scene's own list, on an object of that scene. The sound manager loads its banks and the canvas makes its
/// panels. The list that every scene gets besides is plain data, because a second of these would be destroyed.
class SceneResources : public SingletonScene<SceneResources>, public SceneResourceList {
public:
    SceneResources() = default;
    explicit SceneResources(SceneName scene) : SceneResourceList(ListFor(scene)) {}

    /// The lists as they are put together before the first scene loads.
    static SceneResourceList& ListFor(SceneName scene);
    static SceneResourceList& ListForAllScenes();
};

/// Registers a play scene. Its first object, "SceneResources_" and the scene's name, has its resource list; the
/// builders add the rest, in order.
void RegisterPlayScene(SceneName scene, std::vector<Template> builders);

} // namespace Tumbo::inline Framekeep
