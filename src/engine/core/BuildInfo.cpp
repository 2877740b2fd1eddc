#include "engine/core/BuildInfo.h"

namespace Tumbo::BuildInfo {

namespace fs = std::filesystem;

std::string_view Version() {
    return TUMBO_VERSION;
}

fs::path SourceFolder() {
    return TUMBO_SOURCE_DIR;
}

std::vector<fs::path> ResourceRoots() {
    std::error_code error;
    const fs::path installed = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "share/tumbo";
    if (!error && fs::exists(installed / "settings.json", error))
        return {installed};
    return {fs::path(TUMBO_BINARY_DIR) / "assets", SourceFolder() / "assets"};
}

} // namespace Tumbo::BuildInfo
