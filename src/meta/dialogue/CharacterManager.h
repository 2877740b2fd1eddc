#pragma once

#include "framekeep/singletons/Singletons.h"
#include "meta/dialogue/UI_CharacterHub.h"

#include <algorithm>

namespace Tumbo {

/// Knows the dialogues that are enabled, so that a scene can tell a story without knowing who tells it. It is made on
/// first use and lasts for the run.
class CharacterManager : public SingletonCreate<CharacterManager> {
public:
    void Subscribe(UI_CharacterHub& character) { _activeCharacters.emplace_back(character); }
    void UnSubscribe(const UI_CharacterHub& character) {
        if (const auto found = std::ranges::find(_activeCharacters, &character, &Ref<UI_CharacterHub>::Get);
            found != _activeCharacters.end())
            _activeCharacters.erase(found);
    }

    /// A story without pages ends the talk at once.
    void SetStory(const UI_CharacterHub::Pages& story) {
        // The end of a talk may open and close panels.
        const auto characters = _activeCharacters;
        for (const auto& character : characters) {
            character->story = story;
            character->Play();
        }
    }

private:
    std::vector<Ref<UI_CharacterHub>> _activeCharacters;
};

} // namespace Tumbo
