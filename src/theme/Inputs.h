#pragma once

#include "engine/ui/Dropdown.h"
#include "engine/ui/TextField.h"
#include "theme/Buttons.h"

namespace Tumbo::Theme {

/// A knob that slides to the right when on.
Widget<Toggle> AddSwitch(Object& parent, std::string name, bool on = false);
/// A tick box as wide as a window's content, with its caption at its right. All of it can be tapped.
Widget<Toggle> AddCheckBox(Object& parent, std::string name, const Caption& caption = {});
Widget<TextField> AddField(Object& parent, std::string name, const Caption& placeholder = {});
Widget<Dropdown> AddChoice(Object& parent, std::string name);

/// A row of tabs of which one is chosen. Its object owns it.
class Tabs : public Component {
public:
    int Selected() const { return selected; }
    /// Raises the event if the choice is another. An index without a tab is ignored.
    void Select(int index);

    Event<int> onSelected;
    std::vector<Ref<UI_Button>> buttons;

private:
    int selected = -1;
};

/// The tabs are named "Tab0", "Tab1" and so on, and share the width. The first starts chosen.
Widget<Tabs> AddTabs(Object& parent, std::string name, const std::vector<Caption>& captions);

} // namespace Tumbo::Theme
