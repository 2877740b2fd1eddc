#pragma once

#include <cstddef>
#include <string>

namespace Tumbo::Platform {

/// A message in a small window of the desktop's own, for when the game has no window to say it in. Returns when the
/// player closes it, or at once, false, where there is no desktop to show it on.
bool ShowNotice(const std::string& title, const std::string& text);

/// The text broken at spaces into lines of at most `width` characters, a longer word standing alone on its line. The
/// desktop's small window on X11 never wraps, so a sentence of any length would stretch it past the screen's edge.
std::string WrapNoticeText(const std::string& text, std::size_t width);

} // namespace Tumbo::Platform
