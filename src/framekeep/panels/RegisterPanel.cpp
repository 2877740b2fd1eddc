/*
 * Stores a panel's build step as a template under a path made from its row, then lists that path
 * for the given scenes or for all of them.
 */
#include "framekeep/panels/RegisterPanel.h"

#include "engine/core/Templates.h"
#include "framekeep/panels/UI_PanelBase.h"
#include "framekeep/scenes/SceneResources.h"

namespace Tumbo::inline Framekeep {
namespace {

ScenePanelData RegisterTemplate(const Panels::PanelData& panel, Template build) {
    const std::string path = "Panels/" + panel.panelName;
    Templates::Register(path, [layer = panel.panelType, build = std::move(build)](Object& root) {
        build(root.Stretched());
        // Comes after build, which adds the component; the row's layer then replaces the
        // component's default of Window.
        if (auto* component = root.Get<UI_PanelBase>())
            component->panelType = layer;
    });
    return {path};
}

} // namespace

void RegisterPanel(const Panels::PanelData& panel, Template build, std::initializer_list<SceneName> scenes) {
    const ScenePanelData entry = RegisterTemplate(panel, std::move(build));
    // With no scenes given, the template is registered but listed nowhere here.
    for (const SceneName scene : scenes)
        SceneResources::ListFor(scene).uiPanels.push_back(entry);
}

void RegisterPanelForAllScenes(const Panels::PanelData& panel, Template build) {
    SceneResources::ListForAllScenes().uiPanels.push_back(RegisterTemplate(panel, std::move(build)));
}

} // namespace Tumbo::inline Framekeep
