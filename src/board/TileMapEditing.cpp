// The level editor's hooks into TileMap.

#include "board/TileMap.h"
#include "board/rules/Goals.h"
#include "board/rules/Refill.h"

namespace Tumbo {

// The stored title becomes `levelName`, the identifier, while `title` goes only into the composed
// text. With no reward set, a default Reward is passed on.
void TileMap::SaveLevel(const std::string& title, const std::function<void(const std::string&)>& savedLevel) {
    SetStoredLevelTitle(*levelName);
    savedLevel(SavedLevels::Compose(*board.level, *levelName, title, levelReward->value_or(Reward())));
}

void TileMap::SetLevelGoal(std::span<const int> acts) {
    Rules::SetLevelGoal(*board.level, acts);
}

SpawnLocations::Directions TileMap::GetSpawnLocation(Pos2D p) const {
    const auto* directions = board.level->spawnLocations.Find(p);
    // A cell without a spawn entry gives an empty list, so callers need not ask HasSpawnLocation
    // first.
    return directions ? *directions : SpawnLocations::Directions();
}

void TileMap::SetSpawnLocation(Pos2D p, SpawnLocations::Directions directions) {
    board.level->spawnLocations.Set(p, std::move(directions));
}

TileElement TileMap::GetBasicElement(int color) {
    return Rules::GetBasicElement(color);
}

TileElement TileMap::GetBlocker(ElementType type) {
    return Rules::GetBlocker(board, type);
}

// Turns the cell into a hole. Jelly and spawn directions are stored apart from the tile, so they
// are removed with it; otherwise they would stay in the level.
void TileMap::SEClearTile(Pos2D p) {
    if (IsTileOutOfBounds(p))
        return;
    LevelData& level = Instance()->GetLevelData();
    level.jellyMap[p] = 0;
    level.tileMap[p].reset();
    level.spawnLocations.Remove(p);
    CreateAndUpdateTileAndCell(p);
}

// Replaces the element alone: jelly and spawn directions stay. Pasting on a hole makes it a cell
// again.
void TileMap::SEPasteTile(Pos2D p, TileElement element) {
    if (IsTileOutOfBounds(p))
        return;
    Instance()->board.Tiles()[p] = std::move(element);
    CreateAndUpdateTileAndCell(p);
}

// Every cell is rebuilt, because a cell's outline depends on its neighbours.
void TileMap::CreateAndUpdateTileAndCell(Pos2D) {
    Instance()->player.RefreshAllTiles(false);
}

} // namespace Tumbo
