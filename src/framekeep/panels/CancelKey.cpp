#include "framekeep/panels/CancelKey.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HitTest.h"
#include "framekeep/panels/CanvasController.h"
#include "framekeep/panels/PanelManager.h"

#include <deque>
#include <ranges>

namespace Tumbo::inline Framekeep {
namespace {

/// The names that the panels give their way out, the gentler first: a back button steps back, where a close button
/// would leave the whole panel.
constexpr std::array<std::string_view, 2> kWaysOut{"Back", "Close"};

bool IsBar(const UI_PanelBase& panel) {
    const PanelTypeData* layer = PanelManager::GetLayerData(panel.panelType);
    return layer && layer->isUIPanel;
}

/// The nearest live button of that name below the panel, searched level by level, so that a panel's own button comes
/// before one deep in its content.
Button* FindButton(Object& panel, std::string_view name) {
    std::deque<Object*> toVisit{&panel};
    while (!toVisit.empty()) {
        Object& object = *toVisit.front();
        toVisit.pop_front();
        if (!object.IsActiveInHierarchy())
            continue;
        if (object.name == name)
            for (Button* button : LiveComponents<Button>(object))
                if (button->IsInteractable())
                    return button;
        toVisit.insert(toVisit.end(), object.Children().begin(), object.Children().end());
    }
    return nullptr;
}

Button* WayOut(UI_PanelBase& panel) {
    for (const std::string_view name : kWaysOut)
        if (Button* button = FindButton(panel.GetObject(), name))
            return button;
    return nullptr;
}

/// The button that Escape stands for now, or none. The top panel off the bars decides alone; only with none open do
/// the bars count, the latest shown first.
Button* ChosenWayOut(const CanvasController& canvas) {
    const auto& panels = canvas.ActivePanels();
    for (const auto& panel : std::views::reverse(panels))
        if (panel && !IsBar(*panel))
            return WayOut(*panel);
    for (const auto& panel : std::views::reverse(panels))
        if (panel)
            if (Button* button = WayOut(*panel))
                return button;
    return nullptr;
}

} // namespace

void CancelKey::Update() {
    const auto* canvas = GetObject().Get<CanvasController>();
    if (!canvas || !Input::KeyWentDown(KeyCode::Escape) || EventSystem::Focused() || Input::PointerIsDown())
        return;
    Button* button = ChosenWayOut(*canvas);
    if (!button)
        return;
    // A tap goes where a finger would, so only a button that a finger could reach there is pressed, and it answers
    // as it does to a finger: pressed, released and clicked, with its sound.
    Object& object = button->GetObject();
    const Vec2 centre = LocalToScreen(object, object.LocalRect().Center());
    if (NearestWith<PressHandler>(HitTest(centre)) != &object)
        return;
    Input::Queue(PointerPressed{centre});
    Input::Queue(PointerReleased{centre});
}

} // namespace Tumbo::inline Framekeep
