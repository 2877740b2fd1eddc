/*
 * Connects the development tools to the game in two steps. RegisterTools installs the stub backend
 * in every build; in development builds it also registers the debug panels, supplies the level
 * reader and, if a level is to be edited, sends loading to the game scene. AddLevelEditor then
 * puts the editor into that scene and, the first time, passes the chosen level on through
 * LevelManager, Preferences and the statics of TileMap. Both read the same level setting, so it
 * has to be set before either runs.
 */
#include "tools/Tools.h"

#include "board/TileMap.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/ui/Canvas.h"
#include "framekeep/loading/LoadingController.h"
#include "framekeep/panels/CanvasController.h"
#include "framekeep/panels/RegisterPanel.h"
#include "state/LevelManager.h"
#include "state/content/Level.h"
#include "state/handler/BackEndHandler.h"
#include "tools/StubBackEnd.h"
#include "tools/debug/DebugPanels.h"
#include "tools/debug/LogTraceWindow.h"
#include "tools/editor/SimpleEditor.h"

namespace Tumbo {
namespace {

constexpr Pos2D kNewMapSize{9, 9};
/// Under the panels, so that a level's windows still cover the editor.
constexpr int kEditorSortingOrder = CanvasController::kSortingOrder - 1;

PerRun<bool> editorHasOpened;

// A saved level hides a shipped one of the same name, and a text file hides a JSON file. The name
// "a" tries the saved file, then levels/a.txt, then levels/a.json, and gives nullopt if none can
// be read.
std::optional<std::string> ReadLevel(const std::string& name) {
    if (auto saved = Files::Read(SimpleEditor::SavedLevelFile(name)))
        return saved;
    if (auto dropped = Resources::TryRead("levels/" + name + ".txt"))
        return dropped;
    return Resources::TryRead("levels/" + name + ".json");
}

/// Tells the board, which is about to be created, what to open.
void ChooseLevel(const std::string& name) {
    LevelPtr level = LevelManager::Instance()->GetLevelFromIdentifier(name);
    // A name outside the catalogue gets a bare level with nothing but its identifier, so that
    // there is a current level to set.
    if (!level) {
        level = std::make_shared<Level>();
        level->LoadIdentifier = name;
    }
    LevelManager::SetCurrentLevel(level);

    Preferences::DeleteKey(SavedLevels::kRestartTitleKey);
    // The name is tested first, so that one which is not plain never becomes part of a path here.
    // Such a name ends up like an unknown one: as a new 9 by 9 map.
    if (SavedLevels::IsPlainName(name) && ReadLevel(name)) {
        Preferences::SetString(SavedLevels::kDesignerKey, name);
    } else {
        TileMap::createNewMap = true;
        TileMap::newMapSize = kNewMapSize;
    }
}

void BuildEditor(Object& root, bool keepOn) {
    MakeCanvas(root, kEditorSortingOrder);
    auto& editor = root.Add<SimpleEditor>();
    editor.keepOn = keepOn;
    editor.gameTab.showLevelCompleteButton = true;
    // Looks among the scene's other children, so the editor's object must already hang under the
    // scene.
    editor.topBarAnimation = root.Parent()->Find("InGame");
    editor.rows.gui = root.Add<ImmediateGui>();
    editor.tilesTab.selectionTexture = Texture::Load("board/indicator_select");
    editor.rewardsTab.booster.textures = {Texture::Load("icons/guard"), Texture::Load("icons/corgi"),
                                          Texture::Load("icons/black_cab")};
    editor.rewardsTab.powerup.textures = {Texture::Load("icons/beefeater"), Texture::Load("icons/double_decker"),
                                          Texture::Load("icons/raven")};
}

} // namespace

void RegisterTools() {
    BackEndHandler::BackEnd = std::make_shared<StubBackEnd>();
    if (!kDevelopmentBuild)
        return;

    RegisterPanel(Panels::Debug::Editor, BuildDebugEditor, {SceneName::WorldMapScene});
    RegisterPanel(Panels::Debug::Popup, BuildDebugPopup, {SceneName::WorldMapScene});
    SavedLevels::source = ReadLevel;
    if (!Settings::Text(ToolSettings::kEditLevel).empty())
        LoadingController::SetOverrideScene(static_cast<int>(SceneName::GameScene));
    if (Settings::Flag(ToolSettings::kLogWindow))
        Object::Build("LogWindow", BuildLogTraceWindow);
}

void AddLevelEditor(Object& scene) {
    if (!kDevelopmentBuild)
        return;
    const std::string level = Settings::Text(ToolSettings::kEditLevel);
    const bool editing = !level.empty();
    // The flag changes only when editing. Later game scenes skip the choice and so keep whatever
    // level was made current since.
    if (editing && !std::exchange(*editorHasOpened, true))
        ChooseLevel(level);

    Object& editor = scene.AddChild("Editor");
    BuildEditor(editor, editing);
    // In place of those on the bottom bar, which the editor hides.
    AddDebugIngameButtons(editor).debug = editing;
}

} // namespace Tumbo
