#include "theme/Window.h"

#include "engine/ui/Layout.h"
#include "framekeep/panels/PanelManager.h"
#include "theme/Clips.h"

namespace Tumbo::Theme {
namespace {

constexpr float kWindowWidth = 632;
constexpr Padding kWindowPadding{0, 98, 0, 80};
/// How far the ribbon and the host reach above the frame.
constexpr float kRibbonReach = 90, kHostReach = 240;
/// The top bar lies over the windows.
constexpr float kTopMargin = 100, kBottomMargin = 16;

/// Keeps a window, with what sticks out above it, in the middle of the room below the top bar.
class KeepOnScreen : public LayoutRule {
public:
    explicit KeepOnScreen(float reach) : reach(reach) {}

private:
    bool Apply() override {
        Object& window = GetObject();
        const float height = window.RectSize().y + reach, room = kScreenSize.y - kTopMargin - kBottomMargin;
        const float scale = std::min(1.F, room / height);
        const float highest = kScreenSize.y / 2 - kTopMargin - height * scale / 2;
        window.Scaled(scale).At(0, std::min(0.F, highest) - reach * scale / 2);
        return false;
    }

    float reach;
};

/// A panel learns its layer only after it has been built, so whether it must dim for itself is settled as it shows.
class DimUnlessLayerDoes : public Component {
public:
    explicit DimUnlessLayerDoes(UI_PanelBase& panel) : panel(panel) {}

protected:
    void OnEnable() override {
        const PanelTypeData* layer = PanelManager::GetLayerData(panel->panelType);
        GetObject().Get<Image>()->SetEnabled(!layer || !layer->hasBGFade);
    }

private:
    Ref<UI_PanelBase> panel;
};

template <class T>
Widget<T> Ornament(Widget<T> widget) {
    widget.GetObject().template Add<IgnoreLayout>();
    return widget;
}

Window Furnish(Object& frame, const WindowOptions& options) {
    frame.Sized(kWindowWidth, 0)
        .Add<StackLayout>(StackLayout::Direction::Column, StackOptions{.padding = kWindowPadding, .fit = true});
    frame.Add<KeepOnScreen>(options.host ? kHostReach : kRibbonReach);

    Ref<Character> host;
    if (options.host)
        host = Ornament(AddTumbo(frame, "Host", *options.host, 242)).Anchored(Anchor::kTop).At(0, -4);
    Ornament(AddImage(frame, "Paper", "ui/window")).Stretched();
    Object& body = AddColumn(frame, "Body", {.spacing = options.spacing, .fit = true}).Sized(kContentWidth, 0);

    const Plaque ribbon = AddRibbon(frame, "Ribbon", options.title, options.ribbon);
    ribbon.box.Anchored(Anchor::kTop).At(0, -15).Add<IgnoreLayout>();
    Ref<UI_Button> close;
    if (options.onClose)
        close =
            Ornament(AddPictureButton(frame, "Close", "ui/close", options.onClose)).Anchored(Anchor::kTop).At(292, 40);
    return {body, frame, ribbon.text, close, host};
}

} // namespace

Window AddWindowFrame(Object& parent, std::string name, const WindowOptions& options) {
    // The outer object is the caller's to move and scale; the inner one fits itself to the screen.
    std::optional<Window> window;
    parent.AddChild(std::move(name)).AddChild("Frame", [&](Object& frame) { window.emplace(Furnish(frame, options)); });
    return *window;
}

Window AddWindow(UI_PanelBase& panel, const WindowOptions& options) {
    AddDim(panel.GetObject()).GetObject().Add<DimUnlessLayerDoes>(panel);
    const Window window = AddWindowFrame(panel.GetObject(), "Window", options);
    AnimatePanel(panel, PopIn("Window", FadeIn("Dim")), PopOut("Window", FadeOut("Dim")));
    return window;
}

Animator& AnimatePanel(UI_PanelBase& panel, Clip show, Clip hide) {
    Animator& animator = Animate(panel.GetObject().Stretched());
    animator.AddState(panel.panelSettings.showAnimationName, show.RaiseAtEnd(UI_PanelBase::kAnimationComplete));
    animator.AddState(panel.panelSettings.hideAnimationName, hide.RaiseAtEnd(UI_PanelBase::kAnimationComplete));
    return animator;
}

Widget<Image> AddDim(Object& parent, std::string name) {
    return AddImage(parent, std::move(name), Color::Hex(0x1D1740, 0.75F));
}

} // namespace Tumbo::Theme
