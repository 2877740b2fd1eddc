#pragma once

#include "engine/core/Math.h"
#include "engine/graphics/TextStyle.h"
#include <string>
#include <string_view>

namespace Tumbo::Theme {

inline constexpr Color kInk = Color::Hex(0x2B2350), kNight = Color::Hex(0x3B3A8C), kSky = Color::Hex(0x7CC8F5),
                       kMist = Color::Hex(0xDFF3FF), kCream = Color::Hex(0xFFF6E3), kBiscuit = Color::Hex(0xF2D7A6),
                       kGold = Color::Hex(0xFFC53D), kAmber = Color::Hex(0xF59323), kPostbox = Color::Hex(0xE5383B),
                       kRose = Color::Hex(0xFF7EB0), kPlum = Color::Hex(0x9B5DE5), kRoyal = Color::Hex(0x2F7BEA),
                       kTeal = Color::Hex(0x17BEBB), kLeaf = Color::Hex(0x4CBB4A), kCocoa = Color::Hex(0x8A5A3C);

/// How wide things may be inside a window.
inline constexpr float kContentWidth = 520;

/// The colours that buttons, bars and pins come in. Green goes on or buys, blue is neutral, red gives up.
enum class Hue { Green, Blue, Red, Gold, Orange, Purple, Pink, Teal, Grey };

/// The picture of a family in one hue: "ui/button" in green is "ui/button_green".
std::string InHue(std::string_view family, Hue hue);

/// The look of a text. Vary a standard one rather than invent another: `kBody.Aligned(TextAlign::Left)`.
struct Font {
    constexpr Font Sized(float newSize) const { return {newSize, color, outlined, align}; }
    constexpr Font Colored(Color newColor) const { return {size, newColor, outlined, align}; }
    constexpr Font Aligned(TextAlign newAlign) const { return {size, color, outlined, newAlign}; }

    /// Shrinks to fit its rectangle.
    TextStyle Style() const;
    /// The height of a rectangle that holds one line.
    float LineHeight() const { return std::ceil(size * 1.4F); }

    float size;
    Color color;
    bool outlined = false;
    TextAlign align = TextAlign::Center;
};

/// Cream with an ink outline, for pictures and coloured grounds.
inline constexpr Font kTitle{60, kCream, true}, kDisplay{42, kCream, true}, kCaption{26, kCream, true};
/// Dark, for the paper of windows and cards.
inline constexpr Font kNumber{38, kInk}, kHeading{33, kInk}, kBody{29, kInk}, kSmall{24, kCocoa};

} // namespace Tumbo::Theme
