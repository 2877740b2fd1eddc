#pragma once

#include "meta/dialogue/UI_CharacterHub.h"

#include <array>

/// Decides which story belongs to the state of the current hub, and turns its lines into pages.
namespace Tumbo::HubsceneStoryMaker {

inline constexpr const char* TUTORIAL_ID_STRING = "TeaTableTutorial";
inline constexpr std::array showStoriesAtCompletedLevels{0, 2, 4, 7, 10};

/// True when a story is due, untold and has text. `storyId` is set whenever one is due.
bool GetStoryForCurrentHub(UI_CharacterHub::Pages& story, std::string& storyId, bool isTeaTutorial);
std::string MakeHubStoryIdString();

/// The mark that outlasts the run.
bool CanShowStory(std::string_view id);
void SetStoryShownFlag(std::string_view id);

} // namespace Tumbo::HubsceneStoryMaker
