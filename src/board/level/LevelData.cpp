/*
 * Translates the grid, the jelly and the spawn cells between their compact texts and the
 * structures that the game works with, creates the editor's empty level and counts what a level
 * contains. The grid has to be read first, because the jelly takes its size from it. The readers
 * throw LevelFault when a text is malformed, but leave most value ranges to CheckLevel. The
 * writers rebuild the stored texts in the form that the readers expect.
 */
#include "board/level/LevelData.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace Tumbo {
namespace {

constexpr std::string_view kHoleText = " ";

int ParseNumber(std::string_view text, std::string_view where) {
    const auto number = ParseInt(text);
    if (!number)
        throw LevelFault(fmt::format("\"{}\" in {} is not a number", text, where));
    return *number;
}

} // namespace

// Each side is brought into 1 to kMaxBoardSide, so a size of 0 x 0 gives a single cell.
std::shared_ptr<LevelData> LevelData::CreateEmpty(Pos2D size) {
    size = {std::clamp(size.x, 1, kMaxBoardSide), std::clamp(size.y, 1, kMaxBoardSide)};

    auto level = std::make_shared<LevelData>();
    level->tileMap = TileGrid(size, TileElement());
    level->jellyMap = JellyGrid(size);
    level->questObjective =
        std::make_shared<QuestObjective>(QuestObjectiveType::Remove_Jelly, std::vector<Objective>());
    // A limit of 50 turns, with two stars for at most 40 and three for at most 30.
    level->goalActs = {50, 40, 30};
    level->colors = {0, 1, 2, 3, 4};
    // Indexed by colour: the five colours in use weigh the same, and the remaining three weigh
    // nothing.
    level->colorSpawnChances = {1, 1, 1, 1, 1, 0, 0, 0};
    // Rows count from the bottom, so size.y - 1 is the top one.
    for (int x = 0; x < size.x; ++x)
        level->spawnLocations.Set({x, size.y - 1}, {GravityDirection::Down});
    return level;
}

void LevelData::Initialize() {
    // Without grid text the jelly and spawn texts are not read either, and a level built in memory
    // keeps its structures.
    if (tileMapString.empty())
        return;
    TileMapFromString();
    JellyFromString();
    SpawnLocationsFromString();
}

void LevelData::TileMapFromString() {
    const auto lines = Split(tileMapString, '\n');
    const auto width = Split(lines.front(), ',').size();
    // Checked before the grid is allocated, so an oversized text cannot ask for a huge one.
    if (width > kMaxBoardSide || lines.size() > kMaxBoardSide)
        throw LevelFault(fmt::format("the grid is larger than {0} x {0}", kMaxBoardSide));

    TileGrid grid({static_cast<int>(width), static_cast<int>(lines.size())});
    // This runs before CheckLevel, so the colour list may still be empty, and front() would then
    // be undefined.
    const int firstColor = colors.empty() ? 0 : colors.front();
    for (int y = 0; y < grid.Size().y; ++y) {
        const auto cells = Split(lines[y], ',');
        // Row 0 sets the width. The loop below indexes every row up to it, so a shorter row would
        // be read past its end.
        if (cells.size() != width)
            throw LevelFault(fmt::format("row {} has {} cells, but row 0 has {}", y, cells.size(), width));
        for (int x = 0; x < grid.Size().x; ++x)
            if (cells[x] != kHoleText && !grid[{x, y}].emplace().FromJsonString(cells[x], firstColor))
                throw LevelFault(fmt::format("cell ({}, {}) holds something that is not a number", x, y));
    }
    // Replaced only once every cell has been read: a fault leaves the previous grid as it was.
    tileMap = std::move(grid);
}

