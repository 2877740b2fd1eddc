// The tabs that work on single cells.

#include "board/TileMap.h"
#include "board_view/TileAnimator.h"
#include "board_view/TileResources.h"
#include "tools/editor/SimpleEditor.h"

namespace Tumbo {
namespace {

constexpr bool kIndented = EditorRows::kIndented;
constexpr Color kRed = EditorRows::kRed, kGreen = EditorRows::kGreen;
// A click at this amount wraps round, so repeated clicks give 0, 1, 2 and then 0 again.
constexpr int kMostJelly = 2;
/// The depth given to an element inside another, at which nothing more is unfolded.
constexpr int kInnerDepth = 5;

/// Steps the jelly on a click, round to none.
bool DrawJellyButton(EditorRows& rows, int& jelly) {
    const bool clicked = rows.DrawButton(fmt::format("Jelly: {}", jelly));
    if (clicked)
        jelly = jelly < kMostJelly ? jelly + 1 : 0;
    return clicked;
}

// The shares are fractions of the cell's rectangle. A cell without a spawn location is covered by
// a single X button, and clicking it stores a location with an empty list of directions.
void DrawSpawnCell(EditorRows& rows, TileMap& board, Pos2D cell) {
    const Rect box = SimpleEditor::GetRectForTile(cell);
    const auto button = [&](const Rect& share, const std::string& caption, Color tint) {
        // The tint ends when the lambda returns, so it covers this one button and the next starts
        // from white.
        const EditorRows::Tinted tinted(rows, tint);
        return rows.gui->Button(Rect::FromCorners(box.At(share.Min()), box.At(share.Max())), caption);
    };

    if (!board.HasSpawnLocation(cell)) {
        if (button({0.f, 0.f, 1.f, 1.f}, "X", Color::White().WithAlpha(.55f)))
            board.SetSpawnLocation(cell, {});
        return;
    }
    // Returning here matters: the store at the end of the function would put the removed location
    // straight back.
    if (button({.35f, .35f, .3f, .3f}, "O", kRed))
        return board.RemoveSpawnLocation(cell);

    // The four shares surround the central button without overlapping it. Left runs from 0 to .35,
    // the centre from .35 to .65, and Right from .65 to 1.
    constexpr std::pair<GravityDirection, Rect> kButtons[] = {
        {GravityDirection::Left, {0.f, .35f, .35f, .3f}},
        {GravityDirection::Right, {.65f, .35f, .35f, .3f}},
        {GravityDirection::Up, {.35f, 0.f, .3f, .35f}},
        {GravityDirection::Down, {.35f, .65f, .3f, .35f}},
    };
    auto directions = board.GetSpawnLocation(cell);
    for (const auto& [direction, share] : kButtons) {
        const bool listed = std::ranges::count(directions, direction) > 0;
        // The erase runs only on a click. If it removes nothing, the direction was not listed and
        // is added, so each click toggles one direction. The tint was chosen before that, so it
        // shows the new state from the next pass.
        if (button(share, EnumName(direction), listed ? kGreen : kRed) && std::erase(directions, direction) == 0)
            directions.push_back(direction);
    }
    // The edited copy is stored on each pass, clicked or not.
    board.SetSpawnLocation(cell, std::move(directions));
}

} // namespace

void DrawSpawnTab(EditorRows& rows, Pos2D mapSize) {
    TileMap& board = *TileMap::Instance();
    board.ForeachTile([&](Pos2D cell) {
        if (cell.x < mapSize.x && cell.y < mapSize.y && !TileMap::IsTileInvalid(cell))
            DrawSpawnCell(rows, board, cell);
    });
}

// The selection picture comes before the test, so it stays visible while interactions are blocked,
// but no button of the tab is drawn or can act then.
void TilesTab::Draw(EditorRows& rows) {
    rows.gui->Picture(SimpleEditor::GetRectForTile(seSelectedTile), selectionTexture);
    if (TileMap::BlockInteractions())
        return;

    DrawBasicMenu(rows);
    DrawAdvancedMenu(rows);
    DrawBlockerMenu(rows);
    DrawQuestMenu(rows);
    DrawOtherMenu(rows);

    rows.StartRightColumn();
    DrawSelectedCell(rows);
    // The clipboard has a fixed place, however many rows the selected cell took. On a screen 1000
    // high a row is 50, so it starts at 2 * 50 + 500 = 600.
    rows.seScreenPos.y = 2 * rows.seButtonSize.y + std::floor(rows.screen.y / 2);
    DrawClipboard(rows);
}

void TilesTab::Paste() const {
    // The jelly first, so that the redraw which the paste brings about shows it.
    TileMap::Instance()->SetJelly(seSelectedTile, jellyToPaste);
    // The board gets a copy, so the clipboard keeps its element for further pastes.
    TileMap::SEPasteTile(seSelectedTile, tileToPaste.Copy());
}

void TilesTab::Copy() {
    if (const TileElement* tile = TileMap::GetTile(seSelectedTile))
        tileToPaste = tile->Copy();
    // Outside the test for a tile, so the jelly is taken over even when the cell has no element.
    jellyToPaste = TileMap::Instance()->GetJelly(seSelectedTile);
}

// Passing all five flags means that opening one palette closes the other four.
bool TilesTab::DrawPalette(EditorRows& rows, const std::string& title, bool& open) {
    return rows.DrawSection(title, open, {&seBasicOpen, &seAdvancedOpen, &seBlockerOpen, &seQuestsOpen, &seOtherOpen});
}

// A palette element brings no jelly, so pasting it also sets the target cell's jelly to 0.
void TilesTab::Pick(TileElement element) {
    tileToPaste = std::move(element);
    jellyToPaste = 0;
}

// Only the level's enabled colours are offered, so a colour disabled in the setup tab disappears
// from this palette.
void TilesTab::DrawBasicMenu(EditorRows& rows) {
    if (DrawPalette(rows, "Basic Elements", seBasicOpen))
        for (const int color : TileMap::Instance()->GetLevelData().colors)
            if (rows.DrawButtonImg(fmt::format("Basic: {}", color), TileResources::GetBasicElementTexture(color),
                                   kIndented))
                Pick(TileMap::GetBasicElement(color));
}

void TilesTab::DrawAdvancedMenu(EditorRows& rows) {
    if (DrawPalette(rows, "Advanced Elements", seAdvancedOpen))
        for (const ElementType type : TileElement::allAdvancedElements)
            if (rows.DrawButtonImg(EnumName(type), TileResources::GetAdvancedElementTexture(type), kIndented))
                Pick(TileElement(type));
}

void TilesTab::DrawBlockerMenu(EditorRows& rows) {
    // The element made for the picture is temporary. The one that is picked comes from the board.
    if (DrawPalette(rows, "Blocker Elements", seBlockerOpen))
        for (const Blocker& kind : Blocker::allBlockers)
            if (rows.DrawButtonImg(EnumName(kind.blockerType),
                                   TileResources::GetBlockerElementTexture(TileElement(kind.blockerType, 1)),
                                   kIndented))
                Pick(TileMap::Instance()->GetBlocker(kind.blockerType));
}

void TilesTab::DrawQuestMenu(EditorRows& rows) {
    if (DrawPalette(rows, "Quest Elements", seQuestsOpen))
        for (const ElementType type : TileElement::allQuestElements)
            if (rows.DrawButtonImg(EnumName(type), TileResources::GetQuestElementTexture(type), kIndented))
                Pick(TileElement(type));
}

void TilesTab::DrawOtherMenu(EditorRows& rows) {
    // The button must come second in the condition, or a closed section would still draw it and
    // use up a row.
    if (DrawPalette(rows, "Other Elements", seOtherOpen) && rows.DrawButton("Empty", kIndented))
        Pick(TileElement(ElementType::Empty));
}

void TilesTab::DrawSelectedCell(EditorRows& rows) {
    if (rows.DrawButton("Clear Tile", false, kRed))
        TileMap::SEClearTile(seSelectedTile);
    // Fetched after the clear button has acted, so the rows below describe what the click left
    // behind.
    TileElement* tile = TileMap::GetTile(seSelectedTile);
    rows.DrawHeader("Selected Tile:");
    DrawTileInfo(rows, tile, true, 0);
    // For a hole the column ends here, without the jelly and copy buttons.
    if (!tile)
        return;

    TileMap& board = *TileMap::Instance();
    // The button steps a local number, which reaches the board only on a click. The refresh then
    // makes the change visible.
    if (int jelly = board.GetJelly(seSelectedTile); DrawJellyButton(rows, jelly)) {
        board.SetJelly(seSelectedTile, jelly);
        TileAnimator::Instance()->RefreshAllTiles(false);
    }
    if (rows.DrawButton("Copy Tile"))
        Copy();
}

void TilesTab::DrawClipboard(EditorRows& rows) {
    if (rows.DrawButton("Paste Tile"))
        Paste();
    // False keeps the buttons for pasting and removing an inner element away from the clipboard,
    // which would otherwise be offered a copy of itself.
    DrawTileInfo(rows, &tileToPaste, false, 0);
    // The answer can be ignored, since the new amount is written through the reference and no
    // board cell has changed.
    DrawJellyButton(rows, jellyToPaste);
}

void TilesTab::DrawTileInfo(EditorRows& rows, TileElement* tile, bool drawPasteInside, int tileDrawDepth) {
    if (!tile)
        return rows.DrawBox("Cleared Tile");

    rows.DrawBox(EnumName(tile->elementType));
    if (tile->IsBasicElement()) {
        rows.DrawBoxImg(fmt::format("Element: {}", tile->basicElement), TileResources::GetElementTexture(*tile));
    } else if (const Blocker* kind = tile->BlockerKind()) {
        DrawLayers(rows, *tile, *kind);
        // The outer element comes with depth 0 and is unfolded. Its inner element comes with depth
        // 5, so the recursion stops after one level.
        if (tileDrawDepth <= 1)
            DrawInside(rows, *tile, *kind, drawPasteInside);
    } else if (!tile->IsEmpty()) {
        rows.DrawBoxImg("", TileResources::GetElementTexture(*tile));
    }
}

void TilesTab::DrawLayers(EditorRows& rows, TileElement& tile, const Blocker& kind) const {
    const Texture picture = TileResources::GetBlockerElementTexture(tile);
    bool nextLayer = false;
    // Blockers of this kind also have a colour to choose, so their row is split between colour and
    // layers.
    if (kind.reactionCondition == ReactionCondition::Match_Pattern) {
        const auto [color, layers] = rows.SplitRow();
        if (rows.gui->Button(color, std::to_string(tile.basicElement), picture)) {
            tile.basicElement = NextEnabledColor(tile.basicElement);
            TileMap::SEElementTile(seSelectedTile);
        }
        nextLayer = rows.gui->Button(layers, fmt::format("Layers:{}/{}", tile.layers, kind.layers));
    } else {
        nextLayer = rows.DrawButtonImg(fmt::format("Layers: {}/{}", tile.layers, kind.layers), picture);
    }
    // Steps from 1 to the kind's maximum and back to 1, never to 0. With a maximum of 3, the
    // clicks give 1, 2, 3, 1.
    if (nextLayer)
        tile.layers = tile.layers < kind.layers ? tile.layers + 1 : 1;
}

void TilesTab::DrawInside(EditorRows& rows, TileElement& tile, const Blocker& kind, bool drawPasteInside) {
    if (tile.elementInside) {
        rows.DrawBox("Element inside:");
        DrawTileInfo(rows, tile.elementInside.Get(), kind.hasElementInside, kInnerDepth);
    }
    if (!drawPasteInside || !kind.hasElementInside)
        return;
    // Not offered when the clipboard's element holds one itself, which keeps nesting one level
    // deep. An element already inside is replaced.
    if (!tileToPaste.elementInside && rows.DrawButton("Paste inside", false, kGreen))
        tile.elementInside = tileToPaste.Copy();
    // Tested after the paste, so the remove button appears in the same pass.
    if (tile.elementInside && rows.DrawButton("Remove inside", false, kRed))
        tile.elementInside.Reset();
}

} // namespace Tumbo
