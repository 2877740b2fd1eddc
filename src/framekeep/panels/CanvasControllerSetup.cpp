// Making the canvas, its layers and each scene's panels.

#include "framekeep/panels/CanvasController.h"

#include "engine/core/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "framekeep/panels/CancelKey.h"
#include "framekeep/panels/PanelManager.h"
#include "framekeep/panels/UI_Fade.h"

namespace Tumbo::inline Framekeep {

void CanvasController::BuildTemplate(Object& root) {
    Canvas& canvas = MakeCanvas(root, kSortingOrder);
    auto& controller = root.Add<CanvasController>();
    controller.canvas = canvas;
    controller.blankPanelTemplate = [](Object& holder) { holder.Stretched(); };
    controller.sceneResources_AllScenes = SceneResources::ListForAllScenes();
    controller.interactionBlocker = AddHitArea(root, "InteractionBlocker");
    // CancelKey looks for the controller on its own object, so the two must both sit on the root.
    root.Add<CancelKey>();
}

bool CanvasController::MouseOverUI() {
    return EventSystem::IsPointerOverInterface();
}

void CanvasController::OnCreate() {
    SingletonLoad::OnCreate();
    if (!IsSecond())
        Initialize();
}

void CanvasController::Initialize() {
    // The flag is set before the work, so a call made from within it returns at once, and Open and
    // Close can call this each time.
    if (std::exchange(isInit, true))
        return;
    GetObject().KeepAcrossScenes();
    CreateBasePanels();
    LoadPanels();
    CloseInteractionBlocker();
}

void CanvasController::OnLoadedScene(SceneName sceneName) {
    SetAnimatingPanelCount(0);
    // LoadPanels only adds to the inactive list. The panels of the scene before must already be
    // gone, which happens when a scene that is no play scene loads in between.
    if (IsPlayScene(sceneName))
        LoadPanels();
    else
        UnloadPanels();
}

void CanvasController::DestroyChildren() {
    for (Object* child : canvas->GetObject().Children())
        if (interactionBlocker != child) {
            Log::Error("Destroying child of the canvas: {}", child->name);
            child->Destroy();
        }
}

void CanvasController::CreateBasePanels() {
    if (inactiveTransform)
        return;
    EnumExtension::Foreach<PanelType>([this](PanelType type) {
        // The layer's object has to be stored first, because CreateFadePanel looks it up in
        // activeTransforms, where a missing layer throws.
        activeTransforms[type] = CreateBlankPanel(EnumName(type));
        const PanelTypeData* layer = PanelManager::GetLayerData(type);
        if (layer && layer->hasStack)
            panelStacks[type] = {};
        if (layer && layer->hasBGFade)
            CreateFadePanel(type, layer->fadeTemplate);
    });
    inactiveTransform = CreateBlankPanel("Inactive").SetActive(false);
    // Last among the children, so that it lies over all the layers made above.
    interactionBlocker->SetAsLastSibling();
}

Object& CanvasController::CreateBlankPanel(std::string panelName) {
    return canvas->GetObject().AddChild(std::move(panelName), blankPanelTemplate);
}

void CanvasController::CreateFadePanel(PanelType panelType, const Template& fadeTemplate) {
    // Made while the layer is still empty, so the fade is its first child and whatever is added
    // later comes after it.
    const Ref<UI_Fade> fade = GetLayerParent(panelType).AddChild("Fade", fadeTemplate).Get<UI_Fade>();
    panelFade[panelType] = fade;
    fade->Initialize();
}

void CanvasController::LoadPanels() {
    const auto sceneResources = SceneResources::Find();
    if (!IsPlayScene(static_cast<SceneName>(Scenes::ActiveIndex())) || !sceneResources)
        return;
    // The scene's own panels are listed before those for all scenes, so where both have the same
    // identity, GetPanelIdx finds the scene's.
    for (const auto* entries : {&sceneResources->uiPanels, &sceneResources_AllScenes.uiPanels})
        for (const ScenePanelData& entry : *entries)
            CatchFaults(entry.panelTemplate, [&] { LoadPanel(entry); });
    // A second pass, so that when a panel is initialised the others have been made and listed. It
    // runs over a copy, which keeps the loop valid if Initialize changes the list.
    for (const auto& panel : PanelList(inactivePanels))
        if (panel)
            panel->Initialize(GetLayerParent(panel->panelType), *inactiveTransform);
}

void CanvasController::LoadPanel(const ScenePanelData& entry) {
    if (!Templates::Find(entry.panelTemplate)) {
        Log::Missing("MissingPanel {} ({})", DottedTypeName(typeid(SceneResources)), entry.panelTemplate);
        return;
    }
    // Made on the canvas and put away afterwards, so that its create hooks run now, and at its true size.
    Object& object = *Templates::Instantiate(entry.panelTemplate, &canvas->GetObject());
    if (auto* panel = object.Get<UI_PanelBase>()) {
        inactivePanels.emplace_back(panel);
    } else {
        Log::Missing("CanvasController.LoadPanels - The template {} has no panel component", entry.panelTemplate);
        // No list holds this object, so UnloadPanels would not destroy it later.
        object.DestroyNow();
    }
}

void CanvasController::UnloadPanels() {
    // At once: for the rest of the frame they would be running without their scene.
    for (PanelList* list : {&activePanels, &inactivePanels})
        for (const auto& panel : PanelList(*list))
            if (panel)
                panel->GetObject().DestroyNow();
    activePanels.clear();
    inactivePanels.clear();
    // The stacks name panels that no longer exist, and with no panel left to close, no closing
    // would take the fades away.
    for (auto& [layer, stack] : panelStacks)
        stack.clear();
    for (const auto& [layer, fade] : panelFade)
        fade->ForceOff();
}

} // namespace Tumbo::inline Framekeep
