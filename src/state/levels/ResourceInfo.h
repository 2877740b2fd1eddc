#pragma once

#include <string_view>

namespace Tumbo {

/// The load identifiers of the levels that the game treats specially.
struct ResourceInfo {
    static constexpr std::string_view LevelOne = "Basic_0001";
    static constexpr std::string_view LevelTwo = "Basic_0002";
    static constexpr std::string_view LevelThree = "Basic_0003";
    static constexpr std::string_view noTutorial = "NOTUTORIAL";
    static constexpr std::string_view LevelTen = "Jelly_0005";
    static constexpr std::string_view LevelTwenty = "Block_Jelly_0002";
    // No level unlocks these.
    static constexpr std::string_view unlockPowerupPigeon{};
    static constexpr std::string_view unlockPowerupPolice{};
    static constexpr std::string_view unlockPowerupTumbomachine{};
};

} // namespace Tumbo
