#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"

#include <string>
#include <utility>
#include <vector>

namespace Tumbo::inline Framekeep {

/// A marked stretch of a label's text, in bytes of the text without the label's own mark-up.
struct TextAreaFormatted {
    std::size_t start = 0;
    std::size_t length = 0;
    /// One for each line that it is on, in the label's own space. None when any of it is cut off.
    std::vector<Rect> rects;
};

struct TextAreaClickable : TextAreaFormatted {
    std::string link;
};

/// A label with two kinds of mark-up of its own: `<a href=TARGET>` makes a stretch report its target when it is tapped,
/// and `<u>` puts a bar under one. Text() is what shows, without them. The bars are child objects of the label.
class TextFormatted : public Label, public PressHandler {
public:
    explicit TextFormatted(std::string text = {}, TextStyle style = {})
        : Label({}, std::move(style)), rawText(std::move(text)) {}

    const std::string& Text() const override;
    void SetText(std::string text) override;
    void Initialize();
    void OnPointerClick(const PointerEvent& event) override;

    /// The text without any tag at all.
    static std::string RemoveAllFormatting(std::string_view value);
    /// The first and last index of each line's share of a range.
    static std::vector<std::pair<std::size_t, std::size_t>> CheckForLineBreaks(const TextLayout& layout,
                                                                               std::size_t start, std::size_t end);
    /// `y` is the top of the line, and `size` the font size.
    static Rect GetLinkRect(float x1, float x2, float y, float size);
    Rect GetUnderlineRect(float x1, float x2, float y, float size) const;

    /// In the order of their closing tags.
    const std::vector<TextAreaClickable>& Links() const { return links; }
    const std::vector<TextAreaFormatted>& Underlines() const { return underlines; }

    bool shortenText = false;
    std::string textEnd = "...";
    float underlineOffset = 1.1f;   // from the line's top to the bar's bottom, in font sizes
    float underlineThickness = .1f; // in font sizes
    Color underlineColor;
    Event<const std::string&> onClickedLink;

protected:
    void OnCreate() override { Initialize(); }
    void OnSizeChanged() override { SetText(rawText); }
    void LateUpdate() override;

private:
    std::string ReadAndStripFormatting(std::string_view value);
    void LayOutStretches();
    Routine DelayedSetUnderlines();
    void SetUnderlines();
    void GetAllUnderlineObjects();
    Object& CreateUnderlineObject();

    std::string rawText;
    std::vector<TextAreaClickable> links;
    std::vector<TextAreaFormatted> underlines;
    std::vector<Ref<Object>> underlineObjects;
    bool isInit = false;
    /// The label's count of layouts when the rectangles were found; -1 when the mark-up has changed since.
    int knownLayout = -1;
};

} // namespace Tumbo::inline Framekeep
