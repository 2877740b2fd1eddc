/*
 * Turns text with inline tags into plain UTF-8 text, runs of uniform style, links, sprite places
 * and a map from each source byte to its place in the plain text. One parser walks the source
 * once: at each position it either takes in a whole tag, which changes the style that later
 * characters get, or copies one character. A tag that it does not accept is shown as ordinary
 * text. Stripping the tags is the same parse with the sprites' placeholders cut out again.
 */
#include "engine/graphics/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace Tumbo {
namespace {

constexpr std::string_view kObjectReplacement = "\xEF\xBF\xBC";
// Multiples of the font size, between which any size tag is held.
constexpr float kLeastScale = 0.05F, kGreatestScale = 20;

constexpr auto kColorNames = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"black", "#000000"},
    {"blue", "#0000ff"},
    {"brown", "#a52a2a"},
    {"cyan", "#00ffff"},
    {"green", "#008000"},
    {"grey", "#808080"},
    {"magenta", "#ff00ff"},
    {"orange", "#ffa500"},
    {"purple", "#800080"},
    {"red", "#ff0000"},
    {"white", "#ffffff"},
    {"yellow", "#ffff00"},
    {"lightblue", "#add8e6"},
});

// Takes a listed name, or # with six or eight hexadecimal digits, the last two of eight being
// alpha.
std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, hex] : kColorNames)
        if (text == name)
            text = hex;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t rgba = 0;
    // Parsing stops at the first character that is no digit, so anything short of the end means a
    // malformed number.
    if (std::from_chars(text.begin() + 1, text.end(), rgba, 16).ptr != text.end())
        return std::nullopt;
    // Six digits are moved up to make room for full alpha: #ffa500 becomes ffa500ff.
    if (text.size() == 7)
        rgba = rgba << 8 | 0xFF;
    const auto channel = [&](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

// A bare number is a size in the units of fontSize, one with % a share of it: at a font size of
// 20, both "30" and "150%" give 1.5.
std::optional<float> ParseScale(std::string_view text, float fontSize) {
    float number = 0;
    const auto [rest, error] = std::from_chars(text.begin(), text.end(), number);
    const std::string_view unit(rest, text.end());
    // Written as a negation so that a NaN is refused along with zero and negative numbers.
    if (error != std::errc() || !(number > 0) || (!unit.empty() && unit != "%"))
        return std::nullopt;
    return std::clamp(number / (unit.empty() ? fontSize : 100), kLeastScale, kGreatestScale);
}

// The length of the well-formed UTF-8 character that `text` starts with, or 0.
std::size_t CharacterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return lead == 0 ? 0 : 1;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // 80 to BF only continue a character, C0 and C1 could only begin overlong forms, and above F4
    // lies nothing in Unicode.
    if (lead < 0xC2 || lead > 0xF4 || text.size() < length)
        return 0;
    // Keeps the lead byte's payload: five bits for a length of 2, four for 3, three for 4.
    char32_t code = lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        if ((text[i] & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (text[i] & 0x3F);
    }
    // A character must use its shortest form: E0 80 AF has three bytes but yields 2F, below 800,
    // and is refused. Surrogates are refused below.
    const bool overlong = code < (length == 4 ? 0x10000U : length == 3 ? 0x800U : 0x80U);
    return overlong || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000) ? 0 : length;
}

class Parser {
public:
    explicit Parser(float fontSize) : fontSize(fontSize) {}

    // Good for one call, as the result is moved out. plainIndex ends with one entry more than the
    // source has bytes: "<b>é" gives 0, 0, 0 for the tag, 0, 1 for the letter and 2 for the end.
    RichText Read(std::string_view source, bool readTags) {
        while (position < source.size()) {
            const std::string_view rest = source.substr(position);
            // Stops at whichever bracket comes first, so in "a < b <i>" the first < is text and
            // the tag is still found.
            const std::size_t close = readTags && rest[0] == '<' ? rest.find_first_of("<>", 1) : rest.npos;
            const std::size_t before = result.plain.size();
            if (close != rest.npos && rest[close] == '>' && ReadTag(rest.substr(1, close - 1))) {
                // The last byte stands for whatever the tag added; the others have no width.
                result.plainIndex.insert(result.plainIndex.end(), close + 1, before);
                position += close + 1;
                continue;
            }
            const std::size_t length = CharacterLength(rest);
            // A malformed byte becomes one question mark, so the plain text always grows by as
            // many bytes as are read, which the loop below relies on to advance the position.
            Append(length == 0 ? "?" : rest.substr(0, length));
            for (std::size_t i = before; i < result.plain.size(); ++i, ++position)
                result.plainIndex.push_back(i);
        }
        result.plainIndex.push_back(result.plain.size());
        CloseLink();
        return std::move(result);
    }

private:
    // False means that nothing was changed, and the caller then shows the bracket as text. The
    // position still points at the tag's opening bracket throughout.
    bool ReadTag(std::string_view tag) {
        const bool closing = tag.starts_with('/');
        tag.remove_prefix(closing ? 1 : 0);
        const std::size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);

