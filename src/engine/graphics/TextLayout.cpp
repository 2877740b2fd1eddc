/*
 * Turns a source text into placed lines, a box for each source byte, and the data for drawing. The
 * text is parsed, its sprites are given room, and trials at one or more font sizes break it into
 * lines until one is chosen. That trial's lines are then placed in the area. Up to there indexes
 * count bytes of the plain text; the last step maps them back to the source through `plainIndex`,
 * and the caret and link lookups work on those mapped boxes.
 */
#include "engine/graphics/TextLayout.h"

#include "engine/graphics/Graphics.h"
#include "engine/graphics/RichText.h"

#include <glm/common.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace Tumbo {
namespace {

// In font sizes. The baseline puts the middle of a capital at the middle of its line.
constexpr float kLineHeight = 1.2F;
constexpr float kBaselineBelowMiddle = 0.35F;
constexpr float kSpriteHeight = 1.15F;
constexpr float kInkOverhang = 0.16F; // of accents, descenders and slanted letters
// In units: a text must fit the very size that it was measured to need, in spite of rounding.
constexpr float kFitSlack = 0.05F;

// Later bytes of a UTF-8 character have 10 as their top bits: of C3 A9, the first byte starts a
// character and the second does not.
bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

// The stand-in for a text device: characters of one width, wrapped at spaces.
std::unique_ptr<ShapedLines> ShapeEvenly(const RichText& text, float fontSize, float wrapWidth) {
    auto shaped = std::make_unique<ShapedLines>();
    shaped->lineStarts = {0};
    // Bytes that do not start a character keep this zero, so summing over bytes counts each
    // character once.
    shaped->advances.resize(text.plain.size());
    std::size_t wordStart = 0;
    float lineWidth = 0, wordWidth = 0;
    // `width` is what the new line already holds: the part of a word that moves down with it, or
    // nothing.
    const auto startLine = [&](std::size_t index, float width) {
        shaped->lineStarts.push_back(wordStart = index);
        lineWidth = wordWidth = width;
    };
    for (const TextRun& run : text.runs) {
        for (std::size_t i = run.begin; i < run.end; ++i) {
            const char byte = text.plain[i];
            // The line feed stays the last byte of the line it ends, so a text ending in one gets
            // an empty last line.
            if (byte == '\n')
                startLine(i + 1, 0);
            if (byte == '\n' || !StartsCharacter(byte))
                continue;
            const float advance = shaped->advances[i] = fontSize * run.scale * (run.gap > 0 ? run.gap : 0.5F);
            // Spaces may hang over the edge, and a line takes at least one character however
            // narrow the area. A word that began within the line moves down whole; one that fills
            // the line is cut here. With advances of 5 and a width of 22, "ab cd" reaches 25 at
            // "d", so the second line starts at "c" with 5 already used.
            if (wrapWidth > 0 && byte != ' ' && lineWidth > 0 && lineWidth + advance > wrapWidth)
                wordStart > shaped->lineStarts.back() ? startLine(wordStart, wordWidth) : startLine(i, 0);
            lineWidth += advance;
            wordWidth = byte == ' ' ? 0 : wordWidth + advance;
            wordStart = byte == ' ' ? i + 1 : wordStart;
        }
    }
    return shaped;
}

// The text broken into lines at one font size, not yet placed in its area.
struct Trial {
    struct Line {
        std::size_t begin, end;
        float width, fontSize;
        float top; // downwards from the first line's
        float Height() const { return fontSize * kLineHeight; }
    };

    // Shapes the whole text at one font size and stacks its lines, noting the widest and the total
    // height.
    Trial(const RichText& text, const TextStyle& style, float fontSize, float areaWidth) : fontSize(fontSize) {
        const float wrapWidth = style.wrap && areaWidth > 0 ? areaWidth + kFitSlack : 0;
        Graphics* graphics = Graphics::Current();
        shaped = graphics ? graphics->Text().Shape(text.plain, text.runs, fontSize, wrapWidth)
                          : ShapeEvenly(text, fontSize, wrapWidth);
        float top = 0;
        const std::vector<std::size_t>& starts = shaped->lineStarts;
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const bool isLast = i + 1 == starts.size();
            const Line& line =
                lines.emplace_back(Measure(text, starts[i], isLast ? text.plain.size() : starts[i + 1], top, isLast));
            // Spacing counts between lines but not after the last: at font size 10 and spacing
            // 1.5, two lines have tops 0 and 18 and a height of 30.
            size = {std::max(size.x, line.width), top + line.Height()};
            top += line.Height() * style.lineSpacing;
        }
    }

