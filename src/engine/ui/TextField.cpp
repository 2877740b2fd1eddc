/*
 * Edits UTF-8 text that is shown by a label, either as it is or as a dot for each character.
 * `text` and `caret` are the truth, and `caret` is a byte index that must stay on the start of a
 * character or at the end. Since dots and characters differ in bytes, places are carried between
 * `text` and the label by counting characters. Edits change the text and caret first, then the
 * label, and raise the event last. The event system holds the focus, and `LateUpdate` draws the
 * caret from it.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace Tumbo {
namespace {

constexpr std::string_view kPasswordDot = "•";
constexpr float kCaretWidth = 3.f;
constexpr float kBlinkSeconds = 1.f;
constexpr float kPlaceholderAlpha = .45f;

// In UTF-8 the bytes of a character after its first have 10 as their top bits: 0xC3 starts one,
// 0xA9 goes on with it.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

std::size_t CountCharacters(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, StartsCharacter));
}

// Moves by at least one byte but not past the end, so at the end it returns the end.
std::size_t NextBoundary(std::string_view text, std::size_t index) {
    do
        ++index;
    while (index < text.size() && !StartsCharacter(text[index]));
    return std::min(index, text.size());
}

// The index drops before each test, so a caret on a boundary moves to the one before; 0 stays 0.
std::size_t PreviousBoundary(std::string_view text, std::size_t index) {
    while (index > 0 && !StartsCharacter(text[--index])) {
    }
    return index;
}

/// The place in `to` that has as many characters before it as `index` has in `from`.
std::size_t SamePlace(std::string_view from, std::size_t index, std::string_view to) {
    // For "éa" with an index of 3 there are two characters before it, which is byte 6 in a row of
    // three-byte dots. If `to` is shorter, the place stops at its end.
    std::size_t place = 0;
    for (std::size_t count = CountCharacters(from.substr(0, index)); count > 0; --count)
        place = NextBoundary(to, place);
    return place;
}

} // namespace

void TextField::CreateLabels(TextStyle style, Color color, const Padding& padding) {
    Object& area = GetObject().AddChild("Area").Stretched(padding.left, padding.top, padding.right, padding.bottom);
    area.Add<Mask>();
    style.align = TextAlign::Left;
    style.wrap = false;
    placeholder = AddLabel(area, "Placeholder", {}, style).Stretched().Colored(color.WithAlpha(kPlaceholderAlpha));
    // Changed only after the placeholder is made, which keeps the caller's choice. Typed text must
    // show its markup as plain characters and keep its size, or the caret could not follow it.
    style.rich = style.bestFit = false;
    textLabel = AddLabel(area, "Text", {}, style).Stretched().Colored(color);
    // A child of the text's own object, so that it slides along with a long line.
    caretBar = AddImage(textLabel->GetObject(), "Caret", color).Docked(Anchor::kLeft).Sized(kCaretWidth, style.size);
    caretBar->SetEnabled(false);
}

void TextField::SetText(std::string newText) {
    if (newText == text)
        return;
    // Needs the old text, so it comes before the move. A caret at the end stays at the end;
    // another keeps the number of characters before it.
    caret = caret == text.size() ? newText.size() : SamePlace(text, caret, newText);
    text = std::move(newText);
    ShowText();
    onValueChanged(std::string(text));
}

// Puts `with` in place of the bytes from `begin` to `end`, both of which must be boundaries, and
// leaves the caret after it. An edit that would do nothing, such as Backspace at the start, raises
// no event.
void TextField::Replace(std::size_t begin, std::size_t end, std::string_view with) {
    if (begin == end && with.empty())
        return;
    text.replace(begin, end - begin, with);
    caret = begin + with.size();
    ShowText();
    // A copy, since a handler may set another text.
    onValueChanged(std::string(text));
}

bool TextField::IsFocused() const {
    return EventSystem::Focused() == &GetObject();
}

void TextField::Focus() {
    EventSystem::Focus(&GetObject());
}

void TextField::OnDisable() {
    if (IsFocused())
        EventSystem::Focus(nullptr);
}

// Runs on gaining and on losing the focus; only the loss ends the edit.
void TextField::OnFocusChanged(bool focused) {
    MoveCaretToEnd();
    blinkStart = Time::RealNow();
    if (!focused)
        onEndEdit(std::string(text));
}

void TextField::OnPointerDown(const PointerEvent& event) {
    if (!textLabel)
        return;
    const Vec2 point = ScreenToLocal(textLabel->GetObject(), event.position) - textLabel->TextOrigin();
    // The layout answers with an index into what is shown, which may be dots, so it is carried
    // back to `text`.
    caret = SamePlace(textLabel->Text(), textLabel->Layout().CaretAt(point), text);
}

void TextField::OnKey(KeyCode key) {
    if (!IsInteractable())
        return;
    // Restarts the blink, so that the caret is visible while it moves.
    blinkStart = Time::RealNow();
    switch (key) {
    case KeyCode::Left: caret = PreviousBoundary(text, caret); break;
    case KeyCode::Right: caret = NextBoundary(text, caret); break;
    case KeyCode::Home: caret = 0; break;
    case KeyCode::End: MoveCaretToEnd(); break;
    case KeyCode::Backspace: Replace(PreviousBoundary(text, caret), caret, {}); break;
    case KeyCode::Delete: Replace(caret, NextBoundary(text, caret), {}); break;
    case KeyCode::Tab: FocusNextField(); break;
    case KeyCode::Escape: EventSystem::Focus(nullptr); break;
    case KeyCode::Return:
        // The focus goes before the event, so that a handler can give it to a field and have it
        // stay there.
        EventSystem::Focus(nullptr);
        onSubmit(std::string(text));
        break;
    default: break;
    }
}

void TextField::OnText(const std::string& utf8) {
    blinkStart = Time::RealNow();
    // One character at a time, so that a handler that shapes the text treats pasting as it treats typing.
    for (std::size_t begin = 0, end = 0; begin < utf8.size(); begin = end) {
        // `Accepts` is asked again for each character, so a limit of 5 with 3 already there lets
        // in two of a pasted four.
        end = NextBoundary(utf8, begin);
        if (const auto character = std::string_view(utf8).substr(begin, end - begin); Accepts(character))
            Replace(caret, caret, character);
    }
}

bool TextField::Accepts(std::string_view character) const {
    // Drops line breaks and tabs from pasted text. The cast matters: as a signed char, the first
    // byte of a character such as "é" would be negative and pass for a control.
    const bool isControl = static_cast<unsigned char>(character[0]) < ' ' || character[0] == '\x7F';
    // A limit of 0 means none, and it counts characters, not bytes. `allowedCharacters` is
    // searched for the character's whole byte sequence.
    return IsInteractable() && !isControl && (characterLimit == 0 || CountCharacters(text) < characterLimit) &&
           (allowedCharacters.empty() || allowedCharacters.find(character) != std::string::npos);
}

void TextField::FocusNextField() {
    const auto* canvas = GetObject().GetInParents<Canvas>();
    if (!canvas)
        return;
    auto fields = canvas->GetObject().GetAllInChildren<TextField>();
    std::erase_if(fields, [](const TextField* field) { return !field->IsEnabled() || !field->IsInteractable(); });
    // Follows the order in which the canvas lists its fields and wraps from the last to the first.
    // A field that is alone gets the focus again.
    if (const auto self = std::ranges::find(fields, this); self != fields.end())
        (self + 1 == fields.end() ? fields.front() : *(self + 1))->Focus();
}

void TextField::ShowText() {
    if (placeholder)
        placeholder->SetEnabled(text.empty());
    if (!textLabel)
        return;
    std::string dots;
    // One dot for each character, which `SamePlace` relies on.
    for (std::size_t count = password ? CountCharacters(text) : 0; count > 0; --count)
        dots += kPasswordDot;
    textLabel->SetText(password ? dots : text);
}

void TextField::LateUpdate() {
    if (!textLabel || !caretBar)
        return;
    const bool editing = IsFocused() && IsInteractable();
    // Shown in the first half of each blink: at .3 seconds it is visible, at .7 it is not.
    caretBar->SetEnabled(editing && std::fmod(Time::RealNow() - blinkStart, kBlinkSeconds) < kBlinkSeconds / 2.f);
    // Without editing, the line slides back to show the start of the text.
    if (editing)
        ShowCaret();
    else
        textLabel->GetObject().position.x = 0.f;
}

/// Also slides a long text along, so that the caret stays in sight.
void TextField::ShowCaret() {
    const std::vector<CharacterBox>& characters = textLabel->Layout().characters;
    // Looked up by byte index in the shown text. The caret may stand at the end, so the layout
    // must have a box there too.
    const float x = characters.at(SamePlace(text, caret, textLabel->Text())).cursor.x;
    caretBar->GetObject().position.x = x;

    Object& line = textLabel->GetObject();
    const float room = line.RectSize().x - kCaretWidth;
    const float leftmost = std::min(0.f, room - characters.back().cursor.x);
    // Slides no further than needed. With a room of 200 and a text of 500, a caret at 350 moves
    // the line to -150; going back to 100 then moves it to -100, with the caret at the left edge.
    // `leftmost` keeps a shortened text from leaving a gap at the right: at a length of 250 the
    // line may go no further than -50.
    line.position.x = std::max({std::min(line.position.x, room - x), -x, leftmost});
}

Widget<TextField> AddTextField(Object& parent, std::string name, std::string_view picture, TextStyle style,
                               Color color) {
    constexpr Padding kPadding{22.f, 0.f, 22.f, 0.f};
    // The field shares the picture's object, so a press anywhere on the picture reaches it,
    // padding included.
    auto& field = AddImage(parent, std::move(name), picture).GetObject().Add<TextField>();
    field.CreateLabels(std::move(style), color, kPadding);
    return field;
}

} // namespace Tumbo