void LevelData::JellyFromString() {
    jellyMap = JellyGrid(tileMap.Size());
    if (jellyString.empty())
        return;

    const auto entries = Split(jellyString, ',');
    const Pos2D size = tileMap.Size();
    // Fewer entries than cells are accepted, and the remaining cells keep the new grid's initial
    // value. On a grid without cells any entry is refused here, before the division by the width
    // below.
    if (std::ssize(entries) > size.x * size.y)
        throw LevelFault(fmt::format("there are {} jelly entries for {} cells", entries.size(), size.x * size.y));
    // Entries run along the rows: on a board 5 wide, entry 7 belongs to cell (2, 1).
    for (int i = 0; i < std::ssize(entries); ++i)
        jellyMap[{i % size.x, i / size.x}] = ParseNumber(entries[i], "the jelly");
}

const SpawnLocations& LevelData::SpawnLocationsFromString() {
    spawnLocations = {};
    // For "(2, 4)|0,1@" the entry is cut at the bar first, so the comma inside the cell is not
    // mistaken for one between directions. An entry without exactly two parts, or without
    // directions, is skipped rather than refused.
    for (const std::string_view entry : SplitDroppingEmpty(spawnLocString, '@')) {
        const auto pieces = SplitDroppingEmpty(entry, '|');
        if (pieces.size() != 2)
            continue;

        const auto cell = Pos2D::FromString(pieces[0]);
        if (!cell)
            throw LevelFault(fmt::format("\"{}\" in the spawn cells is not a pair of numbers", pieces[0]));
        SpawnLocations::Directions directions;
        for (const std::string_view direction : SplitDroppingEmpty(pieces[1], ','))
            directions.push_back(static_cast<GravityDirection>(ParseNumber(direction, "the spawn cells")));
        if (directions.empty())
            continue;
        if (spawnLocations.Find(*cell))
            throw LevelFault(fmt::format("spawn cell {} is given twice", cell->ToString()));
        spawnLocations.Set(*cell, std::move(directions));
    }
    return spawnLocations;
}

const std::string& LevelData::TileMapToString() {
    tileMapString.clear();
    for (const Pos2D p : tileMap.Cells()) {
        // The separator goes before each cell but the first, so none trails. A 2 x 2 grid of a, b,
        // c, d becomes "a,b", a line break and "c,d".
        if (p != Pos2D::zero)
            tileMapString += p.x == 0 ? '\n' : ',';
        tileMapString += tileMap[p] ? tileMap[p]->ToJsonString() : std::string(kHoleText);
    }
    return tileMapString;
}

void LevelData::JellyToString() {
    jellyString.clear();
    for (const int layers : jellyMap)
        jellyString += fmt::format("{}{}", jellyString.empty() ? "" : ",", layers);
}

void LevelData::SpawnLocationsToString() {
    spawnLocString.clear();
    for (const auto& [cell, directions] : spawnLocations) {
        spawnLocString += cell.ToString() + '|';
        for (std::size_t i = 0; i < directions.size(); ++i)
            spawnLocString += fmt::format("{}{}", i == 0 ? "" : ",", static_cast<int>(directions[i]));
        // Every entry ends with this mark, the last one too; the reader drops the empty piece
        // after it.
        spawnLocString += '@';
        Log::Info("spawn: {}", spawnLocString);
    }
}

LevelData LevelData::Copy() const {
    // The quest is held by a shared pointer, so changing its objectives through the copy changes
    // them here as well.
    LevelData copy = *this;
    copy.id.clear();
    copy.reward = {};
    return copy;
}

int LevelData::GetAmountOfJelly() const {
    int amount = 0;
    for (const Pos2D p : tileMap.Cells())
        if (tileMap[p])
            amount += jellyMap[p];
    return amount;
}

int LevelData::GetAmountOfElement(ElementType type, int color) const {
    const auto counts = [&](const TileElement& element) {
        return element.elementType == type && (!element.IsAbleToMatchPattern() || element.basicElement == color);
    };
    int amount = 0;
    for (const auto& tile : tileMap) {
        if (tile && counts(*tile))
            ++amount;
        // A blocker and its content are counted separately, so one cell can add 2. Only the first
        // level of nesting is looked at.
        if (tile && tile->IsBlocker() && tile->elementInside && counts(*tile->elementInside))
            ++amount;
    }
    return amount;
}

} // namespace Tumbo
