#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace Tumbo {

/// The base of what the player operates. One that is not interactable still swallows the presses aimed at it.
class Control : public Component, public PressHandler {
public:
    /// False also inside a `CanvasGroup` that is not interactable.
    bool IsInteractable() const;
    /// Greys the target graphic while it is not.
    virtual void SetInteractable(bool interactable);

    /// The control's face. By default the graphic on its own object, if there is one.
    Ref<Graphic> targetGraphic;

protected:
    void OnCreate() override;

private:
    bool interactableSelf = true;
};

class Button : public Control {
public:
    void OnPointerClick(const PointerEvent& event) override;

    Event<> onClick;
};

/// A tick box. Its event is raised by every change of its value, from a tap or from code.
class Toggle : public Control {
public:
    explicit Toggle(bool on = false) : on(on) {}

    bool IsOn() const { return on; }
    void SetOn(bool newOn);
    void SetOnSilently(bool newOn);
    void OnPointerClick(const PointerEvent& event) override;

    /// Active while the toggle is on.
    Ref<Object> checkmark;
    Event<bool> onValueChanged;

protected:
    void OnEnable() override { SetOnSilently(on); }

private:
    bool on;
};

/// A button whose face is a picture, at the picture's own size.
Widget<Button> AddButton(Object& parent, std::string name, std::string_view picture, Action onClick = {});
Widget<Toggle> AddToggle(Object& parent, std::string name, std::string_view boxPicture, std::string_view tickPicture);

} // namespace Tumbo
