#pragma once

#include <filesystem>

#include "board/BoardHost.h"
#include "framekeep/singletons/Singletons.h"
#include "tools/editor/EditorTabs.h"

namespace Tumbo {

/// The level editor: two columns of controls beside the live board, whose level they change in place. It belongs to
/// the game scene of a development build, and switches itself off at its start unless it is told to `keepOn`.
class SimpleEditor : public Singleton<SimpleEditor>, public BoardEditor {
public:
    enum EditorMode { kGame, kSetup, kTiles, kSpawn, kRewards };

    /// Kept in the preferences. Always `kGame` in a release build.
    static int simpleEditorMode();
    static void SetSimpleEditorMode(int mode);

    /// A cell outside the board leaves the selection where it was.
    static void SetSelectedTile(Pos2D tile);
    static void PasteInSelectedTile(Pos2D tile);
    static void SetPasteTileToSelected();

    /// The cell's box on the screen, from the top left.
    static Rect GetRectForTile(Pos2D tile);

    static std::filesystem::path SavedLevelFile(const std::string& id);
    /// A failure is logged. So is an identifier that is no plain file name, and nothing is written.
    static void vantrel_SaveLevels(const std::string& id, const std::string& newContent);
    /// Builds the game scene again at once, without the loading screen.
    static void ReloadScene();

    int Mode() const override { return simpleEditorMode(); }
    void SelectCell(Pos2D cell) override { SetSelectedTile(cell); }
    void PasteIntoCell(Pos2D cell) override { PasteInSelectedTile(cell); }
    void CopySelectedCell() override { SetPasteTileToSelected(); }

    bool keepOn = false;
    /// The level's bars, which are hidden while the editor is on.
    Ref<Object> topBarAnimation;
    EditorRows rows;
    GameTab gameTab;
    SetupTab setupTab;
    TilesTab tilesTab;
    RewardsTab rewardsTab;

private:
    void OnStart() override;
    void Update() override;
    void OnDisable() override;

    void DrawPass();
    void DrawHeader();
    void MakeRoom() const;
};

} // namespace Tumbo
