#pragma once

#include "engine/ui/Image.h"
#include "framekeep/panels/UI_PanelBase.h"
#include "theme/Buttons.h"
#include "theme/cast/Character.h"
#include <optional>

namespace Tumbo::Theme {

struct WindowOptions {
    Caption title{};
    /// Without it there is no close button.
    Action onClose{};
    /// Red, blue, gold, purple or green.
    Hue ribbon = Hue::Red;
    /// Mr Tumbo looks over the ribbon, doing this.
    std::optional<Act> host{};
    /// Between the things in the body.
    float spacing = 18;
};

/// The parts of a window that a panel fills or keeps.
struct Window {
    /// A column `kContentWidth` wide. The window grows and shrinks with the active objects in it, and scales itself
    /// down if they would not fit the screen.
    Object& body;
    /// The whole window, for ornaments; they need an `IgnoreLayout`.
    Object& frame;
    Ref<TextLocalizer> title;
    Ref<UI_Button> close;
    Ref<Character> host;
};

/// Makes the panel a window that pops in and out. On a layer that does not dim what lies below, it does so itself.
Window AddWindow(UI_PanelBase& panel, const WindowOptions& options);
/// The window alone, with no animation, for a panel that has several or brings it in by itself.
Window AddWindowFrame(Object& parent, std::string name, const WindowOptions& options);

/// Gives any panel the states that showing and hiding wait for, and stretches it over the screen:
///
///     AnimatePanel(bar, SlideIn("Bar", {0, 200}), SlideOut("Bar", {0, 200}));
Animator& AnimatePanel(UI_PanelBase& panel, Clip show, Clip hide);

/// Darkens all that lies behind the parent, and keeps the pointer from it.
Widget<Image> AddDim(Object& parent, std::string name = "Dim");

} // namespace Tumbo::Theme
