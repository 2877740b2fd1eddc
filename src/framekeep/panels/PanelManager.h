#pragma once

#include "framekeep/panels/PanelType.h"
#include "framekeep/singletons/Singletons.h"
#include "framekeep/utilities/EnumExtension.h"

#include <vector>

namespace Tumbo::inline Framekeep {

/// How one layer of the canvas behaves.
struct PanelTypeData {
    PanelType panelType = PanelType::Window;
    /// A HUD layer: its panels are never the top panel, are never refused, and stay when the windows are closed.
    bool isUIPanel = false;
    /// It remembers the panels to go back to.
    bool hasStack = false;
    /// It dims what lies below while one of its panels is open, with a UI_Fade made from `fadeTemplate`.
    bool hasBGFade = false;
    Template fadeTemplate;
};

/// The table of the canvas's layers, which lasts for the run.
class PanelManager : public SingletonAsset<PanelManager> {
public:
    PanelManager();

    /// Null when the table has no entry for the layer.
    static const PanelTypeData* GetLayerData(PanelType panelType);
    /// The HUD layers.
    static std::vector<PanelType> UiPanelTypesList();

    /// Leaves exactly one entry for each layer, in layer order: the first there was, or else a plain one.
    void CheckPanelLayersList();

    std::vector<PanelTypeData> panelLayers;
    std::vector<EnumExtension::EnumTypeData> layerNames;
};

} // namespace Tumbo::inline Framekeep
