/*
 * Turns clicks into events and keeps the greyscale of a control's graphic in step with its own
 * interactable flag. A click is checked with `IsInteractable`, which also asks the groups above,
 * before it raises anything. Changes made from code, such as `SetOn`, skip that check.
 */
#include "engine/ui/Control.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Tumbo {

void Control::OnCreate() {
    if (!targetGraphic)
        targetGraphic = GetObject().Get<Graphic>();
    // Catches up with a `SetInteractable(false)` that came before there was a graphic to grey.
    if (targetGraphic && !interactableSelf)
        targetGraphic->greyscale = true;
}

bool Control::IsInteractable() const {
    // The climb starts at the control's own object. A disabled group has no say.
    for (const Object* object = &GetObject(); object; object = object->Parent())
        if (const auto* group = object->Get<CanvasGroup>(); group && group->IsEnabled() && !group->interactable)
            return false;
    return interactableSelf;
}

void Control::SetInteractable(bool interactable) {
    interactableSelf = interactable;
    if (targetGraphic)
        targetGraphic->greyscale = !interactable;
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable())
        onClick();
}

void Toggle::SetOn(bool newOn) {
    if (on == newOn)
        return;
    SetOnSilently(newOn);
    onValueChanged(on);
}

void Toggle::SetOnSilently(bool newOn) {
    // There is no early return for an equal value: `OnEnable` passes the current one to bring the
    // checkmark in line.
    on = newOn;
    if (checkmark)
        checkmark->SetActive(on);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable())
        SetOn(!on);
}

Widget<Button> AddButton(Object& parent, std::string name, std::string_view picture, Action onClick) {
    auto& button = AddImage(parent, std::move(name), picture).GetObject().Add<Button>();
    button.onClick.Add(std::move(onClick));
    return button;
}

Widget<Toggle> AddToggle(Object& parent, std::string name, std::string_view boxPicture, std::string_view tickPicture) {
    Object& box = AddImage(parent, std::move(name), boxPicture);
    auto& toggle = box.Add<Toggle>();
    toggle.checkmark = AddImage(box, "Tick", tickPicture).Hidden();
    return toggle;
}

} // namespace Tumbo
