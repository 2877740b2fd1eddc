#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "theme/Text.h"

namespace Tumbo::Theme {

// All of these are as wide as a window's content until they are sized.

/// Empty room, in which things are placed by hand about its centre; or, left empty, a gap.
Object& AddSpace(Object& parent, std::string name, float height);
/// Its children stand side by side about its middle.
Widget<StackLayout> AddStrip(Object& parent, std::string name, float height, float spacing = 20);
/// A hollow in the paper, which groups what is placed in it.
Widget<Image> AddInset(Object& parent, std::string name, float height);
/// A hollow whose children stand side by side.
Widget<StackLayout> AddInsetStrip(Object& parent, std::string name, float height, float spacing = 30);
/// A raised cream plate.
Widget<Image> AddCard(Object& parent, std::string name, float height);

/// A picture that fits a square, whatever picture it is given later, and lets the pointer through.
Widget<Image> AddIcon(Object& parent, std::string name, std::string_view picture, float size = 96);

/// A picture above a number: a goal, a reward, a stock.
struct Amount {
    Object& box;
    Widget<Image> icon;
    Widget<Label> value;
};
Amount AddAmount(Object& parent, std::string name, std::string_view picture, std::string value, float iconSize = 96);

/// A scrolling column in a hollow, with a scroll bar while there is more to see. Add rows to its `content`: they are
/// made as wide as the list.
Widget<ScrollView> AddList(Object& parent, std::string name, float height, float spacing = 8);

/// What a list shows in its hollow while it has no rows: a faint picture and, when there is a caption, a word of why
/// under it. Hidden until the list's owner shows it.
Object& AddEmptyNote(Object& list, std::string_view picture, const Caption& caption = {});

/// A row of a list: an icon if there is one, a text, and room at the right end for a control.
struct ListRow {
    Object& box;
    Ref<Image> icon;
    Widget<TextLocalizer> text;
    /// `endWidth` wide; a child at its origin is in the middle of that room.
    Object& end;
};
ListRow AddListRow(Object& parent, std::string name, const Caption& caption, std::string_view icon = {},
                   float endWidth = 180);

} // namespace Tumbo::Theme
