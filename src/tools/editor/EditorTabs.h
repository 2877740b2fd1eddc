#pragma once

#include <array>
#include <string>

#include "board/level/QuestObjective.h"
#include "board/model/TileElement.h"
#include "tools/editor/EditorRows.h"

// The level editor's tabs. The editor owns them; each draws from under the header and acts on the scene's board.

namespace Tumbo {

/// How the level is going, while it is played as usual.
class GameTab {
public:
    void Draw(EditorRows& rows) const;

    bool showLevelCompleteButton = false;
};

/// The level as a whole: its quest, gravity, colours, size, name and limit; and saving it.
class SetupTab {
public:
    void Draw(EditorRows& rows);

    /// For the next new map.
    Pos2D mapSize;

private:
    void DrawMapColumn(EditorRows& rows);
    void DrawLimit(EditorRows& rows);
    void CreateNewMap() const;

    bool seQuestObjectivesOpen = false, seGravityChangesOpen = false, seBasicColorsOpen = false;
    std::string goalActsStr;
};

/// Palettes that fill a clipboard, and inspectors of the clipboard and of the selected cell.
class TilesTab {
public:
    void Draw(EditorRows& rows);

    /// Between the clipboard and the selected cell, jelly included. Copying a hole keeps the clipboard's element.
    void Paste() const;
    void Copy();

    Pos2D seSelectedTile;
    Texture selectionTexture;

private:
    void DrawBasicMenu(EditorRows& rows);
    void DrawAdvancedMenu(EditorRows& rows);
    void DrawBlockerMenu(EditorRows& rows);
    void DrawQuestMenu(EditorRows& rows);
    void DrawOtherMenu(EditorRows& rows);
    bool DrawPalette(EditorRows& rows, const std::string& title, bool& open);
    void Pick(TileElement element);

    void DrawSelectedCell(EditorRows& rows);
    void DrawClipboard(EditorRows& rows);
    void DrawTileInfo(EditorRows& rows, TileElement* tile, bool drawPasteInside, int tileDrawDepth);
    void DrawLayers(EditorRows& rows, TileElement& tile, const Blocker& kind) const;
    void DrawInside(EditorRows& rows, TileElement& tile, const Blocker& kind, bool drawPasteInside);

    bool seBasicOpen = false, seAdvancedOpen = false, seBlockerOpen = false, seQuestsOpen = false, seOtherOpen = false;
    TileElement tileToPaste{ElementType::Advanced_Area};
    int jellyToPaste = 0;
};

/// Small buttons over each cell, which make it a spawn cell and choose its directions.
void DrawSpawnTab(EditorRows& rows, Pos2D mapSize);

/// A form for the level's reward.
class RewardsTab {
public:
    /// A number of one of three kinds.
    struct Choice {
        const char* title;
        /// As they are stored in a level.
        std::array<const char*, 3> names;
        std::array<Texture, 3> textures{};
        std::array<bool, 3> toggles{};
        std::string text = "0";
        int amount = 0;

        void Draw(EditorRows& rows);
        /// What is wrong with it, or null.
        const char* Fault() const;
        /// Empty when none is ticked.
        std::string TickedName() const;
        void Show(const std::string& name, int number);
    };

    void Draw(EditorRows& rows);

    Choice powerup{"Powerup", {"beefeater", "doubledecker", "raven"}};
    Choice booster{"Booster", {"guard", "corgi", "black_cab"}};

private:
    void Refresh();
    void Add() const;

    std::string diamondsTxt = "0";
    int diamondAmount = 0;
    std::string teaItemId;
};

/// The enabled colour after this one, round from the last to the first. A colour that is not enabled stays.
int NextEnabledColor(int color);

} // namespace Tumbo
