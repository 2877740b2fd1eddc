#pragma once

#include "meta/dialogue/CharacterManager.h"
#include "state/BackendAdapter.h"
#include "state/GameData.h"

namespace Tumbo {

/// Has the guard tell the lines that `readLines` finds for the identifier, unless he has done so in this run.
inline void TellGuardStoryOnce(const std::string& id, std::vector<std::string> (*readLines)(std::string_view)) {
    if (std::ranges::count(*GameData::ShownStories, id) > 0)
        return;
    UI_CharacterHub::Pages pages;
    for (std::string& line : readLines(id)) {
        auto& page = pages.emplace_back();
        if (!line.empty())
            page = {UI_CharacterHub::SpeakingChar::Guard, std::move(line)};
    }
    CharacterManager::Instance()->SetStory(pages);
    BackendAdapter::Instance()->ShownStory(id);
    GameData::ShownStories->push_back(id);
}

} // namespace Tumbo
