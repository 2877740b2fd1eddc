/*
 * Cuts rich text into tags and runs, builds a tree from them and renders that tree with bytes
 * taken off the end. FromString nests each piece under the innermost open tag. Rendering walks a
 * list from back to front, each node passing on what it could not give up to the one before it,
 * and a tag whose content comes out empty disappears with both its ends.
 */
#include "framekeep/text/Markup.h"

#include <algorithm>
#include <ranges>

namespace Tumbo::inline Framekeep {
namespace {

constexpr std::string_view kBrackets = "<>";
constexpr std::size_t kNone = std::string_view::npos;

// Zero when the text does not begin with a tag.
std::size_t TagLength(std::string_view text) {
    // The search starts at 2 because the character after "<" may be anything, even ">": "<>" alone
    // is no tag, while "<>a>" is one of four bytes.
    const std::size_t close = text.starts_with('<') ? text.find('>', 2) : kNone;
    return close == kNone ? 0 : close + 1;
}

std::size_t PieceLength(std::string_view text, StrayBrackets strays) {
    if (const std::size_t tag = TagLength(text))
        return tag;
    const std::size_t run = text.find_first_not_of(kBrackets);
    if (run == 0 || (run != kNone && strays == StrayBrackets::JoinNextText))
        return std::min(text.find_first_of(kBrackets, run), text.size());

    // Gathers brackets up to the point where a tag begins. With StandAlone, "><b>x" gives ">" and
    // leaves "<b>" for the next call.
    std::size_t length = 1;
    while (length < std::min(run, text.size()) && TagLength(text.substr(length)) == 0)
        ++length;
    return length;
}

bool IsLinkOrUnderlineTag(std::string_view piece) {
    return piece.starts_with("<a") || piece.starts_with("<u") || piece.starts_with("</a") || piece.starts_with("</u");
}

bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

} // namespace

std::vector<std::string_view> SplitMarkup(std::string_view text, StrayBrackets strays) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        pieces.push_back(text.substr(0, PieceLength(text, strays)));
        text.remove_prefix(pieces.back().size());
    }
    return pieces;
}

std::string TT::GetTextMinusChars(int amountToRemove) const {
    int remaining = 0;
    return GetTextMinusChars(amountToRemove, remaining);
}

const TTString* TT::AsString() const {
    return dynamic_cast<const TTString*>(this);
}

const TTTag* TT::AsTag() const {
    return dynamic_cast<const TTTag*>(this);
}

std::string TTString::GetTextMinusChars(int amountToRemove, int& amountToRemoveRemaining) const {
    const int length = static_cast<int>(content.size());
    amountToRemoveRemaining = std::max(amountToRemove - length, 0);
    auto kept = static_cast<std::size_t>(length - std::clamp(amountToRemove, 0, length));
    // A cut inside a character drops all of it: taking one byte from a lone two-byte character
    // puts kept at 1, then at 0. With nothing removed, the byte read is the string's terminating
    // zero and the loop does not run.
    while (kept > 0 && ContinuesCharacter(content[kept]))
        --kept;
    return content.substr(0, kept);
}

std::string TTList::GetTextMinusChars(int amountToRemove, int& amountToRemoveRemaining) const {
    std::string text;
    amountToRemoveRemaining = amountToRemove;
    // With "abc" and "de" as nodes and 3 to remove, "de" gives up 2 and "abc" the last one,
    // leaving "ab".
    for (const auto& node : std::views::reverse(content))
        text.insert(0, node->GetTextMinusChars(amountToRemoveRemaining, amountToRemoveRemaining));
    return text;
}

std::string TTTag::GetTextMinusChars(int amountToRemove, int& amountToRemoveRemaining) const {
    const std::string inner = content.GetTextMinusChars(amountToRemove, amountToRemoveRemaining);
    if (!inner.empty())
        return startTag + inner + endTag;
    // The dropped tags count as removed bytes. Removing 2 from "ab<b>cd</b>" empties the tag and
    // leaves 0 - 7 = -7, which the string before it treats as nothing to remove, so "ab" stays
    // whole.
    amountToRemoveRemaining -= static_cast<int>(startTag.size() + endTag.size());
    return {};
}

TTList TTList::FromString(std::string_view text) {
    TTList root;
    std::vector<TTTag*> openTags;
    for (const std::string_view piece : SplitMarkup(text, StrayBrackets::StandAlone)) {
        if (IsLinkOrUnderlineTag(piece))
            continue;
        TTList& current = openTags.empty() ? root : openTags.back()->content;
        if (!piece.starts_with('<')) {
            current.content.push_back(std::make_unique<TTString>(piece));
        } else if (!piece.starts_with("</")) {
            // The list owns the tag on the heap, so the pointer in openTags stays valid while the
            // vectors grow.
            auto tag = std::make_unique<TTTag>(piece);
            openTags.push_back(tag.get());
            current.content.push_back(std::move(tag));
        } else if (!openTags.empty()) {
            // A closing tag that gets here ends the innermost open one; their names are not
            // compared.
            openTags.back()->endTag = piece;
            openTags.pop_back();
        }
    }
    return root;
}

} // namespace Tumbo::inline Framekeep
