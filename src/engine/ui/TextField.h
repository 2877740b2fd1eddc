#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

namespace Tumbo {

/// One line of editable text. A press gives it the keyboard; Return, Escape or a press elsewhere takes that away, and
/// Tab passes it to the next field.
class TextField : public Control, public KeyHandler {
public:
    /// Builds the text, the placeholder and the caret inside the object's rectangle.
    void CreateLabels(TextStyle style, Color color, const Padding& padding);

    const std::string& Text() const { return text; }
    /// Raises `onValueChanged` if the text is another. Code may set what the player could not type.
    void SetText(std::string newText);

    /// In bytes of the text.
    std::size_t Caret() const { return caret; }
    void MoveCaretToEnd() { caret = text.size(); }
    bool IsFocused() const;
    void Focus();

    /// Shows a dot for each character.
    bool password = false;
    /// 0 for no limit.
    std::size_t characterLimit = 0;
    /// When not empty, only these ASCII characters can be typed.
    std::string allowedCharacters;

    Ref<Label> textLabel;
    /// Shown while the text is empty.
    Ref<Label> placeholder;

    /// Raised for each character typed or removed.
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    /// Return was pressed.
    Event<const std::string&> onSubmit;

    void OnPointerDown(const PointerEvent& event) override;
    void OnFocusChanged(bool focused) override;
    void OnKey(KeyCode key) override;
    void OnText(const std::string& utf8) override;

protected:
    void OnEnable() override { ShowText(); }
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool Accepts(std::string_view character) const;
    void Replace(std::size_t begin, std::size_t end, std::string_view with);
    void FocusNextField();
    void ShowText();
    void ShowCaret();

    std::string text;
    std::size_t caret = 0;
    Ref<Graphic> caretBar;
    float blinkStart = 0.f;
};

/// A field on a background picture.
Widget<TextField> AddTextField(Object& parent, std::string name, std::string_view picture, TextStyle style = {},
                               Color color = Color::Black());

} // namespace Tumbo
