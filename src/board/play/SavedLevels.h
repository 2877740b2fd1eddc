#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "board/level/LevelData.h"
#include "engine/core/PerRun.h"

/// The level editor's files, and the preferences that carry its choice of level across a reload of the scene.
namespace Tumbo::SavedLevels {

/// When present, the next board opens the saved level of that name instead of the game's level.
inline constexpr std::string_view kDesignerKey = "designer_key";
/// The saved level that was opened last.
inline constexpr std::string_view kRestartTitleKey = "restartTitle";
inline constexpr std::string_view kDefaultLevelName = "Level_00";
/// What a new empty map is called until it is saved under a name of its own. No lesson belongs to it.
inline constexpr std::string_view kNewMapName = "NewLevel";

/// Finds a level's text by its name. By default it reads the resource "SavedLevels/NAME.txt"; the editor points it
/// at the folder that it saves to.
using Source = std::function<std::optional<std::string>(const std::string& name)>;
extern PerRun<Source> source;

/// A name must not be able to lead out of the folder.
bool IsPlainName(std::string_view name);

/// Logs and gives null when the level is missing, empty or refused.
std::shared_ptr<LevelData> Load(const std::string& name);

/// The text of a level as it stands on the board. Objectives that do not suit the quest are logged, and saved.
/// A jelly quest loses its objectives, also in `level`: they are derived again at every load.
std::string Compose(const LevelData& level, std::string id, std::string title, Reward reward);

std::string StoredLevelTitle();
void SetStoredLevelTitle(std::string title);

} // namespace Tumbo::SavedLevels
