// Opening, closing and stacking panels. The canvas and its panels are made in CanvasControllerSetup.cpp.

#include "framekeep/panels/CanvasController.h"

#include "framekeep/panels/PanelManager.h"
#include "framekeep/panels/UI_Fade.h"
#include "framekeep/utilities/ListExtension.h"

#include <ranges>

namespace Tumbo::inline Framekeep {
namespace {

bool IsHudLayer(PanelType panelType) {
    const PanelTypeData* layer = PanelManager::GetLayerData(panelType);
    return layer && layer->isUIPanel;
}

bool IsOnAnyOf(const Ref<UI_PanelBase>& panel, const std::vector<PanelType>& layers) {
    return panel && std::ranges::count(layers, panel->panelType) > 0;
}

void ReportNotLoaded(const std::type_info& type) {
    Log::Error("Panel is not loaded in current scene! {}", DottedTypeName(type));
}

} // namespace

bool CanvasController::OpenPanel(const PanelData& panel, Action onOpened, bool addCurrentPanelToStack) {
    return OpenPanel(panel, nullptr, std::move(onOpened), addCurrentPanelToStack);
}

bool CanvasController::OpenPanel(const PanelData& panel, SetupPtr setup, Action onOpened, bool addCurrentPanelToStack) {
    return Instance()->Open(panel, std::move(setup), std::move(onOpened), false, addCurrentPanelToStack);
}

bool CanvasController::ForceOpenPanel(const PanelData& panel, Action onOpened, bool addCurrentPanelToStack) {
    return ForceOpenPanel(panel, nullptr, std::move(onOpened), addCurrentPanelToStack);
}

bool CanvasController::ForceOpenPanel(const PanelData& panel, SetupPtr setup, Action onOpened,
                                      bool addCurrentPanelToStack) {
    return Instance()->Open(panel, std::move(setup), std::move(onOpened), true, addCurrentPanelToStack);
}

bool CanvasController::ClosePanel(const PanelData& panel, Action onClosed, bool addPanelToStack) {
    return Instance()->Close(panel, std::move(onClosed), false, addPanelToStack);
}

bool CanvasController::ForceClosePanel(const PanelData& panel, Action onClosed, bool addPanelToStack) {
    return Instance()->Close(panel, std::move(onClosed), true, addPanelToStack);
}

void CanvasController::ReturnToPreviousPanel(Action onOpened) {
    Instance()->GoBackToPreviousPanel(std::move(onOpened));
}

void CanvasController::CloseAllPanels(const std::vector<PanelType>& excludedPanelTypes, Action onClosed) {
    Instance()->ClosePanels(excludedPanelTypes, std::move(onClosed));
}

void CanvasController::CloseAllNonUIPanels(Action onClosed) {
    CloseAllPanels(PanelManager::UiPanelTypesList(), std::move(onClosed));
}

UI_PanelBase* CanvasController::PanelOfClass(const std::type_info& type) {
    for (const PanelList* list : {&Instance()->activePanels, &Instance()->inactivePanels})
        for (const auto& entry : *list)
            if (UI_PanelBase* panel = entry.Get(); panel && typeid(*panel) == type)
                return panel;
    ReportNotLoaded(type);
    return nullptr;
}

void CanvasController::OpenPanelOfClass(const std::type_info& type, SetupPtr setup, Action onOpened,
                                        bool addCurrentToStack) {
    if (const UI_PanelBase* panel = PanelOfClass(type))
        OpenPanel(panel->PanelData(), std::move(setup), std::move(onOpened), addCurrentToStack);
    else
        ReportNotLoaded(type);
}

void CanvasController::ClosePanelOfClass(const std::type_info& type, Action onClosed, bool addPanelToStack) {
    if (const UI_PanelBase* panel = PanelOfClass(type))
        ClosePanel(panel->PanelData(), std::move(onClosed), addPanelToStack);
    else
        ReportNotLoaded(type);
}

bool CanvasController::UiOpen() {
    return Instance()->HasActivePanelType({PanelType::Window, PanelType::Popup, PanelType::Overlay});
}

// Reads the list from its end, so the panel that began to show last wins, whatever its layer. If a
// window, a popup and then a bar were opened, the bar is skipped and the popup is returned.
Ref<UI_PanelBase> CanvasController::TopActivePanel() const {
    for (const auto& panel : std::views::reverse(activePanels))
        if (panel && !IsHudLayer(panel->panelType))
            return panel;
    return nullptr;
}

// A panel is known by its layer and its object's name together, so renaming that object breaks
// every lookup by the old name. Of two that match, the earlier in the list is taken.
int CanvasController::GetPanelIdx(PanelType panelType, std::string_view panelName, const PanelList& list) {
    const auto found = std::ranges::find_if(list, [&](const auto& panel) {
        return panel && panel->panelType == panelType && panel->GetObject().name == panelName;
    });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

UI_PanelBase* CanvasController::FindIn(const PanelList& list, const PanelData& panel) {
    const int index = GetPanelIdx(panel.panelType, panel.panelName, list);
    return index < 0 ? nullptr : list[static_cast<std::size_t>(index)].Get();
}

bool CanvasController::HasActivePanelType(const std::vector<PanelType>& panelTypes) const {
    return ListExtension::Contains(activePanels, [&](const auto& panel) { return IsOnAnyOf(panel, panelTypes); });
}

// Layers are compared by their enumeration value, so the order of PanelType decides what lies
// above what. A HUD layer neither blocks nor is blocked: with only a bar open on a higher layer, a
// window still opens.
bool CanvasController::HasPanelOpenAbove(PanelType panelType) const {
    return !IsHudLayer(panelType) && ListExtension::Contains(activePanels, [panelType](const auto& panel) {
        return panel && panel->panelType > panelType && !IsHudLayer(panel->panelType);
    });
}

Ref<UI_Fade> CanvasController::GetFadeForLayer(PanelType panelType) const {
    const auto found = panelFade.find(panelType);
    return found == panelFade.end() ? nullptr : found->second;
}

// Makes its checks before it touches any panel, then either swaps the panel for the top one on its
// layer or shows it straight away. In a swap the new panel stays inactive until the old one has
// hidden, so true can be returned well before the new one appears.
bool CanvasController::Open(const PanelData& identity, SetupPtr setup, Action onOpened, bool forceOn,
                            bool addCurrentPanelToStack) {
    Initialize();
    const PanelType layer = identity.panelType;
    // A panel about to open must not also wait on its stack, or going back would later ask for it
    // a second time. With Shop and Map stacked, opening Shop leaves only Map.
    if (auto* stack = StackOf(layer))
        if (const auto stacked = std::ranges::find(*stack, identity); stacked != stack->end())
            stack->erase(stacked);

    // Only inactive panels can open. One that is still hiding is in the active list, so it is
    // refused until its hide callback has moved it.
    const Ref<UI_PanelBase> panel = FindIn(inactivePanels, identity);
    if (!panel) {
        ReportUnopenable(identity);
        return false;
    }
    if (HasPanelOpenAbove(layer)) {
        Log::Error("CanvasController.OpenPanel - Trying to open a {} while another is open over it: {}",
                   EnumName(layer), identity.panelName);
        return false;
    }

    // Kept as a callback because in a swap it has to wait: the setup runs only once the old panel
    // has hidden, directly before the new one shows.
    Action setUpAndShow = [this, panel, setup = std::move(setup), onOpened = std::move(onOpened), forceOn] {
        if (setup)
            panel->SetupPanel(setup);
        Show(*panel, onOpened, forceOn);
    };
    // Only a top panel on the same layer is replaced. A popup opened over a window takes the other
    // branch, and the window stays open beneath it.
    if (const auto top = TopActivePanel(); top && top->panelType == layer) {
        if (addCurrentPanelToStack)
            AddToStack(top->PanelData());
        // This goes to Hide and not to Close, because Close could take away the layer's fade,
        // which the new panel goes on using.
        Hide(*top, std::move(setUpAndShow), forceOn);
    } else {
        TryEnableFade(layer, forceOn);
        setUpAndShow();
    }
    return true;
}

void CanvasController::ReportUnopenable(const PanelData& identity) const {
    const auto top = TopActivePanel();
    const bool isTop = top && top->PanelData() == identity;
    // A panel that is not even open was never made for this scene, which is a gap in the game's content.
    const Log::Writer& report = IsOpen(identity) ? Log::Error : Log::Missing;
    report("CanvasController.OpenPanel - {} {}:{}", isTop ? "Panel already open" : "Could not find panel",
           EnumName(identity.panelType), identity.panelName);
}

bool CanvasController::Close(const PanelData& identity, Action onClosed, bool forceOff, bool addToPanelStack) {
    Initialize();
    UI_PanelBase* panel = FindIn(activePanels, identity);
    if (!panel) {
        Log::Error("CanvasController.ClosePanel - Panel is not open {}:{}", EnumName(identity.panelType),
                   identity.panelName);
        return false;
    }
    // A panel put on the stack may come back, so the fade behind it is left alone. Otherwise the
    // fade goes, unless other panels still wait on that layer's stack.
    if (addToPanelStack)
        AddToStack(identity);
    else
        TryHideFade(identity.panelType, forceOff);
    Hide(*panel, std::move(onClosed), forceOff);
    return true;
}

// The panel is listed as active before it begins to show, so it can be the top panel from the
// start, and a second request to open it is refused.
void CanvasController::Show(UI_PanelBase& panel, Action onOpened, bool forceOn) {
    MoveToActivePanels(panel);
    SetAnimatingPanelCount(animatingPanelCount + 1);
    panel.ShowPanel(
        [this, onOpened = std::move(onOpened)] {
            SetAnimatingPanelCount(animatingPanelCount - 1);
            if (onOpened)
                onOpened();
        },
        forceOn);
}

// The callback holds a reference of its own, because a change of scene can destroy the panel
// before it has hidden. Then only the count and the caller's callback are left to deal with.
void CanvasController::Hide(UI_PanelBase& panel, Action onClosed, bool forceOff) {
    SetAnimatingPanelCount(animatingPanelCount + 1);
    panel.HidePanel(
        [this, panel = Ref(panel), onClosed = std::move(onClosed)] {
            // When two closes end together, the first one's callback may have opened the panel again.
            if (panel && panel->IsPutAway())
                MoveToInactivePanels(*panel);
            // The count falls before onClosed runs. In a swap with nothing else moving it goes
            // from 0 to 1 for the hide, back to 0 here, to 1 again as onClosed shows the next
            // panel, and to 0 at the end.
            SetAnimatingPanelCount(animatingPanelCount - 1);
            if (onClosed)
                onClosed();
        },
        forceOff);
}

void CanvasController::GoBackToPreviousPanel(Action onOpened) {
    const auto top = TopActivePanel();
    if (!top)
        return;
    top->ClosePanel([this, layer = top->panelType, onOpened = std::move(onOpened)] {
        if (auto* stack = StackOf(layer); stack && !stack->empty()) {
            // Moved out first, because pop_back destroys the entry that back refers to. With Shop
            // and then Map on the stack, Map opens and Shop is left for the next return.
            const PanelData previous = std::move(stack->back());
            stack->pop_back();
            OpenPanel(previous, onOpened, true);
        } else if (onOpened) {
            onOpened();
        }
    });
}

void CanvasController::ClosePanels(const std::vector<PanelType>& excludedPanelTypes, Action onClosed) {
    // The stacks are emptied first, those of excluded layers too, because TryHideFade keeps a fade
    // for as long as its stack holds anything.
    for (auto& [layer, stack] : panelStacks)
        stack.clear();
    PanelList toClose = activePanels;
    std::erase_if(toClose, [&](const auto& panel) { return IsOnAnyOf(panel, excludedPanelTypes); });
    CloseAllActivePanels(std::move(toClose), onClosed);
}

// Closes one panel and hands the rest to itself in the close callback, so the next starts only
// after that. Panels opened as 1, 2, 3 close as 3, 2, 1. The caller's onClosed comes once, at the
// end, or straight away when there is nothing to close.
void CanvasController::CloseAllActivePanels(PanelList remaining, const Action& onClosed) {
    // One that has finished closing while it waited its turn would refuse, and the sequence would never end.
    std::erase_if(remaining, [](const auto& panel) { return !panel || !Instance()->IsOpen(panel->PanelData()); });
    if (remaining.empty()) {
        if (onClosed)
            onClosed();
        return;
    }
    const auto last = remaining.back();
    remaining.pop_back();
    last->ClosePanel([remaining, onClosed] { CloseAllActivePanels(remaining, onClosed); });
}

std::vector<Panels::PanelData>* CanvasController::StackOf(PanelType panelType) {
    const auto found = panelStacks.find(panelType);
    return found == panelStacks.end() ? nullptr : &found->second;
}

void CanvasController::AddToStack(const PanelData& identity) {
    if (auto* stack = StackOf(identity.panelType)) {
        Log::Debug("Add to stack: {},{}", EnumName(identity.panelType), identity.panelName);
        stack->push_back(identity);
    }
}

void CanvasController::TryEnableFade(PanelType panelType, bool forceOn) const {
    if (const auto fade = GetFadeForLayer(panelType))
        forceOn ? fade->ForceOn() : fade->Show();
}

void CanvasController::TryHideFade(PanelType panelType, bool forceOff) {
    // The fade stays for the panel that will come back.
    if (const auto* stack = StackOf(panelType); stack && !stack->empty())
        return;
    if (const auto fade = GetFadeForLayer(panelType))
        forceOff ? fade->ForceOff() : fade->Hide();
}

void CanvasController::MoveToActivePanels(UI_PanelBase& panel) {
    // Taking the panel off both lists first keeps it in one list at a time, and adding it at the
    // end keeps the active list in the order of showing.
    Unlist(panel);
    activePanels.emplace_back(panel);
}

void CanvasController::MoveToInactivePanels(UI_PanelBase& panel) {
    Unlist(panel);
    inactivePanels.emplace_back(panel);
}

void CanvasController::Unlist(UI_PanelBase& panel) {
    std::erase(activePanels, &panel);
    std::erase(inactivePanels, &panel);
}

void CanvasController::SetAnimatingPanelCount(int count) {
    // OnLoadedScene sets the count to 0 while panels may still be moving. A callback that arrives
    // after that would make it -1; held at 0, the next animation still counts as 1 and blocks
    // touches.
    animatingPanelCount = std::max(count, 0);
    interactionBlocker->SetActive(animatingPanelCount > 0);
}

} // namespace Tumbo::inline Framekeep
