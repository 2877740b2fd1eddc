/*
 * Keeps a chosen index into a list of texts and builds the list of options afresh each time it
 * opens. A click builds a separate object with a canvas, whose rows call back with their index;
 * that closes the list and goes through `SetValue`, which updates the caption and then raises the
 * event. `list` is set only while the list is open, and both a change of options and disabling the
 * control close it.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/ScrollView.h"

namespace Tumbo {
namespace {

constexpr int kListSortingOrder = 30000;
constexpr float kListMargin = 10.f;
constexpr float kTextInset = 22.f;
constexpr float kArrowRoom = 64.f;

} // namespace

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    // The rows of an open list carry indices into the old options, so it has to go before they are
    // replaced.
    CloseList();
    options = std::move(newOptions);
    value = 0;
    ShowChoice();
}

void Dropdown::SetValue(int index) {
    // With three options, 7 becomes 2. With none, the upper bound is -1 and the outer `max` brings
    // the index back to 0, so `value` is never negative.
    index = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    if (std::exchange(value, index) == index)
        return;
    ShowChoice();
    onValueChanged(value);
}

std::string Dropdown::SelectedText() const {
    return options.empty() ? std::string() : options[static_cast<std::size_t>(value)];
}

void Dropdown::ShowChoice() {
    if (caption)
        caption->SetText(SelectedText());
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    if (!IsInteractable() || options.empty() || list)
        return;
    list = Object::Build("DropdownList", [this](Object& root) { BuildList(root); });
    auto* view = list->GetInChildren<ScrollView>();
    // Rows are added in the order of the options, so the value is also the index of its row.
    view->CenterOn(view->content->Child(value));
}

/// Under the control, or above it when there is no room below.
Rect Dropdown::ListRect() const {
    const Rect own = GetObject().LocalRect();
    const Rect box = Rect::FromCorners(LocalToScreen(GetObject(), own.Min()), LocalToScreen(GetObject(), own.Max()));
    // Ten options with the default seven visible rows of 64 give 7 * 64 + 2 * 10 = 468. A control
    // whose bottom edge is at 500 gets its list at 32; one at 300 has too little room, so the list
    // starts at its top edge.
    const int rows = std::min(visibleRows, static_cast<int>(options.size()));
    const float height = static_cast<float>(rows) * rowHeight + 2.f * kListMargin;
    return {box.x, box.y >= height ? box.y - height : box.Max().y, box.width, height};
}

void Dropdown::BuildList(Object& root) {
    MakeCanvas(root, kListSortingOrder);
    // Added before the frame, because hit testing tries the last child first: only presses that
    // miss the frame and its rows get here.
    root.AddChild("Outside").Stretched().Add<Button>().onClick.Add(this, &Dropdown::CloseList);

    const Rect rect = ListRect();
    const auto frame = AddImage(root, "Frame", Color::White()).Docked(Anchor::kBottomLeft);
    frame.At(rect.Min()).Sized(rect.Size())->sprite = listPicture;
    const auto view = AddScrollList(frame, "Options", {.stretch = true}).Stretched(kListMargin);
    for (int index = 0; index < static_cast<int>(options.size()); ++index)
        AddOption(*view->content, index);
}

void Dropdown::AddOption(Object& rows, int index) {
    Object& row = rows.AddChild("Option" + std::to_string(index)).Sized(0.f, rowHeight);
    if (index == value)
        row.Add<Image>(highlight);
    // Choosing the current row again still closes the list, though `SetValue` then raises nothing.
    row.Add<Button>().onClick.Add(this, [this, index] {
        CloseList();
        SetValue(index);
    });
    // The view is already inset by 10, so another 12 puts the text at 22, level with the caption
    // of the closed control.
    AddLabel(row, "Text", options[static_cast<std::size_t>(index)], caption->style)
        .Stretched(kTextInset - kListMargin, 0.f, kListMargin, 0.f)
        .Colored(caption->color);
}

void Dropdown::CloseList() {
    // The reference is cleared before the object is destroyed, so calling this again does nothing.
    if (list)
        std::exchange(list, nullptr)->Destroy();
}

Widget<Dropdown> AddDropdown(Object& parent, std::string name, std::string_view picture, TextStyle style, Color color) {
    const auto face = AddImage(parent, std::move(name), picture);
    auto& dropdown = face.GetObject().Add<Dropdown>();
    // These settings override whatever the caller's style says; its other fields are kept.
    style.align = TextAlign::Left;
    style.wrap = style.rich = false;
    style.bestFit = true;
    dropdown.caption = AddLabel(face, "Caption", {}, style).Stretched(kTextInset, 0.f, kArrowRoom, 0.f).Colored(color);
    dropdown.listPicture = face->sprite;
    return dropdown;
}

} // namespace Tumbo
