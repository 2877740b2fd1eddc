#include "framekeep/text/TextShortened.h"

#include "framekeep/text/Markup.h"

namespace Tumbo::inline Framekeep {
namespace {

/// One search for the cut. It starts from the layout's estimate and moves a byte at a time, laying out each candidate.
struct CutSearch {
    const TextStyle& style;
    Vec2 area;
    TTList tree;
    const std::string& endString;

    TextLayout LayOut(const std::string& text) const { return TextLayout::Make(text, style, area); }

    bool Fits(const TextLayout& layout, const std::string& text) const {
        const bool tooWide = !style.wrap && area.x > 0.f && layout.size.x > area.x;
        return layout.visibleCount == text.size() && !tooWide;
    }

    bool TextFitsInArea(const std::string& text) const { return Fits(LayOut(text), text); }
    std::string Cut(int charsToRemove) const { return tree.GetTextMinusChars(charsToRemove) + endString; }

    /// The estimate fits: keep more while that does too.
    std::string AddChars(int charsToRemove) const {
        for (; charsToRemove > 1 && TextFitsInArea(Cut(charsToRemove - 1)); --charsToRemove)
            if (tree.GetTextMinusChars(charsToRemove - 1).empty())
                return {};
        return Cut(charsToRemove);
    }

    /// The estimate does not fit: remove more until it does.
    std::string RemoveChars(int charsToRemove, int fullTextLength) const {
        while (++charsToRemove < fullTextLength)
            if (std::string cut = Cut(charsToRemove); TextFitsInArea(cut))
                return cut;
        return {};
    }
};

} // namespace

void TextShortened::SetText(std::string text) {
    fullText = std::move(text);
    Label::SetText(GetTextShortened(*this, fullText, textEnd));
}

std::string TextShortened::GetTextShortened(const Label& label, const std::string& text, const std::string& endString) {
    if (text.empty())
        return text;
    const CutSearch search{label.style, label.GetObject().size, TTList::FromString(text), endString};
    std::string full = search.tree.FullText();
    const TextLayout layout = search.LayOut(full);
    if (search.Fits(layout, full))
        return full;

    const int length = static_cast<int>(full.size());
    const int estimate = length - static_cast<int>(layout.visibleCount);
    return search.TextFitsInArea(search.Cut(estimate)) ? search.AddChars(estimate)
                                                       : search.RemoveChars(estimate, length);
}

} // namespace Tumbo::inline Framekeep
