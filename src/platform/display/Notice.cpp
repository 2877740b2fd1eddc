#include "platform/display/Notice.h"

#include <SDL.h>

#include <algorithm>

namespace Tumbo::Platform {
namespace {

/// About as many characters as half of a small screen shows in the desktop's own font.
constexpr std::size_t kNoticeLineCharacters = 60;

/// Characters rather than bytes, so that a line of Danish is as long as one of English.
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (const char byte : text)
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

} // namespace

std::string WrapNoticeText(const std::string& text, std::size_t width) {
    std::string wrapped;
    std::size_t lineLength = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        const std::string word = text.substr(start, end - start);
        const std::size_t wordLength = CharacterCount(word);
        if (lineLength > 0 && lineLength + 1 + wordLength > width) {
            wrapped += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped += word;
        lineLength += wordLength;
        if (end < text.size() && text[end] == '\n') {
            wrapped += '\n';
            lineLength = 0;
        }
        start = end + 1;
    }
    return wrapped;
}

bool ShowNotice(const std::string& title, const std::string& text) {
    const std::string lines = WrapNoticeText(text, kNoticeLineCharacters);
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), lines.c_str(), nullptr) == 0;
}

} // namespace Tumbo::Platform
