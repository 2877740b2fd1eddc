#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Object.h"

// Tools for the game's authors. `tumbo-author` runs them; the game never does.

namespace Tumbo {

class Label;

struct BuildNumberIncrementer {
    /// Raises the third number of the version in the project's "ProjectSettings/ProjectSettings.asset", and writes it
    /// to the platforms' build numbers. A failure is logged and leaves the file as it was.
    static bool IncrementBuild(const std::filesystem::path& projectFolder);
};

/// Gives labels that have no localizer an identifier made of their place, and lists them for the text table.
class EditorCreateTextLocalizerOpen : public Component {
public:
    void FindObjects();
    void Localize();

    std::vector<Ref<Object>> ObjectsToSearch;
    std::vector<Ref<Label>> UnlocalizedObjects;
    /// For each label: its identifier, "@", and the text that it had.
    std::vector<std::string> LocalizerIds;
};

} // namespace Tumbo
