#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace Tumbo {

/// Shows one of several texts. A tap opens the scrolling list of them, on a canvas of its own in front of everything;
/// a tap on an option or outside the list closes it.
class Dropdown : public Control {
public:
    const std::vector<std::string>& Options() const { return options; }
    /// Chooses the first, silently.
    void SetOptions(std::vector<std::string> newOptions);

    int Value() const { return value; }
    /// Clamps to the options, and raises the event if the choice is another.
    void SetValue(int index);
    /// Empty when there are no options.
    std::string SelectedText() const;

    void OnPointerClick(const PointerEvent& event) override;

    /// Shows the choice. The list's rows take its style and colour.
    Ref<Label> caption;
    /// Behind the list; plain white without one.
    Sprite listPicture;
    Color highlight = Color::Hex(0xFFC53D, .5f);
    float rowHeight = 64.f;
    int visibleRows = 7;
    Event<int> onValueChanged;

protected:
    void OnEnable() override { ShowChoice(); }
    void OnDisable() override { CloseList(); }

private:
    void ShowChoice();
    void BuildList(Object& root);
    void AddOption(Object& rows, int index);
    Rect ListRect() const;
    void CloseList();

    std::vector<std::string> options;
    int value = 0;
    Ref<Object> list;
};

/// The picture is the background of the closed control and of its list. The caption leaves room for an arrow.
Widget<Dropdown> AddDropdown(Object& parent, std::string name, std::string_view picture, TextStyle style = {},
                             Color color = Color::Black());

} // namespace Tumbo
