#pragma once

#include "framekeep/widgets/UI_Button.h"
#include "theme/Text.h"

namespace Tumbo::Theme {

// Every button squashes under the finger, clicks, and turns grey while it is not interactable. What moves is its child
// "Face", the target graphic: `FaceOf` gives it, for anything more that should move with it.

inline constexpr Vec2 kLargeButton{410, 124}, kMediumButton{250, 100}, kSmallButton{176, 76};

struct ButtonLook {
    Hue hue = Hue::Green;
    Vec2 size = kLargeButton;
    /// A picture at the left end, such as "icons/video": the button's `content`.
    std::string_view icon{};
};

/// A glossy pill. Its caption always fits; change it with the button's `SetText`.
Widget<UI_Button> AddTextButton(Object& parent, std::string name, const Caption& caption, Action onClick,
                                const ButtonLook& look = {});

/// A disc, 108 across until it is sized, with the icon as its `content`. A caption hangs below it.
Widget<UI_Button> AddRoundButton(Object& parent, std::string name, std::string_view icon, Action onClick,
                                 Hue hue = Hue::Blue, const Caption& caption = {});

/// Any picture as a button, at its own size. An `icon` is set in its middle as the `content`, as "ui/slot" and
/// "ui/medallion" want.
Widget<UI_Button> AddPictureButton(Object& parent, std::string name, std::string_view picture, Action onClick,
                                   std::string_view icon = {});

/// Invisible and silent, and as large as its parent: for "tap anywhere".
Widget<UI_Button> AddTapArea(Object& parent, std::string name, Action onClick);

Object& FaceOf(const UI_Button& button);
/// Puts a text on the face, as the one that the button's `SetText` writes.
Object& AddCaption(UI_Button& button, const Caption& caption, Font font);

} // namespace Tumbo::Theme
