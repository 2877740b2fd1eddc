#pragma once

#include <memory>

#include "engine/io/Http.h"

namespace Tumbo::Platform {

/// Runs `xdg-open` with the address as its one argument, and no shell. Opens web, mail and store addresses only.
std::shared_ptr<UrlOpener> MakeDesktopUrlOpener();

} // namespace Tumbo::Platform
