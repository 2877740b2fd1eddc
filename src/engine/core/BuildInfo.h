#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace Tumbo {

/// True in the `dev` and `sanitize` builds, which have debug controls, verbose logs and invariant checks.
inline constexpr bool kDevelopmentBuild = TUMBO_DEVELOPMENT;

namespace BuildInfo {

std::string_view Version();

/// The checkout that this program was built from. For tests and authoring tools.
std::filesystem::path SourceFolder();

/// Where the shipped resources lie: beside an installed program, or else in the build and source trees.
std::vector<std::filesystem::path> ResourceRoots();

/// A program that the game starts: beside it in the build tree, or in the installed helpers' folder.
std::filesystem::path HelperProgram(std::string_view name);

} // namespace BuildInfo
} // namespace Tumbo
