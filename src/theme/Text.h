#pragma once

#include "engine/ui/Label.h"
#include "framekeep/text/TextLocalizer.h"
#include "theme/Style.h"

namespace Tumbo::Theme {

/// What a label says at first. A string is an identifier in the text table; `Plain` makes one that shows as written.
struct Caption {
    Caption() = default;
    Caption(const char* id) : text(id) {}
    Caption(std::string id) : text(std::move(id)) {}

    std::string text;
    TextType type = TextType::Table;
};

Caption Plain(std::string text);

/// The markup of a picture inside a text, for prices and amounts: `Icon("gem") + " 50"`.
std::string Icon(std::string_view icon);

/// One line as wide as a window's content, until it is sized. The text shrinks to fit.
Widget<TextLocalizer> AddText(Object& parent, std::string name, const Caption& caption = {}, Font font = kBody);
/// As many lines as the text needs at its full size: the label's height follows.
Widget<TextLocalizer> AddParagraph(Object& parent, std::string name, const Caption& caption = {}, Font font = kBody);
/// As `AddText`, but a bare label, for what the code writes itself: numbers, times, names.
Widget<Label> AddValue(Object& parent, std::string name, std::string text = {}, Font font = kNumber);
/// The title of a section, between two rules.
Widget<TextLocalizer> AddHeading(Object& parent, std::string name, const Caption& caption = {});

/// A text on a ground of its own. Place `box`; write to `text`.
struct Plaque {
    Object& box;
    Widget<TextLocalizer> text;
};

/// A title on a red plate in a gold frame, for screens that have no window.
Plaque AddBanner(Object& parent, std::string name, const Caption& caption = {});
/// A title on a ribbon as wide as the screen: red, blue, gold, purple or green.
Plaque AddRibbon(Object& parent, std::string name, const Caption& caption = {}, Hue hue = Hue::Red);
/// A speech bubble whose tail hangs below it, `tailAt` of the way from its left to its right edge, and points
/// outwards. Its pivot is at the tail, so that it pops out of the speaker.
Plaque AddBubble(Object& parent, std::string name, const Caption& caption = {}, float tailAt = 0.25F);

} // namespace Tumbo::Theme
