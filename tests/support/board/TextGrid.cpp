/*
 * Turns text into boards and levels, and boards back into text. One legend serves both ways:
 * parsing looks a character up in it, and printing searches it for the first entry that agrees
 * with the tile. Both keep y = 0 as the bottom row, which is written last. The level builder
 * starts from a parsed board, and the functions after it change or copy a level.
 */
#include "support/board/TextGrid.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Tumbo::Testing {
namespace {

using enum ElementType;

constexpr char kHole = '#';

// Gives a blocker the full layers and turns of its kind. The type must be a blocker, since the
// kind looked up is dereferenced.
TileElement FullBlocker(ElementType type) {
    const Blocker& kind = *Blocker::GetBlocker(type);
    return TileElement(type, 0, kind.layers, kind.turnsBetweenReactions);
}

const std::map<char, TileElement>& Legend() {
    static const auto legend = [] {
        std::map<char, TileElement> symbols{
            {'.', TileElement()},
            {'-', TileElement(Advanced_Row)},
            {'|', TileElement(Advanced_Column)},
            {'*', TileElement(Advanced_Area)},
            {'%', TileElement(Advanced_Cluster)},
            {'@', TileElement(Advanced_Color)},
            {'V', TileElement(Advanced_Vacuum)},
            {'S', FullBlocker(Blocker_Spreading)},
            {'T', FullBlocker(Blocker_Alt_Spreading)},
            {'N', FullBlocker(Blocker_Gainer)},
            {'M', FullBlocker(Blocker_Movable)},
            {'Q', TileElement(Quest_Tile)},
        };
        // Colours must number fewer than 13: 'A' + 12 is 'M', which would overwrite the movable
        // blocker.
        for (int color = 0; color < kBasicColorCount; ++color) {
            symbols[static_cast<char>('a' + color)] = TileElement(Basic, color);
            symbols[static_cast<char>('A' + color)] = TileElement(Blocker_Lock, color, 1, 0, TileElement(Basic, color));
        }
        for (int layers = 1; layers <= 6; ++layers)
            symbols[static_cast<char>('0' + layers)] = TileElement(Blocker_Simple, 0, layers);
        return symbols;
    }();
    return legend;
}

// Colour and layers are compared only where the symbol shows them, so a spreading blocker with
// layers missing still prints as S or T, and parses back with full layers. A tile that fits no
// entry prints as '?', which is not in the legend.
char SymbolOf(const TileElement& tile) {
    const bool showsColor = tile.IsAbleToMatchPattern();
    const bool showsLayers = tile.elementType == Blocker_Simple;
    for (const auto& [symbol, element] : Legend())
        if (element.elementType == tile.elementType && (!showsColor || element.basicElement == tile.basicElement) &&
            (!showsLayers || element.layers == tile.layers))
            return symbol;
    return '?';
}

template <typename GridType, typename Convert>
GridType Parse(std::string_view text, Convert convert) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> rows;
    // Each row goes in front of those before it: "ab cd" is stored as cd, ab, so cell {0, 0} holds
    // c and {0, 1} holds a.
    for (std::string row; stream >> row;)
        rows.insert(rows.begin(), row);
    if (rows.empty() || std::ranges::any_of(rows, [&](const auto& row) { return row.size() != rows[0].size(); }))
        throw std::invalid_argument("Not a rectangle: " + std::string(text));

    GridType grid({static_cast<int>(rows[0].size()), static_cast<int>(rows.size())});
    for (const Pos2D p : grid.Cells())
        grid[p] = convert(rows[p.y][p.x]);
    return grid;
}

} // namespace

TileGrid ParseGrid(std::string_view rows) {
    // A character outside the legend makes `at` throw std::out_of_range.
    return Parse<TileGrid>(rows, [](char c) { return c == kHole ? std::nullopt : std::optional(Legend().at(c)); });
}

std::string GridText(const TileGrid& tiles) {
    std::string text;
    for (int y = tiles.Size().y - 1; y >= 0; --y) {
        for (int x = 0; x < tiles.Size().x; ++x)
            text += tiles[{x, y}] ? SymbolOf(*tiles[{x, y}]) : kHole;
        if (y > 0)
            text += ' ';
    }
    return text;
}

JellyGrid ParseJelly(std::string_view rows) {
    return Parse<JellyGrid>(rows, [](char digit) { return digit - '0'; });
}

std::shared_ptr<LevelData> MakeLevel(std::string_view rows) {
    auto level = std::make_shared<LevelData>();
    level->tileMap = ParseGrid(rows);
    level->jellyMap = JellyGrid(level->tileMap.Size());
    level->goalActs = {20, 15, 10};
    level->colors = {0, 1, 2, 3, 4};
    level->colorSpawnChances = {1, 1, 1, 1, 1, 0, 0, 0};
    SetQuest(*level, QuestObjectiveType::Match_Elements, {{Basic, 1'000'000, 7}});
    return level;
}

void SetQuest(LevelData& level, QuestObjectiveType type, std::vector<Objective> objectives) {
    level.questObjective = std::make_shared<QuestObjective>(type, std::move(objectives));
}

void SpawnFromTop(LevelData& level, GravityDirection gravity) {
    for (const Pos2D p : level.tileMap.Cells()) {
        if (!TileGravity::IsTopRow(p, gravity, level.tileMap.Size()))
            continue;
        // Directions already set at the cell are kept, so calls for two gravities add up, and a
        // corner on both top edges spawns for both.
        const auto* before = level.spawnLocations.Find(p);
        auto directions = before ? *before : SpawnLocations::Directions();
        directions.push_back(gravity);
        level.spawnLocations.Set(p, directions);
    }
}

std::shared_ptr<LevelData> CloneLevel(const LevelData& level) {
    auto clone = std::make_shared<LevelData>(level);
    // The copied level still points to the source's quest, so it gets a new one with the same type
    // and objectives. The source must have a quest.
    SetQuest(*clone, level.questObjective->questType, level.questObjective->objectives);
    return clone;
}

} // namespace Tumbo::Testing
