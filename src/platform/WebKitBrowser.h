#pragma once

#include <filesystem>
#include <memory>

#include "engine/web/WebView.h"

namespace Tumbo::Platform {

/// Pages in the browser helper, one process each, started with the page and ended with it. A page whose helper cannot
/// start, or dies, reports `Lost`.
std::shared_ptr<WebViewDevice> MakeWebKitBrowser(std::filesystem::path helper);

/// The helper program: beside the running one in the build tree, among the installed helpers otherwise.
std::filesystem::path WebHelperProgram();

} // namespace Tumbo::Platform
