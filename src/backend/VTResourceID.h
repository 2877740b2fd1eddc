#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace Tumbo::Backend {

/// The members of the backend document.
enum class VTResourceID { player, level, levels, gameData, gameSettings, teaTableShopItems, dynamicText, all };

struct ResourceInfo {
    const char* name;       ///< Its member in the document, and its name in the cache.
    const char* serverPath; ///< On the game backend for the player, on the content store for the others.
    const char* localPath;  ///< The built-in copy, a text resource.
};

inline constexpr std::array<ResourceInfo, 8> kResourceInfo = {{
    {"player", "/api/player", "JSON/player"},
    {"level", "/level.json", "JSON/level"},
    {"levels", "/levels.json", "JSON/levels"},
    {"gameData", "/gameDataHalloween.json", "JSON/gameDataHalloween"},
    {"gameSettings", "/gameSettings.json", "JSON/gameSettings"},
    {"teaTableShopItems", "/teaTableShopItemsHalloween.json", "JSON/teaTableShopItemsHalloween"},
    {"dynamicText", "/dynamicText.json", "JSON/dynamicText"},
    {"all", "", ""},
}};

constexpr const ResourceInfo& InfoOf(VTResourceID id) {
    return kResourceInfo.at(static_cast<std::size_t>(id));
}

/// Where the built-in copy lies among the game's resources.
inline std::string BuiltInResourceName(VTResourceID id) {
    return std::string("data/") + InfoOf(id).localPath + ".json";
}

/// The content store's files, in the order in which they are loaded.
inline constexpr std::array kDataFiles = {
    VTResourceID::level,
    VTResourceID::levels,
    VTResourceID::gameData,
    VTResourceID::gameSettings,
    VTResourceID::teaTableShopItems,
    VTResourceID::dynamicText,
};

} // namespace Tumbo::Backend
