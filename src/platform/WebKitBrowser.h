#pragma once

#include <filesystem>
#include <memory>

#include "engine/web/WebView.h"

namespace Tumbo::Platform {

/// Pages in the browser helper, one process each, started with the page and ended with it. A page whose helper cannot
/// start, or dies, reports `Lost`.
std::shared_ptr<WebViewDevice> MakeWebKitBrowser(std::filesystem::path helper);

/// Where the helper lies beside the running program.
std::filesystem::path WebHelperBesideProgram();

} // namespace Tumbo::Platform
