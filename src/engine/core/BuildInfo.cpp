/*
 * Finds the program's resources and helper programs by joining paths fixed at compile time to the
 * folder of the running executable, testing the disk anew on each call.
 */
#include "engine/core/BuildInfo.h"

namespace Tumbo::BuildInfo {

namespace fs = std::filesystem;

namespace {

// The folder of the running program. An installed game is found through it, wherever the prefix lies.
fs::path ProgramFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path(".") : program.parent_path();
}

} // namespace

std::string_view Version() {
    return TUMBO_VERSION;
}

fs::path SourceFolder() {
    return TUMBO_SOURCE_DIR;
}

std::vector<fs::path> ResourceRoots() {
    std::error_code error;
    const fs::path installed = (ProgramFolder() / TUMBO_INSTALLED_RESOURCES).lexically_normal();
    // An installed tree is returned alone, without the build and source trees beside it in the
    // list.
    if (fs::exists(installed / "settings.json", error))
        return {installed};
    return {fs::path(TUMBO_BINARY_DIR) / "assets", SourceFolder() / "assets"};
}

fs::path HelperProgram(std::string_view name) {
    std::error_code error;
    const fs::path beside = ProgramFolder() / name;
    const fs::path installed = (ProgramFolder() / TUMBO_INSTALLED_HELPERS / name).lexically_normal();
    // With neither file present the result is still the path beside the program, so it is no proof
    // that the helper exists.
    return !fs::exists(beside, error) && fs::exists(installed, error) ? installed : beside;
}

} // namespace Tumbo::BuildInfo