    Line Measure(const RichText& text, std::size_t begin, std::size_t end, float top, bool isLast) {
        // White space at a wrapped line's end takes no width, or it would shift centred and
        // right-aligned lines. The last line keeps its own.
        std::size_t inkEnd = end;
        while (!isLast && inkEnd > begin &&
               std::string_view(" \t\r\n").find(text.plain[inkEnd - 1]) != std::string::npos)
            --inkEnd;
        // With no white space trimmed and no hyphen at the end, the break fell inside a word,
        // which makes this size unfit.
        if (!isLast && inkEnd == end && end > begin && text.plain[end - 1] != '-')
            breaksWord = true;
        // The largest run on a line sets its height. A line that no run touches, such as the empty
        // one after a final line feed, takes scale 1.
        float scale = 0;
        for (const TextRun& run : text.runs)
            if (run.begin < end && run.end > begin)
                scale = std::max(scale, run.scale);
        const float* advances = shaped->advances.data();
        return {begin, end, std::accumulate(advances + begin, advances + inkEnd, 0.0F),
                fontSize * (scale > 0 ? scale : 1), top};
    }

    // A side of zero or less sets no limit, but a broken word fails in any area.
    bool Fits(Vec2 area) const {
        return !breaksWord && (area.x <= 0 || size.x <= area.x + kFitSlack) &&
               (area.y <= 0 || size.y <= area.y + kFitSlack);
    }

    float fontSize;
    std::unique_ptr<ShapedLines> shaped;
    std::vector<Line> lines;
    Vec2 size{0, 0};
    bool breaksWord = false;
};

// Tries the full size first, then halves the range between a size taken to fit and one known not
// to, until they are at most 1 apart. The smallest size is returned even if the text overflows at
// it.
Trial BestFit(const RichText& text, const TextStyle& style, Vec2 area) {
    const float fullSize = std::max(style.size, 1.0F);
    Trial full(text, style, fullSize, area.x);
    if (!style.bestFit || full.Fits(area))
        return full;

    float fitting = std::clamp(style.minSize, 1.0F, fullSize), tooLarge = fullSize;
    std::optional<Trial> best;
    while (tooLarge - fitting > 1) {
        // This lies strictly between the bounds, so the range shrinks each time: 12 and 32 give
        // 22, and if that fits, 22 and 32 give 27.
        Trial trial(text, style, std::ceil((fitting + tooLarge - 1) / 2), area.x);
        if (trial.Fits(area)) {
            fitting = trial.fontSize;
            best = std::move(trial);
        } else {
            tooLarge = trial.fontSize;
        }
    }
    return best ? std::move(*best) : Trial(text, style, fitting, area.x);
}

// Loads each inline sprite and widens its run to the sprite's shape.
std::vector<Texture> MakeRoomForSprites(RichText& text, const TextStyle& style) {
    std::vector<Texture> textures;
    for (const auto& [index, name] : text.sprites) {
        std::size_t number = 0;
        const char* end = name.data() + name.size();
        // A name that is wholly a number within the style's list picks from that list; any other
        // is loaded as a path.
        const bool listed = std::from_chars(name.data(), end, number).ptr == end && number < style.sprites.size();
        const Texture& texture = textures.emplace_back(Texture::Load(listed ? style.sprites[number] : name));
        // A picture of 100 by 50 gets a gap of 2.3 font sizes. The run is looked up by its start,
        // so each sprite's index must be where a run begins.
        if (texture)
            std::ranges::find(text.runs, index, &TextRun::begin)->gap =
                kSpriteHeight * texture.Size().x / texture.Size().y;
    }
    return textures;
}

// Places the lines of a trial in the area, and gives the box of each byte of the plain text and of its end.
std::vector<CharacterBox> PlaceLines(const Trial& trial, std::size_t shownLines, const TextStyle& style, Vec2 area,
                                     ShapedText& shaped) {
    const int align = static_cast<int>(style.align);
    // Gives 0, 0.5 or 1 on each axis, the part of the free space that goes before the text: Center
    // is 4, so 0.5 and 0.5.
    const Vec2 share = Vec2(align % 3, align / 3) / 2.0F;
    const Trial::Line& lastShown = trial.lines[shownLines - 1];
    // Counts the shown lines alone. A block 40 high, centred in an area of 100, starts at -30;
    // with no height given it starts at 20, centred about the edge.
    const float blockTop = -(std::max(area.y, 0.0F) - lastShown.top - lastShown.Height()) * share.y;

    std::vector<CharacterBox> boxes;
    shaped.inkMin = Vec2(INFINITY);
    shaped.inkMax = Vec2(-INFINITY);
    Vec2 cursor{0, 0};
    for (const Trial::Line& line : trial.lines) {
        cursor = {(std::max(area.x, 0.0F) - line.width) * share.x, blockTop - line.top};
        // Hidden lines still get boxes, which the caret and links use, but no origin and no share
        // in the ink.
        if (shaped.origins.size() < shownLines) {
            // At font size 10 a line whose top is 0 has its middle at -6 and its baseline at -9.5.
            shaped.origins.emplace_back(cursor.x, cursor.y - line.Height() / 2 - kBaselineBelowMiddle * line.fontSize);
            const float margin = style.outline + kInkOverhang * line.fontSize;
            shaped.inkMin = glm::min(shaped.inkMin, cursor - Vec2(0, line.Height()) - margin);
            shaped.inkMax = glm::max(shaped.inkMax, cursor + Vec2(line.width, 0) + margin);
        }
        // Lines follow on from each other, so a byte's index in the plain text is also its index
        // in `boxes`.
        for (std::size_t i = line.begin; i < line.end; ++i) {
            boxes.push_back({cursor, trial.shaped->advances[i], line.Height()});
            cursor.x += trial.shaped->advances[i];
        }
    }
    boxes.push_back({cursor, 0, trial.lines.back().Height()});
    // A shadow widens the ink on the side it falls to: {0, -3} lowers the bottom by 3 and leaves
    // the top.
    shaped.inkMin += glm::min(style.shadowOffset, Vec2(0));
    shaped.inkMax += glm::max(style.shadowOffset, Vec2(0));
    return boxes;
}

} // namespace

