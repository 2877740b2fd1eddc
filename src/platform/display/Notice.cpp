#include "platform/display/Notice.h"

#include <SDL.h>

namespace Tumbo::Platform {

bool ShowNotice(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) == 0;
}

} // namespace Tumbo::Platform
