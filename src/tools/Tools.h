#pragma once

namespace Tumbo {

class Object;

/// The settings that switch the tools on. The game's command-line options set them, and a release build ignores them.
namespace ToolSettings {

/// The level to open in the editor: a saved one, a shipped one, or else the name of a new map.
inline constexpr const char* kEditLevel = "tools.editLevel";
inline constexpr const char* kLogWindow = "tools.logWindow";

} // namespace ToolSettings

/// Enters the stub backend and, in a development build, the debug panels and what the settings ask for.
void RegisterTools();

/// For the game scene, after its board. Adds nothing in a release build.
void AddLevelEditor(Object& scene);

} // namespace Tumbo
