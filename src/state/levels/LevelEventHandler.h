#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "framekeep/singletons/Singletons.h"

namespace Tumbo {

/// A scene's table of the levels that bring a tutorial or an unlock. No scene of the game has one: the board knows its
/// tutorial levels by their identifiers.
class LevelEventHandler : public Singleton<LevelEventHandler> {
public:
    enum class LevelEvent {
        SwipeTutorial,
        HyperblastTutorial,
        PigeonTutorial,
        PoliceTutorial,
        TumboMachineTutorial,
        UnlockBooster,
        UnlockPowerup,
    };

    struct SpecialLevel {
        std::string levelIdentifier;
        std::vector<LevelEvent> events;
    };

    bool IsSpecialLevel(std::string_view levelIdentifier) const {
        return std::ranges::count(specialLevels, levelIdentifier, &SpecialLevel::levelIdentifier) > 0;
    }

    std::vector<SpecialLevel> specialLevels;
};

} // namespace Tumbo
