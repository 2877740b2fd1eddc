#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "framekeep/text/TextLocalizer.h"

#include <string>

namespace Tumbo::inline Framekeep {

/// The game's button: it clicks, carries a label, and squashes under the finger. The squash sets the scale of the
/// target image's object, so a button that is itself scaled or animated needs its face on a child. It runs on real
/// time, because a timed level stops game time while a window is open.
class UI_Button : public Button {
public:
    // These go to the localizer when there is one, and otherwise to the plain label.
    void SetText(std::string text, const TextParams& formatParams = {});
    void SetText(std::string id, TextType type, const TextParams& formatParams);
    void SetTextParams(const TextParams& formatParams);

    void SetBG(Sprite newBGSprite);
    void SetContent(Sprite newContent);
    /// 0 is `pressScale` and 1 is full size.
    void ScaleTo(float normalizedSize);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    /// Unless the template names them, each is the only one of its kind on the button and below it.
    Ref<Label> textObject;
    Ref<TextLocalizer> textLocalizer;
    /// An icon, if there is one.
    Ref<Image> content;
    bool animateScaleOnPress = true;
    float pressScale = .85f;
    float pressDuration = .1f;
    bool playClickSound = true;
    std::string clickSoundName = "Menu_Click";

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void GetTextObjects();
    Ref<Image> TargetImage() const { return dynamic_cast<Image*>(targetGraphic.Get()); }
    Routine UpdateSize(float normalizedSize, float duration);

    LocalizerData plainText; // for a label without a localizer
    bool isClicking = false;
    bool isInside = false;
    bool autoScaleBack = false;
    RoutineHandle scaleRoutine;
};

} // namespace Tumbo::inline Framekeep
