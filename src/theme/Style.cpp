/*
 * Turns a hue into a picture's name, and a font into the engine's text style.
 */
#include "theme/Style.h"

#include <array>

namespace Tumbo::Theme {

std::string InHue(std::string_view family, Hue hue) {
    // In the order of `Hue`, whose number is the index; `at` throws for a number beyond the list.
    constexpr std::array kNames{"green", "blue", "red", "gold", "orange", "purple", "pink", "teal", "grey"};
    return std::string(family) + '_' + kNames.at(static_cast<std::size_t>(hue));
}

TextStyle Font::Style() const {
    TextStyle style;
    style.size = size;
    style.align = align;
    style.bestFit = true;
    // A font below 14 has its own size as the least.
    style.minSize = std::min(size, 14.F);
    if (outlined) {
        style.outline = 1 + size * 0.07F;
        style.shadowOffset = {0, -size * 0.06F};
    }
    return style;
}

} // namespace Tumbo::Theme
