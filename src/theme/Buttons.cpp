/*
 * Builds the game's buttons from one pattern: a fixed object that takes the touch, and a child
 * face that shows the picture and shrinks when pressed. AddFacedButton makes that pair, and the
 * text, round and picture buttons add an icon or a caption to the face, so that these shrink with
 * it. The tap area is the exception, with neither face nor press effect.
 */
#include "theme/Buttons.h"

#include "theme/Capsule.h"

namespace Tumbo::Theme {
namespace {

constexpr float kPressedScale = 0.9F;

/// The target stays put while the face shrinks, so a finger near the edge does not slip off.
template <class Face>
Widget<UI_Button> AddFacedButton(Object& parent, std::string name, std::string_view picture, Action onClick) {
    Object& object = parent.AddChild(std::move(name));
    object.Add<HitArea>();
    auto& face = object.AddChild("Face").Stretched().Add<Face>(picture);
    // The object takes the picture's size, while the stretched face follows the object. Callers
    // can therefore resize the button afterwards without touching the face.
    object.Sized(face.sprite.Size());

    auto& button = object.Add<UI_Button>();
    button.targetGraphic = face;
    button.pressScale = kPressedScale;
    button.onClick.Add(std::move(onClick));
    return button;
}

/// `min` and `max` are shares of the face, so that the icon follows the button's size.
void AddContent(UI_Button& button, std::string_view icon, Vec2 min, Vec2 max) {
    // The icon lets the pointer through, so that a tap on it still reaches the button's hit area.
    button.content = AddImage(FaceOf(button), "Icon", icon).Fitted(0, 0).Anchored(min, max).ClickThrough();
}

} // namespace

Object& AddCaption(UI_Button& button, const Caption& caption, Font font) {
    const auto text = AddText(FaceOf(button), "Caption", caption, font);
    // These two links are what SetText works through, so a second caption on the same button would
    // take over from the first.
    button.textLocalizer = text;
    button.textObject = text.GetObject().Get<Label>();
    return text;
}

Object& FaceOf(const UI_Button& button) {
    // Needs a button whose target graphic is set, which AddTapArea does not do.
    return button.targetGraphic->GetObject();
}

Widget<UI_Button> AddTextButton(Object& parent, std::string name, const Caption& caption, Action onClick,
                                const ButtonLook& look) {
    const auto button =
        AddFacedButton<Capsule>(parent, std::move(name), InHue("ui/button", look.hue), std::move(onClick));
    // The measures are shares of the height, so other sizes keep the same look. At 410 by 124 the
    // end is about 32, an icon spans 32 to 109, and the caption then starts at 119. The icon's
    // 0.62 of the height matches its anchors, 0.25 to 0.87, which makes its room square.
    const float height = look.size.y, end = height * 0.26F;
    float left = end;
    if (!look.icon.empty()) {
        left += height * 0.62F;
        AddContent(button, look.icon, {end / look.size.x, 0.25F}, {left / look.size.x, 0.87F});
        left += height * 0.08F;
    }
    AddCaption(button, caption, kTitle.Sized(std::round(height * 0.5F)))
        .Stretched(left, height * 0.06F, end, height * 0.17F);
    return button.Sized(look.size);
}

Widget<UI_Button> AddRoundButton(Object& parent, std::string name, std::string_view icon, Action onClick, Hue hue,
                                 const Caption& caption) {
    const auto button = AddFacedButton<Image>(parent, std::move(name), InHue("ui/round", hue), std::move(onClick));
    // Both spans are 0.56, so the icon's room is square on a round face: about 60 across at the
    // native 108.
    AddContent(button, icon, {0.22F, 0.265F}, {0.78F, 0.825F});
    if (!caption.text.empty())
        AddCaption(button, caption, kCaption.Sized(21)).Anchored(Anchor::kBottom).At(0, -6).Sized(136, 30);
    return button;
}

Widget<UI_Button> AddPictureButton(Object& parent, std::string name, std::string_view picture, Action onClick,
                                   std::string_view icon) {
    const auto button = AddFacedButton<Image>(parent, std::move(name), picture, std::move(onClick));
    if (!icon.empty())
        AddContent(button, icon, {0.15F, 0.185F}, {0.85F, 0.885F});
    return button;
}

Widget<UI_Button> AddTapArea(Object& parent, std::string name, Action onClick) {
    auto& button = AddHitArea(parent, std::move(name)).GetObject().Add<UI_Button>();
    button.animateScaleOnPress = false;
    button.playClickSound = false;
    button.onClick.Add(std::move(onClick));
    return button;
}

} // namespace Tumbo::Theme
