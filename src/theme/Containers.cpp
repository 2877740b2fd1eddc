/*
 * Builds the boxes, strips, lists and rows that windows are filled with. Most are a themed picture
 * or an empty object at the common content width, which the caller may resize. A list is the
 * composite one: a hollow holds a masked window with a growing column, and beside it a scroll bar
 * that a layout rule shows on demand. Rows and the empty note are made separately and put in by
 * the list's owner.
 */
#include "theme/Containers.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"

namespace Tumbo::Theme {
namespace {

constexpr float kListMargin = 12, kScrollbarWidth = 14;
constexpr float kRowHeight = 104, kRowMargin = 16, kRowIconSize = 64, kEmptyPictureSize = 180;

/// Shows a list's scroll bar, and makes room for it, only while the content is longer than the view.
class ScrollbarOnDemand : public LayoutRule {
public:
    explicit ScrollbarOnDemand(ScrollView& view) : view(view) {}

private:
    bool Apply() override {
        const bool needed = view->content->RectSize().y > GetObject().RectSize().y;
        Object& bar = view->scrollbar->GetObject();
        // The bar's own visibility serves as the remembered state, so padding changes only when
        // the need does. True is returned just for a pass that changed something.
        if (needed == bar.IsActiveSelf())
            return false;
        bar.SetActive(needed);
        // The right padding goes from 12 to 12 + 14 + 4 = 30 while the bar shows, which keeps the
        // rows from running under it.
        view->content->Get<StackLayout>()->options.padding.right = kListMargin + (needed ? kScrollbarWidth + 4 : 0);
        return true;
    }

    Ref<ScrollView> view;
};

Widget<Scrollbar> AddScrollbar(Object& list) {
    // Anchored along the whole right edge, the track takes its height as a difference from the
    // list's: -48 makes it 452 high in a list of 500. It starts hidden, as ScrollbarOnDemand
    // expects of a list whose content still fits.
    Object& track = AddImage(list, "Scrollbar", "ui/scroll_track")
                        .Anchored(Anchor::kBottomRight, Anchor::kTopRight)
                        .At(-kListMargin - 4, 0)
                        .Sized(kScrollbarWidth, -4 * kListMargin)
                        .Hidden();
    auto& bar = track.Add<Scrollbar>();
    bar.handle = AddImage(track, "Handle", "ui/scroll_handle").Stretched();
    return bar;
}

} // namespace

Object& AddSpace(Object& parent, std::string name, float height) {
    return parent.AddChild(std::move(name)).Sized(kContentWidth, height);
}

Widget<StackLayout> AddStrip(Object& parent, std::string name, float height, float spacing) {
    return AddRow(parent, std::move(name), {.spacing = spacing}).Sized(kContentWidth, height);
}

Widget<Image> AddInset(Object& parent, std::string name, float height) {
    return AddImage(parent, std::move(name), "ui/inset").Sized(kContentWidth, height);
}

Widget<StackLayout> AddInsetStrip(Object& parent, std::string name, float height, float spacing) {
    Object& inset = AddInset(parent, std::move(name), height);
    return inset.Add<StackLayout>(StackLayout::Direction::Row, StackOptions{.spacing = spacing});
}

Widget<Image> AddCard(Object& parent, std::string name, float height) {
    return AddImage(parent, std::move(name), "ui/card").Sized(kContentWidth, height);
}

Widget<Image> AddIcon(Object& parent, std::string name, std::string_view picture, float size) {
    return AddImage(parent, std::move(name), picture).Fitted(size, size).ClickThrough();
}

Amount AddAmount(Object& parent, std::string name, std::string_view picture, std::string value, float iconSize) {
    // The box leaves room under the icon for the number: an icon of 96 gives a box of 128 by 138.
    Object& box = parent.AddChild(std::move(name)).Sized(iconSize + 32, iconSize + 42);
    return {box, AddIcon(box, "Icon", picture, iconSize).Docked(Anchor::kTop),
            AddValue(box, "Value", std::move(value))
                .Docked(Anchor::kBottom)
                .At(0, -6)
                .Sized(box.size.x, kNumber.LineHeight())};
}

Widget<ScrollView> AddList(Object& parent, std::string name, float height, float spacing) {
    Object& list = AddInset(parent, std::move(name), height);
    auto& view = list.Add<ScrollView>();
    // The rows are cut just inside the hollow's rim; the bar lies outside that mask.
    Object& window = list.AddChild("View").Stretched(0, 5, 0, 4);
    window.Add<Mask>();
    // Pinned to the top with its pivot there, the column grows downwards as rows are added, and
    // `fit` makes its height follow them. ScrollbarOnDemand reads that height.
    view.content =
        AddColumn(window, "Content", {.spacing = spacing, .padding = kListMargin, .stretch = true, .fit = true})
            .Anchored(Anchor::kTopLeft, Anchor::kTopRight)
            .Pivoted(Anchor::kTop);
    view.scrollbar = AddScrollbar(list);
    // Added last, because the rule uses both the view's content and its scroll bar.
    list.Add<ScrollbarOnDemand>(view);
    return view;
}

Object& AddEmptyNote(Object& list, std::string_view picture, const Caption& caption) {
    constexpr Color kFaint{1, 1, 1, 0.45F};
    // Without a caption the picture alone is the note, at full size. With one, it shrinks to 135
    // to leave room for the text. Either way the caller gets one hidden object to switch on and
    // off.
    if (caption.text.empty())
        return AddIcon(list, "Empty", picture, kEmptyPictureSize).Colored(kFaint).Hidden();
    constexpr float kWidth = kContentWidth - 4 * kListMargin;
    // The height of 0 is only a start: `fit` lets the column grow to its picture and text.
    Object& note = AddColumn(list, "Empty", {.spacing = 16, .fit = true}).Sized(kWidth, 0);
    AddIcon(note, "Picture", picture, kEmptyPictureSize * 0.75F).Colored(kFaint);
    AddParagraph(note, "Text", caption).Sized(kWidth, 0);
    return note.SetActive(false);
}

ListRow AddListRow(Object& parent, std::string name, const Caption& caption, std::string_view icon, float endWidth) {
    Object& box = AddImage(parent, std::move(name), "ui/row").Sized(kContentWidth, kRowHeight);
    // Stays null for a row without an icon, and is returned like that, so callers must check it
    // before use.
    Ref<Image> picture;
    if (!icon.empty())
        picture = AddIcon(box, "Icon", icon, kRowIconSize).Docked(Anchor::kLeft).At(kRowMargin, 3);
    // The text starts at 16 + 64 + 12 = 92 beside an icon and at 24 without one. On the right it
    // stops `endWidth` plus the margin short of the edge, 196 by default, to stay clear of the
    // control.
    const float left = kRowMargin + (picture ? kRowIconSize + 12 : 8);
    const auto text =
        AddText(box, "Text", caption, kBody.Aligned(TextAlign::Left)).Stretched(left, 10, endWidth + kRowMargin, 16);
    return {box, picture, text, box.AddChild("End").Docked(Anchor::kRight).At(-10, 2).Sized(endWidth, kRowHeight)};
}

} // namespace Tumbo::Theme
