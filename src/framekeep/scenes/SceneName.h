#pragma once

#include "engine/core/Names.h"

namespace Tumbo::inline Framekeep {

/// The scenes, by their index in the engine.
enum class SceneName { PreloaderScene, LoadingScene, GameScene, WorldMapScene, AreaScene, HubScene, TeaTable };

constexpr auto EnumMembers(SceneName) {
    using enum SceneName;
    return NamedMembers<PreloaderScene, LoadingScene, GameScene, WorldMapScene, AreaScene, HubScene, TeaTable>();
}

/// Every scene but the start-up scene and the loading scene has a manager, panels and sounds.
constexpr bool IsPlayScene(SceneName scene) {
    return scene >= SceneName::GameScene;
}

} // namespace Tumbo::inline Framekeep
