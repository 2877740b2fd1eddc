/*
 * Runs the level editor over the live board: each update makes room beside the board, then draws a
 * header and the one tab that the stored mode picks. The mode lives in the preferences, and the
 * header, the layout and the choice of tab all read it from there. Selecting, copying and pasting
 * cells work on the state of the tiles tab. OnStart puts the mode back to the game tab before it
 * settles whether the editor stays on.
 */
#include "tools/editor/SimpleEditor.h"

#include "board/TileMap.h"
#include "board_view/TileAnimator.h"
#include "engine/core/Application.h"
#include "engine/core/Scenes.h"
#include "engine/graphics/Camera.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Canvas.h"
#include "framekeep/panels/CanvasController.h"
#include "framekeep/scenes/SceneName.h"

namespace Tumbo {
namespace {

constexpr std::string_view kModeKey = "simpleEditorEnabled";
// The order follows EditorMode, whose values index this array through LabelOf.
constexpr std::array<const char*, 5> kModeLabels{"Game", "Setup", "Tiles", "Spawn", "rewards"};

const char* LabelOf(int mode) {
    return kModeLabels.at(static_cast<std::size_t>(mode));
}

} // namespace

// In a development build a stored 7 comes back as 4, the rewards tab, so the result is a valid
// index for the labels.
int SimpleEditor::simpleEditorMode() {
    return kDevelopmentBuild ? std::clamp<int>(Preferences::GetInt(kModeKey), kGame, kRewards) : kGame;
}

void SimpleEditor::SetSimpleEditorMode(int mode) {
    Preferences::SetInt(kModeKey, mode);
}

void SimpleEditor::SetSelectedTile(Pos2D tile) {
    if (!TileMap::IsTileOutOfBounds(tile))
        Instance()->tilesTab.seSelectedTile = tile;
}

void SimpleEditor::PasteInSelectedTile(Pos2D tile) {
    SetSelectedTile(tile);
    Instance()->tilesTab.Paste();
}

void SimpleEditor::SetPasteTileToSelected() {
    Instance()->tilesTab.Copy();
}

Rect SimpleEditor::GetRectForTile(Pos2D tile) {
    const Camera& camera = *TileAnimator::Instance()->cam;
    const Vec2 center = TileMap::TileToWorldPos(tile), half(static_cast<float>(TileMap::Instance()->tileSize) / 2);
    const Vec2 low = camera.WorldToScreen(center - half), high = camera.WorldToScreen(center + half);
    // The camera's heights count from the bottom and the result's from the top: on a screen 1000
    // high, a cell from 500 to 600 becomes 400 to 500.
    return Rect::FromCorners({low.x, kScreenSize.y - high.y}, {high.x, kScreenSize.y - low.y});
}

std::filesystem::path SimpleEditor::SavedLevelFile(const std::string& id) {
    return Application::DataFolder() / "_Game/Resources/SavedLevels" / (id + ".txt");
}

void SimpleEditor::vantrel_SaveLevels(const std::string& id, const std::string& newContent) {
    if (!SavedLevels::IsPlainName(id))
        Log::Error("Could not write the level \"{}\": its identifier is not a plain file name", id);
    else if (Files::Write(SavedLevelFile(id), newContent))
        Log::Info("Saved {}", SavedLevelFile(id).string());
}

void SimpleEditor::ReloadScene() {
    // The panels go in the loading scene, which this load passes by.
    CanvasController::Instance()->OnLoadedScene(SceneName::LoadingScene);
    Scenes::Load(Scenes::ActiveIndex());
}

void SimpleEditor::OnStart() {
    SetSimpleEditorMode(kGame);
    TileMap::Instance()->SetEditor(this);
    setupTab.mapSize = TileMap::Instance()->MapSize();
    SetEnabled(keepOn);
}

void SimpleEditor::OnDisable() {
    // The empty pass makes sure that the last one the gui has run holds no controls.
    if (keepOn && rows.gui)
        rows.gui->RunPass([] {});
}

void SimpleEditor::Update() {
    MakeRoom();
    rows.gui->RunPass([this] { DrawPass(); });
}

/// The columns stand where the bars and the edges of the board would be. So the bars go, and the board shrinks to fit
/// between the columns, except for the spawn tab, which has no columns and needs large cells.
void SimpleEditor::MakeRoom() const {
    if (topBarAnimation)
        topBarAnimation->GetOrAdd<CanvasGroup>().alpha = 0.f;

    // The view shows the board's width plus this border, both as half a screen's height in cells.
    constexpr float kFrameCells = .6f;
    const float room = kScreenSize.x - (simpleEditorMode() == kSpawn ? 0.f : 2 * rows.seButtonSize.x);
    const auto cells = static_cast<float>(TileMap::Instance()->MapSize().x);
    // With a screen of 1000 by 600, columns of 100 and 8 cells, room is 800 and the border is 300
    // * (8.6 / 800 - 8 / 1000) = 0.825, which fits 8.6 cells into the 800.
    TileAnimator::Instance()->screenBorderSize =
        kScreenSize.y / 2 * ((cells + kFrameCells) / room - cells / kScreenSize.x);
}

void SimpleEditor::DrawPass() {
    rows.BeginPass(kScreenSize);
    // The header comes before the switch because its buttons may change the mode; the tab drawn
    // below is then already the new one.
    DrawHeader();
    switch (simpleEditorMode()) {
    case kGame: return gameTab.Draw(rows);
    case kSetup: return setupTab.Draw(rows);
    case kTiles: return tilesTab.Draw(rows);
    case kSpawn: return DrawSpawnTab(rows, setupTab.mapSize);
    default: return rewardsTab.Draw(rows);
    }
}

void SimpleEditor::DrawHeader() {
    const auto [left, right] = rows.SplitRow();
    for (const auto& [rect, step] : {std::pair{left, -1}, {right, 1}}) {
        // In the game tab the left neighbour is -1, so a plain box fills its place. The rewards
        // tab has the same on the right.
        const int neighbour = simpleEditorMode() + step;
        if (neighbour < kGame || neighbour > kRewards)
            rows.gui->Box(rect);
        else if (rows.gui->Button(rect, LabelOf(neighbour)))
            SetSimpleEditorMode(neighbour);
    }
    rows.DrawHeader(fmt::format("{}:", LabelOf(simpleEditorMode())));
}

} // namespace Tumbo
