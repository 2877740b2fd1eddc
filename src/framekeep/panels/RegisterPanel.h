#pragma once

#include "engine/core/Object.h"
#include "framekeep/panels/Panels.h"
#include "framekeep/scenes/SceneName.h"

#include <initializer_list>

namespace Tumbo::inline Framekeep {

/// Registers a panel's template and enters the panel in the resource list of each scene that has it:
///
///     RegisterPanel(Panels::Menu::Hub, BuildHub, {SceneName::HubScene});
///
/// The template is given an object that covers the screen, and adds the panel's component to it. The layer is the
/// row's.
void RegisterPanel(const Panels::PanelData& panel, Template build, std::initializer_list<SceneName> scenes);
void RegisterPanelForAllScenes(const Panels::PanelData& panel, Template build);

} // namespace Tumbo::inline Framekeep
