#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/JsonFwd.h"

/// The files that ship with the game, named by their path under the resource roots, such as "data/places.json".
/// A name cannot reach outside the roots. Optional look-ups give nothing, silently; required ones report what is
/// missing or malformed and give an empty value.
namespace Tumbo::Resources {

void SetRoots(std::vector<std::filesystem::path> roots);

std::optional<std::filesystem::path> Find(std::string_view name);
std::optional<std::string> TryRead(std::string_view name);

std::string Read(std::string_view name);
Json ReadJson(std::string_view name);

/// The names of the files directly in the folder, over all roots, sorted.
std::vector<std::string> List(std::string_view folder);

} // namespace Tumbo::Resources
