#pragma once

#include <string>
#include <vector>

#include "framekeep/audio/AudioData.h"

namespace Tumbo::inline Framekeep {

struct AudioCategoryData {
    std::string category;
    std::vector<AudioData> data;
};

/// All sounds as an authoring tool holds them, and the folders that it writes names and banks to.
struct AudioEditor {
    std::string audioDataTypePath = "Framekeep/Scripts/Audio";
    std::string audioTemplatePath = "Framekeep/Templates/Audio";
    std::string audioResourcesPath = "Framekeep/Resources/Audio";
    std::vector<AudioDataBasic> music, ambience;
    std::vector<AudioCategoryData> categories;
    std::vector<AudioDataBasic> musicResources, ambienceResources;
    std::vector<AudioCategoryData> categoriesResources;

    /// Moves a category `dir` places. A move from or to a place outside the list does nothing.
    void MoveCategory(int idx, int dir) {
        if (std::min(idx, idx + dir) < 0 || std::max(idx, idx + dir) >= std::ssize(categories))
            return;
        AudioCategoryData moved = std::move(categories[static_cast<std::size_t>(idx)]);
        categories.erase(categories.begin() + idx);
        categories.insert(categories.begin() + idx + dir, std::move(moved));
    }
};

} // namespace Tumbo::inline Framekeep
