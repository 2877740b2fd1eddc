#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tumbo::inline Framekeep {

// What becomes of a "<" or ">" that belongs to no tag.
enum class StrayBrackets { JoinNextText, StandAlone };

// Cuts a text into tags and runs of text, none of them empty. A tag is "<", any one character, and everything up to
// the next ">". The pieces view `text`.
std::vector<std::string_view> SplitMarkup(std::string_view text, StrayBrackets strays);

// A node of a rich text's tree, which can give its text with characters taken off the end and its tags still balanced.
// A list owns its nodes. Counts are in bytes, as in the text layout; a cut never splits a character.
class TT {
public:
    virtual ~TT() = default;

    std::string FullText() const { return GetTextMinusChars(0); }
    std::string GetTextMinusChars(int amountToRemove) const;
    // `amountToRemoveRemaining` receives what is left for the nodes before this one to give up.
    virtual std::string GetTextMinusChars(int amountToRemove, int& amountToRemoveRemaining) const = 0;

    bool IsString() const { return AsString() != nullptr; }
    bool IsTag() const { return AsTag() != nullptr; }
    const struct TTString* AsString() const;
    const struct TTTag* AsTag() const;
};

struct TTString final : TT {
    explicit TTString(std::string_view content) : content(content) {}

    using TT::GetTextMinusChars;
    std::string GetTextMinusChars(int amountToRemove, int& amountToRemoveRemaining) const override;

    std::string content;
};

struct TTList final : TT {
    // Link and underline tags are left out, and so is a closing tag that closes nothing.
    static TTList FromString(std::string_view text);

    using TT::GetTextMinusChars;
    std::string GetTextMinusChars(int amountToRemove, int& amountToRemoveRemaining) const override;

    std::vector<std::unique_ptr<TT>> content;
};

struct TTTag final : TT {
    explicit TTTag(std::string_view startTag) : startTag(startTag) {}

    using TT::GetTextMinusChars;
    std::string GetTextMinusChars(int amountToRemove, int& amountToRemoveRemaining) const override;

    std::string startTag;
    TTList content;
    std::string endTag; // empty while the tag is open
};

} // namespace Tumbo::inline Framekeep
