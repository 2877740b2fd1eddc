#pragma once

#include <string>

namespace Tumbo::Platform {

/// A message in a small window of the desktop's own, for when the game has no window to say it in. Returns when the
/// player closes it, or at once, false, where there is no desktop to show it on.
bool ShowNotice(const std::string& title, const std::string& text);

} // namespace Tumbo::Platform
