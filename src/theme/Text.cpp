/*
 * Builds labels, localized texts, headings and plaques, each on top of a simpler one. `AddValue`
 * makes the bare label, `AddText` puts a localizer on it, and paragraphs, headings and plaques
 * start from `AddText`. A caption's text and type go on to the localizer together, so an
 * identifier and a plain text take the same path.
 */
#include "theme/Text.h"

#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

namespace Tumbo::Theme {
namespace {

/// Runs a heading's two rules from the ends of its rectangle up to its text, whatever that is.
class HeadingRules : public LayoutRule {
public:
    HeadingRules(Label& label, Object& left, Object& right) : label(label), rules{left, right} {}

private:
    // Half of what the text leaves free, less the gap: in a width of 520 a text of 200 gives rules
    // of 140. A text of 440 would leave 20, which is under the shortest length, so both rules get
    // a width of 0.
    bool Apply() override {
        constexpr float kGap = 20, kShortest = 24;
        const float length = (GetObject().RectSize().x - label->PreferredSize().x) / 2 - kGap;
        for (const Ref<Object>& rule : rules)
            rule->size.x = length < kShortest ? 0 : length;
        return false;
    }

    Ref<Label> label;
    Ref<Object> rules[2];
};

} // namespace

Caption Plain(std::string text) {
    Caption caption(std::move(text));
    caption.type = TextType::None;
    return caption;
}

std::string Icon(std::string_view icon) {
    return "<sprite=icons/" + std::string(icon) + '>';
}

// The colour is passed on separately because the style does not hold it. A font of 38 gets a
// height of 54, which is 53.2 rounded up.
Widget<Label> AddValue(Object& parent, std::string name, std::string text, Font font) {
    return AddLabel(parent, std::move(name), std::move(text), font.Style())
        .Colored(font.color)
        .Sized(kContentWidth, font.LineHeight());
}

Widget<TextLocalizer> AddText(Object& parent, std::string name, const Caption& caption, Font font) {
    // The label starts empty, as its words are the localizer's to supply.
    Object& label = AddValue(parent, std::move(name), "", font);
    return label.Add<TextLocalizer>(caption.text, caption.type);
}

Widget<TextLocalizer> AddParagraph(Object& parent, std::string name, const Caption& caption, Font font) {
    const auto text = AddText(parent, std::move(name), caption, font);
    // The style from `AddValue` shrinks text to fit. That has to be off here, so that the height
    // adapts to the text and not the text to the height.
    text.GetObject().Get<Label>()->style.bestFit = false;
    text.GetObject().Add<FitToText>();
    return text;
}

Widget<TextLocalizer> AddHeading(Object& parent, std::string name, const Caption& caption) {
    const auto text = AddText(parent, std::move(name), caption, kHeading);
    const auto addRule = [&](const char* side) { return AddImage(text, side, "ui/rule").ClickThrough(); };
    Object& left = addRule("LeftRule").Docked(Anchor::kLeft);
    // Mirrored about its left edge, which is pinned to the heading's right end. So it reaches
    // inwards, and a greater width brings it closer to the text, as with the left rule.
    Object& right = addRule("RightRule").Anchored(Anchor::kRight).Pivoted(Anchor::kLeft).Scaled({-1, 1});
    text.GetObject().Add<HeadingRules>(*text.GetObject().Get<Label>(), left, right);
    return text;
}

Plaque AddBanner(Object& parent, std::string name, const Caption& caption) {
    Object& box = AddImage(parent, std::move(name), "ui/banner").Sized(420, 84).ClickThrough();
    return {box, AddText(box, "Text", caption, kDisplay.Sized(38)).Stretched(30, 10, 32, 18)};
}

Plaque AddRibbon(Object& parent, std::string name, const Caption& caption, Hue hue) {
    Object& box = AddImage(parent, std::move(name), InHue("ui/ribbon", hue)).ClickThrough();
    const auto title = AddText(box, "Title", caption, kTitle).At(0, 27).Sized(460, 96);
    // The band is curved: a second line would run off it.
    title->TextComponent()->style.wrap = false;
    return {box, title};
}

Plaque AddBubble(Object& parent, std::string name, const Caption& caption, float tailAt) {
    // Pivot and tail share the same point on the bottom edge. The tail's picture is flipped when
    // it sits right of the middle; at exactly 0.5 it is not.
    Object& box = AddImage(parent, std::move(name), "ui/bubble").Sized(560, 220).Pivoted({tailAt, 0}).ClickThrough();
    // The tail's top covers the bubble's outline, so that the two read as one shape.
    AddImage(box, "Tail", "ui/bubble_tail")
        .Anchored({tailAt, 0})
        .At(0, -9)
        .Scaled({tailAt > 0.5F ? -1 : 1, 1})
        .ClickThrough();
    return {box, AddText(box, "Text", caption).Stretched(28, 18, 28, 26)};
}

} // namespace Tumbo::Theme
