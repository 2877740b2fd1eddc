/*
 * Looks up named files across an ordered list of root folders. `Find` checks the name and picks
 * the root, the reading functions build on it, and `List` applies the same check to a folder.
 * `Read` and `ReadJson` log what they cannot deliver and still return a value.
 */
#include "engine/io/Resources.h"

#include <algorithm>
#include <set>

#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace Tumbo::Resources {
namespace {

PerRun<std::vector<Files::Path>> roots{BuildInfo::ResourceRoots};

// One piece that is not a plain name refuses the whole path.
bool StaysInside(std::string_view name) {
    return std::ranges::all_of(Split(name, '/'), Files::IsPlainName);
}

} // namespace

void SetRoots(std::vector<Files::Path> newRoots) {
    roots = std::move(newRoots);
}

std::optional<Files::Path> Find(std::string_view name) {
    if (StaysInside(name))
        for (const Files::Path& root : *roots)
            if (Files::Size(root / name))
                return root / name;
    return std::nullopt;
}

std::optional<std::string> TryRead(std::string_view name) {
    const auto file = Find(name);
    return file ? Files::Read(*file) : std::nullopt;
}

std::string Read(std::string_view name) {
    auto content = TryRead(name);
    if (!content)
        Log::Missing("Missing resource: {}", name);
    return std::move(content).value_or("");
}

Json ReadJson(std::string_view name) {
    const auto content = TryRead(name);
    auto json = content ? ParseJson(*content) : std::nullopt;
    if (json)
        return std::move(*json);
    // Having content here means that it was read but did not parse. A document that parses to
    // something other than an object is returned above as it is.
    Log::Missing("{} resource: {}", content ? "Malformed" : "Missing", name);
    return Json::object();
}

std::vector<std::string> List(std::string_view folder) {
    // The set sorts the names and merges duplicates: "a.json" in the folder "data" of two roots
    // gives one "data/a.json", a name that `Find` accepts as it stands.
    std::set<std::string> names;
    if (StaysInside(folder))
        for (const Files::Path& root : *roots)
            for (const Files::Path& file : Files::List(root / folder))
                names.insert(fmt::format("{}/{}", folder, file.filename().string()));
    return {names.begin(), names.end()};
}

} // namespace Tumbo::Resources
