/*
 * Picks the story for the current hub's progress and cuts its lines into pages for a speaker.
 * GetStoryForCurrentHub only reads the marks of told stories. The caller sets them once it has
 * shown the result, or the same story would be returned again.
 */
#include "meta/hub/HubsceneStoryMaker.h"

#include "engine/io/Preferences.h"
#include "framekeep/text/TextLocalizer.h"
#include "state/GameData.h"
#include "state/LevelManager.h"

namespace Tumbo::HubsceneStoryMaker {

bool GetStoryForCurrentHub(UI_CharacterHub::Pages& story, std::string& storyId, bool isTeaTutorial) {
    story.clear();
    storyId.clear();
    const auto completed = std::ssize(LevelManager::CompletedLevelsForCurrentHub());
    // The tea-table story skips this test of progress. For a hub story, three completed levels end
    // here, while four go on.
    if (!isTeaTutorial && std::ranges::count(showStoriesAtCompletedLevels, completed) == 0)
        return false;
    storyId = isTeaTutorial ? TUTORIAL_ID_STRING : MakeHubStoryIdString();
    if (!CanShowStory(storyId) || std::ranges::count(*GameData::ShownStories, storyId) > 0)
        return false;

    const std::vector<std::string> lines = TextLocalizer::GetHubStory(storyId);
    if (lines.empty()) {
        Log::Warning("Was especting to find story texts, but return value was empty. Skipping story for hub: {}",
                     MakeHubStoryIdString());
        return false;
    }
    using enum UI_CharacterHub::SpeakingChar;
    for (const std::string& line : lines)
        if (!line.empty())
            story.push_back(UI_CharacterHub::Story{line.front() == '0' ? Guard : Tumbo, line.substr(1)});
    return true;
}

// The id changes with progress: a hub "X" with four completed levels gives "X_level_4".
std::string MakeHubStoryIdString() {
    return fmt::format("{}_level_{}", LevelManager::CurrentHub()->HubIdentifierString,
                       LevelManager::CompletedLevelsForCurrentHub().size());
}

bool CanShowStory(std::string_view id) {
    return Preferences::GetInt(id) == 0;
}

void SetStoryShownFlag(std::string_view id) {
    Preferences::SetInt(id, 1);
}

} // namespace Tumbo::HubsceneStoryMaker