        // Depths are counted so that nested tags of a kind close one by one; a stray closing tag
        // stops at zero and cannot cancel a later opening one.
        if (int* depth = name == "b" ? &bold : name == "i" ? &italic : name == "u" ? &underline : nullptr)
            *depth = std::max(0, *depth + (closing ? -1 : 1));
        else if (name == "color")
            return Nest(colors, closing, ParseColor(value));
        else if (name == "size")
            return Nest(scales, closing, ParseScale(value, fontSize));
        else if (name == "link")
            closing ? CloseLink() : OpenLink(value);
        else if (name == "br")
            Append("\n");
        else if ((name == "sprite" || name == "sprite name") && !value.empty())
            AppendSprite(value);
        else
            return false;
        return true;
    }

    // An opening tag with an unreadable value is refused, while a closing one is accepted even
    // when nothing is open.
    template <class T>
    bool Nest(std::vector<T>& stack, bool closing, std::optional<T> value) {
        if (closing && !stack.empty())
            stack.pop_back();
        else if (!closing && value)
            stack.push_back(*value);
        return closing || value;
    }

    // Links do not nest: a new one ends the one before. Their bounds are source bytes, opening tag
    // included and closing tag not: "<link=a>hi</link>" spans 0 to 10.
    void OpenLink(std::string_view id) {
        CloseLink();
        link = TextLink{std::string(id), position, position};
    }

    void CloseLink() {
        if (link)
            result.links.push_back({link->id, link->begin, position});
        link.reset();
    }

    // The index must be taken before the placeholder is appended, so that it points at its first
    // byte.
    void AppendSprite(std::string_view name) {
        result.sprites.push_back({result.plain.size(), std::string(name)});
        Append(kObjectReplacement, 1);
    }

    void Append(std::string_view characters, float gap = 0) {
        const std::size_t end = result.plain.size();
        const TextRun run{end,
                          end,
                          scales.empty() ? 1 : scales.back(),
                          bold > 0,
                          italic > 0,
                          underline > 0,
                          colors.empty() ? std::nullopt : std::optional(colors.back()),
                          gap};
        // Neighbouring text of the same style extends the last run. One with a gap never merges,
        // so each sprite keeps a run to itself.
        if (result.runs.empty() || !Continues(result.runs.back(), run))
            result.runs.push_back(run);
        result.plain += characters;
        result.runs.back().end = result.plain.size();
    }

    static bool Continues(const TextRun& a, const TextRun& b) {
        return a.gap == 0 && b.gap == 0 && a.scale == b.scale && a.bold == b.bold && a.italic == b.italic &&
               a.underline == b.underline && a.color == b.color;
    }

    RichText result;
    float fontSize;
    // The next byte of the source to read, not a place in the plain text.
    std::size_t position = 0;
    int bold = 0, italic = 0, underline = 0;
    std::vector<Color> colors;
    std::vector<float> scales;
    std::optional<TextLink> link;
};

} // namespace

RichText RichText::Parse(std::string_view source, float fontSize, bool readTags) {
    return Parser(fontSize).Read(source, readTags);
}

std::string StripRichTags(std::string_view text) {
    RichText parsed = RichText::Parse(text, 1, true);
    // From the last to the first, as each removal shifts what follows it and would spoil later
    // indices. A placeholder character written in the source itself is no sprite and stays.
    for (auto sprite = parsed.sprites.rbegin(); sprite != parsed.sprites.rend(); ++sprite)
        parsed.plain.erase(sprite->index, kObjectReplacement.size());
    return parsed.plain;
}

} // namespace Tumbo
