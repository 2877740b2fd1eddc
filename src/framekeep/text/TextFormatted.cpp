/*
 * Turns link and underline tags into byte ranges of the shown text, and those ranges into tap
 * areas and bars. SetText keeps the raw text, strips the two tags while it records the ranges, and
 * passes the rest to Label. When LateUpdate finds a layout count other than knownLayout, it
 * computes the rectangles at once and starts a routine that places the bars a frame later. Taps
 * are tested against the same rectangles, so a newly read link cannot be tapped before that.
 */
#include "framekeep/text/TextFormatted.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framekeep/text/Markup.h"
#include "framekeep/text/TextShortened.h"

namespace Tumbo::inline Framekeep {
namespace {

constexpr std::string_view kLinkOpening = "<a href=";
constexpr const char* kBarName = "Underline";
constexpr float kLinkHeightInFontSizes = 1.1f;
constexpr float kSameLineTolerance = .01f;

/// The open stretch of one kind, and those that have been closed.
template <class Stretch>
struct StretchCollector {
    std::vector<Stretch>& closed;
    Stretch current{};
    std::size_t timesClosed = 0;

    void Open(std::size_t position) {
        current = {};
        current.start = position;
        timesClosed = 0;
    }

    /// A second closing tag lengthens the stretch that the first one closed.
    void Close(std::size_t position) {
        current.length = position - current.start;
        // Entries from earlier closings of this opening are the last timesClosed ones, so they are
        // cut off and written again at the new length. In "<u>ab</u>cd</u>" the first closing
        // leaves one entry of length 2, the second two of length 4.
        closed.resize(closed.size() - timesClosed);
        closed.insert(closed.end(), ++timesClosed, current);
    }
};

} // namespace

const std::string& TextFormatted::Text() const {
    // The stored text is applied on first use, and a read may be that.
    const_cast<TextFormatted*>(this)->Initialize();
    return Label::Text();
}

void TextFormatted::SetText(std::string text) {
    // Set first, so that a Text() call during the work below does not come back here through
    // Initialize.
    isInit = true;
    rawText = std::move(text);
    std::string shown = ReadAndStripFormatting(rawText);
    Label::SetText(shortenText ? TextShortened::GetTextShortened(*this, shown, textEnd) : std::move(shown));
    knownLayout = -1;
}

void TextFormatted::Initialize() {
    if (!isInit)
        SetText(rawText);
}

void TextFormatted::OnPointerClick(const PointerEvent& event) {
    const Vec2 point = ScreenToLocal(GetObject(), event.position);
    for (const TextAreaClickable& stretch : links)
        if (std::ranges::any_of(stretch.rects, [point](const Rect& rect) { return rect.Contains(point); })) {
            const std::string target = stretch.link; // a listener may set another text
            Log::Info(target);
            onClickedLink(target);
            // Going on would walk links that a listener's SetText may have cleared. Where areas
            // overlap, the link closed first wins.
            return;
        }
}

std::string TextFormatted::RemoveAllFormatting(std::string_view value) {
    std::string plain;
    for (const std::string_view token : SplitMarkup(value, StrayBrackets::JoinNextText))
        if (!token.starts_with('<'))
            plain += token;
    return plain;
}

std::string TextFormatted::ReadAndStripFormatting(std::string_view value) {
    if (value.empty())
        return {};
    links.clear();
    underlines.clear();
    StretchCollector<TextAreaClickable> link{links};
    StretchCollector<TextAreaFormatted> underline{underlines};
    std::string output;
    for (const std::string_view token : SplitMarkup(value, StrayBrackets::JoinNextText)) {
        if (token.starts_with(kLinkOpening) && token.ends_with('>')) {
            link.Open(output.size());
            // In "Go <a href=shop>here</a>" the link opens at byte 3 and its target has 13 - 8 - 1
            // = 4 bytes, "shop". The closing tag comes at byte 7, so the length is 4.
            link.current.link = token.substr(kLinkOpening.size(), token.size() - kLinkOpening.size() - 1);
        } else if (token == "</a>") {
            link.Close(output.size());
        } else if (token == "<u>") {
            underline.Open(output.size());
        } else if (token == "</u>") {
            underline.Close(output.size());
        } else {
            // Tags of other kinds stay in the output and count towards the positions.
            output += token;
        }
    }
    return output;
}

std::vector<std::pair<std::size_t, std::size_t>> TextFormatted::CheckForLineBreaks(const TextLayout& layout,
                                                                                   std::size_t start, std::size_t end) {
    std::vector<std::pair<std::size_t, std::size_t>> pieces;
    // The end is included because its cursor closes the last piece, so the layout needs an entry
    // there too; at() throws without one. With start 2, end 9 and a new line at 6, the pieces are
    // (2, 5) and (6, 9).
    for (std::size_t i = start + 1; i <= end; ++i)
        if (std::abs(layout.characters.at(i).cursor.y - layout.characters[start].cursor.y) > kSameLineTolerance)
            pieces.emplace_back(std::exchange(start, i), i - 1);
    pieces.emplace_back(start, end);
    return pieces;
}

Rect TextFormatted::GetLinkRect(float x1, float x2, float y, float size) {
    // The area hangs down from y: size 20 and y 100 give a bottom of 78 and a height of 22. A bar
    // with the default offset and thickness spans 78 to 80, inside it.
    return {x1, y - kLinkHeightInFontSizes * size, x2 - x1, kLinkHeightInFontSizes * size};
}

Rect TextFormatted::GetUnderlineRect(float x1, float x2, float y, float size) const {
    return {x1, y - underlineOffset * size, x2 - x1, underlineThickness * size};
}

void TextFormatted::LateUpdate() {
    Label::LateUpdate();
    if (const int count = LayoutCount(); std::exchange(knownLayout, count) != count) {
        LayOutStretches();
        StartRoutine(DelayedSetUnderlines());
    }
}

void TextFormatted::LayOutStretches() {
    const TextLayout& layout = Layout();
    const auto layOut = [&](TextAreaFormatted& stretch, const auto& makeRect) {
        stretch.rects.clear();
        // Keeps the indices below within the visible part: a range from byte 10 to 20 in a text
        // cut to 15 is skipped whole.
        if (stretch.start + stretch.length > layout.visibleCount)
            return;
        for (const auto& [first, last] : CheckForLineBreaks(layout, stretch.start, stretch.start + stretch.length)) {
            const Vec2 from = TextOrigin() + layout.characters.at(first).cursor;
            const Vec2 to = TextOrigin() + layout.characters.at(last).cursor;
            stretch.rects.push_back(makeRect(from.x, to.x, from.y, layout.fontSize));
        }
    };
    for (TextAreaClickable& link : links)
        layOut(link, GetLinkRect);
    for (TextAreaFormatted& underline : underlines)
        layOut(underline, std::bind_front(&TextFormatted::GetUnderlineRect, this));
}

Routine TextFormatted::DelayedSetUnderlines() {
    co_yield NextFrame{};
    SetUnderlines();
}

void TextFormatted::SetUnderlines() {
    // Bars are found anew by name, so any direct child called Underline may be moved or destroyed
    // here. With three bars and two rectangles, two are reused and the third is destroyed.
    GetAllUnderlineObjects();
    std::size_t used = 0;
    for (const TextAreaFormatted& underline : underlines)
        for (const Rect& rect : underline.rects) {
            if (used == underlineObjects.size())
                underlineObjects.emplace_back(CreateUnderlineObject());
            Object& bar = underlineObjects[used++]->Sized(rect.Size());
            bar.SetLocalPosition(rect.Center());
            bar.GetOrAdd<Image>().color = underlineColor;
        }
    for (; underlineObjects.size() > used; underlineObjects.pop_back())
        underlineObjects.back()->DestroyNow();
}

void TextFormatted::GetAllUnderlineObjects() {
    underlineObjects.clear();
    for (Object* child : GetObject().Children())
        if (child->name == kBarName)
            underlineObjects.emplace_back(child);
}

Object& TextFormatted::CreateUnderlineObject() {
    Object& bar = GetObject().AddChild(kBarName);
    // Otherwise the bar could take a tap meant for the link it underlines.
    bar.Add<Image>(underlineColor).catchesPointer = false;
    return bar;
}

} // namespace Tumbo::inline Framekeep