TextLayout TextLayout::Make(std::string_view source, const TextStyle& style, Vec2 area) {
    RichText text = RichText::Parse(source, style.size, style.rich);
    const std::vector<Texture> textures = MakeRoomForSprites(text, style);
    Trial trial = BestFit(text, style, area);

    // Lines run downwards, so this count also serves below as the index of the first line that
    // does not fit.
    const std::size_t fittingLines = std::ranges::count_if(trial.lines, [&](const Trial::Line& line) {
        return area.y <= 0 || line.top + line.Height() <= area.y + kFitSlack;
    });
    // A truncated label still shows its first line: a blank one would hide the mistake.
    const std::size_t shownLines = style.truncate ? std::max<std::size_t>(fittingLines, 1) : trial.lines.size();
    auto shaped = std::make_shared<ShapedText>();
    const std::vector<CharacterBox> boxes = PlaceLines(trial, shownLines, style, area, *shaped);

    for (std::size_t i = 0; i < textures.size(); ++i) {
        // Skips sprites without a picture and those on lines that are left out.
        if (!textures[i] || text.sprites[i].index >= trial.lines[shownLines - 1].end)
            continue;
        const CharacterBox& box = boxes[text.sprites[i].index];
        const Vec2 size = textures[i].Size() * (box.width / textures[i].Size().x);
        // The corner is the bottom left, with the sprite centred in its line: 10 high in a line of
        // 12, it spans -11 to -1.
        shaped->sprites.push_back({textures[i], box.cursor - Vec2(0, (box.height + size.y) / 2), size});
    }
    shaped->hasOwnColors = style.outline > 0 || style.shadowOffset != Vec2(0, 0) ||
                           std::ranges::any_of(text.runs, [](const TextRun& run) { return run.color.has_value(); });
    // Moved only now, because placing the lines read the advances from it.
    shaped->lines = std::move(trial.shaped);

    TextLayout layout;
    layout.size = trial.size;
    layout.fontSize = trial.fontSize;
    layout.lineCount = static_cast<int>(trial.lines.size());
    layout.links = std::move(text.links);
    layout.shaped = std::move(shaped);
    layout.visibleCount = source.size();
    // Goes by the lines that fit, so it is 0 when not even the first does, though a truncated text
    // still shows that one.
    if (fittingLines < trial.lines.size() && !source.empty())
        layout.visibleCount =
            std::ranges::lower_bound(text.plainIndex, trial.lines[fittingLines].begin) - text.plainIndex.begin();
    for (std::size_t i = 0; i <= source.size(); ++i) {
        CharacterBox& box = layout.characters.emplace_back(boxes[text.plainIndex[i]]);
        // A byte that shares its plain index with the next belongs to a tag. In "<b>A" the first
        // three bytes stand where the A does, without width, and the fourth keeps the A's width.
        if (i < source.size() && text.plainIndex[i + 1] == text.plainIndex[i])
            box.width = 0;
        box.startsCharacter = i == source.size() || StartsCharacter(source[i]);
    }
    return layout;
}

std::size_t TextLayout::CaretAt(Vec2 point) const {
    // The nearest line counts first, then the nearest boundary in it.
    const auto distance = [&](const CharacterBox& box) {
        // Tuples compare from the left and false sorts before true, so a byte inside a character
        // loses to any boundary. Of equal distances the first wins, which is the place before a
        // tag.
        return std::tuple(!box.startsCharacter, std::abs(box.cursor.y - box.height / 2 - point.y),
                          std::abs(box.cursor.x - point.x));
    };
    return std::ranges::min_element(characters, {}, distance) - characters.begin();
}

int TextLayout::LinkAt(Vec2 point) const {
    for (std::size_t link = 0; link < links.size(); ++link) {
        for (std::size_t i = links[link].begin; i < links[link].end; ++i) {
            const Vec2 within = point - characters[i].cursor;
            // The right edge is left out, so bytes without width are not hit and neighbours do not
            // both claim a point.
            if (within.x >= 0 && within.x < characters[i].width && within.y <= 0 && within.y > -characters[i].height)
                return static_cast<int>(link);
        }
    }
    return -1;
}

} // namespace Tumbo
