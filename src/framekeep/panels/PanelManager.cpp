/*
 * Holds the table of panel layers that the canvas is built from: which are HUD layers, which keep
 * a stack and which have a fade. Lookups go through the one instance, and callers must check for
 * null, the answer for a layer without an entry.
 */
#include "framekeep/panels/PanelManager.h"

#include "engine/ui/Image.h"
#include "framekeep/panels/UI_Fade.h"
#include "framekeep/utilities/ListExtension.h"

namespace Tumbo::inline Framekeep {
namespace {

void BuildWindowFade(Object& object) {
    object.Stretched().Add<Image>(Color::Hex(0x1D1740));
    // A timed level stops game time while a window is open.
    object.Add<UI_Fade>().realTime = true;
}

const PanelTypeData* FirstOf(const std::vector<PanelTypeData>& layers, PanelType type) {
    return ListExtension::Get(layers, [type](const PanelTypeData& layer) { return layer.panelType == type; });
}

} // namespace

PanelManager::PanelManager()
    : panelLayers{
          {.panelType = PanelType::BackgroundUI, .isUIPanel = true},
          {.panelType = PanelType::Window, .hasStack = true, .hasBGFade = true, .fadeTemplate = BuildWindowFade},
          {.panelType = PanelType::ForegroundUI, .isUIPanel = true},
          {.panelType = PanelType::Popup, .hasStack = true},
          {.panelType = PanelType::Overlay},
      } {
    EnumExtension::Foreach<PanelType>([this](PanelType type) {
        layerNames.push_back({EnumName(type), static_cast<int>(type)});
    });
}

// The pointer leads into the list itself and dangles once CheckPanelLayersList has replaced it, so
// it should not be kept.
const PanelTypeData* PanelManager::GetLayerData(PanelType panelType) {
    return FirstOf(Instance()->panelLayers, panelType);
}

std::vector<PanelType> PanelManager::UiPanelTypesList() {
    std::vector<PanelType> types;
    EnumExtension::Foreach<PanelType>([&](PanelType type) {
        if (const PanelTypeData* layer = GetLayerData(type); layer && layer->isUIPanel)
            types.push_back(type);
    });
    return types;
}

// Leaves one entry per PanelType, in enumeration order. With two popup entries and no overlay, the
// first popup is kept, the second goes, and an overlay with only its type set is added.
void PanelManager::CheckPanelLayersList() {
    std::vector<PanelTypeData> checked;
    EnumExtension::Foreach<PanelType>([&](PanelType type) {
        const PanelTypeData* layer = FirstOf(panelLayers, type);
        checked.push_back(layer ? *layer : PanelTypeData{.panelType = type});
    });
    panelLayers = std::move(checked);
}

} // namespace Tumbo::inline Framekeep
