#pragma once

#include "framekeep/panels/UI_PanelBase.h"
#include "framekeep/scenes/SceneResources.h"
#include "framekeep/singletons/Singletons.h"

#include <map>
#include <typeinfo>
#include <vector>

namespace Tumbo {
class Canvas;
}

namespace Tumbo::inline Framekeep {

class UI_Fade;

/// Owns the one canvas and every panel on it, for the whole run. It makes a scene's panels when the scene has loaded,
/// and opens, closes, stacks and returns them by identity, blocking all touches while any of them shows or hides.
///
/// Opening and closing answer whether the request was accepted; a refusal is logged. The callback comes only for an
/// accepted request, once the panel has finished showing or hiding. A panel that opens takes the place of the top panel
/// if that is on the same layer, and is refused while a window or popup is open on a higher one.
class CanvasController : public SingletonLoad<CanvasController> {
public:
    using PanelData = Panels::PanelData;
    using SetupPtr = UI_PanelBase::SetupPtr;
    using PanelList = std::vector<Ref<UI_PanelBase>>;

    /// The canvas, an overlay, with its input blocker: what to pass to RegisterTemplate.
    static void BuildTemplate(Object& root);
    /// A canvas with a greater order covers the panels.
    static constexpr int kSortingOrder = 100;

    static bool OpenPanel(const PanelData& panel, Action onOpened = {}, bool addCurrentPanelToStack = false);
    static bool OpenPanel(const PanelData& panel, SetupPtr setup, Action onOpened = {},
                          bool addCurrentPanelToStack = false);
    /// Without the animation.
    static bool ForceOpenPanel(const PanelData& panel, Action onOpened = {}, bool addCurrentPanelToStack = false);
    static bool ForceOpenPanel(const PanelData& panel, SetupPtr setup, Action onOpened = {},
                               bool addCurrentPanelToStack = false);
    static bool ClosePanel(const PanelData& panel, Action onClosed = {}, bool addPanelToStack = false);
    static bool ForceClosePanel(const PanelData& panel, Action onClosed = {}, bool addPanelToStack = false);

    /// Closes the top panel and opens the last one on its layer's stack. With no top panel it does nothing at all.
    static void ReturnToPreviousPanel(Action onOpened = {});
    /// Empties the stacks and closes the panels one after another, the latest first.
    static void CloseAllPanels(const std::vector<PanelType>& excludedPanelTypes, Action onClosed = {});
    static void CloseAllNonUIPanels(Action onClosed = {});

    /// The loaded panel whose class is exactly T, an open one first. When there is none, that is logged.
    template <std::derived_from<UI_PanelBase> T>
    static Ref<T> GetPanel() {
        return static_cast<T*>(PanelOfClass(typeid(T)));
    }
    template <std::derived_from<UI_PanelBase> T>
    static void OpenPanel(Action onOpened = {}, bool addCurrentToStack = false) {
        OpenPanelOfClass(typeid(T), nullptr, std::move(onOpened), addCurrentToStack);
    }
    template <std::derived_from<UI_PanelBase> T>
    static void OpenPanel(SetupPtr setup, Action onOpened = {}, bool addCurrentToStack = false) {
        OpenPanelOfClass(typeid(T), std::move(setup), std::move(onOpened), addCurrentToStack);
    }
    template <std::derived_from<UI_PanelBase> T>
    static void ClosePanel(Action onClosed = {}, bool addPanelToStack = false) {
        ClosePanelOfClass(typeid(T), std::move(onClosed), addPanelToStack);
    }

    /// Whether a window, a popup or an overlay is open.
    static bool UiOpen();
    static bool MouseOverUI();
    static bool IsAnimating() { return Instance()->animatingPanelCount > 0; }
    static const SceneResourceList& SceneResources_AllScenes() { return Instance()->sceneResources_AllScenes; }

    void Initialize();
    /// The start-up and loading scenes destroy all panels; any other scene gets fresh ones.
    void OnLoadedScene(SceneName sceneName);

    /// In the order in which they began to show. A closing panel stays until it has hidden.
    const PanelList& ActivePanels() const { return activePanels; }
    const PanelList& InactivePanels() const { return inactivePanels; }
    /// The last open panel that is not on a HUD layer, or none.
    Ref<UI_PanelBase> TopActivePanel() const;
    /// -1 when the list has no such panel.
    static int GetPanelIdx(PanelType panelType, std::string_view panelName, const PanelList& list);
    bool IsOpen(const PanelData& panel) const { return FindIn(activePanels, panel) != nullptr; }
    bool HasActivePanelType(const std::vector<PanelType>& panelTypes) const;
    bool HasPanelOpenAbove(PanelType panelType) const;
    Ref<UI_Fade> GetFadeForLayer(PanelType panelType) const;
    Object& GetLayerParent(PanelType panelType) const { return *activeTransforms.at(panelType); }

    int AnimatingPanelCount() const { return animatingPanelCount; }
    /// Lets touches through until the count of animating panels next changes.
    void CloseInteractionBlocker() { interactionBlocker->SetActive(false); }
    /// A check for the canvas's template: destroys, and names in the log, whatever is on the canvas but the blocker.
    void DestroyChildren();

    Ref<Canvas> canvas;
    Template blankPanelTemplate;
    SceneResourceList sceneResources_AllScenes;
    Ref<Object> interactionBlocker;

protected:
    void OnCreate() override;

private:
    static UI_PanelBase* FindIn(const PanelList& list, const PanelData& panel);
    static UI_PanelBase* PanelOfClass(const std::type_info& type);
    static void OpenPanelOfClass(const std::type_info& type, SetupPtr setup, Action onOpened, bool addCurrentToStack);
    static void ClosePanelOfClass(const std::type_info& type, Action onClosed, bool addPanelToStack);

    void CreateBasePanels();
    Object& CreateBlankPanel(std::string panelName);
    void CreateFadePanel(PanelType panelType, const Template& fadeTemplate);
    void LoadPanels();
    void LoadPanel(const ScenePanelData& entry);
    void UnloadPanels();

    bool Open(const PanelData& identity, SetupPtr setup, Action onOpened, bool forceOn, bool addCurrentPanelToStack);
    void ReportUnopenable(const PanelData& identity) const;
    bool Close(const PanelData& identity, Action onClosed, bool forceOff, bool addToPanelStack);
    void Show(UI_PanelBase& panel, Action onOpened, bool forceOn);
    void Hide(UI_PanelBase& panel, Action onClosed, bool forceOff);
    void GoBackToPreviousPanel(Action onOpened);
    void ClosePanels(const std::vector<PanelType>& excludedPanelTypes, Action onClosed);
    static void CloseAllActivePanels(PanelList remaining, const Action& onClosed);

    /// Null for a layer without one.
    std::vector<PanelData>* StackOf(PanelType panelType);
    void AddToStack(const PanelData& identity);
    void TryEnableFade(PanelType panelType, bool forceOn) const;
    void TryHideFade(PanelType panelType, bool forceOff);
    void MoveToActivePanels(UI_PanelBase& panel);
    void MoveToInactivePanels(UI_PanelBase& panel);
    void Unlist(UI_PanelBase& panel);
    void SetAnimatingPanelCount(int count);

    bool isInit = false;
    PanelList activePanels;
    PanelList inactivePanels;
    std::map<PanelType, Ref<Object>> activeTransforms;
    std::map<PanelType, std::vector<PanelData>> panelStacks; // the top is at the end
    std::map<PanelType, Ref<UI_Fade>> panelFade;
    Ref<Object> inactiveTransform;
    int animatingPanelCount = 0;
};

} // namespace Tumbo::inline Framekeep
