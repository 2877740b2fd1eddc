/*
 * Turns a drawn level design into playable level data. The palette is settled first, since the
 * letters of the drawing refer to colours by their place in it. The drawing then becomes tiles and
 * jelly, and cells of no stated colour are painted at random until the board opens without a match
 * but with enough moves. Spawn cells and goal amounts are read off the finished board. A drawing
 * that cannot be built ends in a LevelFault.
 */
#include "support/levels/LevelBuilder.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "board/rules/Hints.h"
#include "engine/core/Random.h"

namespace Tumbo::Testing {
namespace {

using enum ElementType;

constexpr char kHole = '.';
constexpr int kMinFirstMoves = 4;
constexpr int kColoringAttempts = 500;

struct Sign {
    ElementType type;
    int layers = 0;
    int jelly = 0;
    int paletteIndex = -1; ///< negative where the colour is free
};

const std::map<char, Sign> kSigns = [] {
    std::map<char, Sign> signs{
        {'o', {Basic}},
        {'j', {Basic, 0, 1}},
        {'J', {Basic, 0, 2}},
        {'-', {Advanced_Row}},
        {'|', {Advanced_Column}},
        {'*', {Advanced_Area}},
        {'+', {Advanced_Cluster}},
        {'@', {Advanced_Color}},
        {'%', {Advanced_Vacuum}},
        {'L', {Blocker_Lock, 1}},
        {'~', {Blocker_Spreading, 1}},
        {'v', {Blocker_Alt_Spreading, 1}},
        {'V', {Blocker_Alt_Spreading, 2}},
        {'t', {Blocker_Gainer, 1}},
        {'T', {Blocker_Gainer, 3}},
        {'S', {Blocker_Movable, 1}},
        {'P', {Quest_Tile}},
    };
    // '3' is a simple blocker of three layers, 'c' a basic tile of palette index 2 and 'C' a lock
    // of that colour. At i = 9 the loop would overwrite 'j' and 'J'.
    for (int i = 0; i < 6; ++i) {
        signs['1' + i] = {Blocker_Simple, i + 1};
        signs['a' + i] = {Basic, 0, 0, i};
        signs['A' + i] = {Blocker_Lock, 1, 0, i};
    }
    return signs;
}();

/// The goals' colours come first. The rest are simply the lowest: the game deals their pictures anew for each play.
void ChooseColors(LevelData& level, const LevelDesign& design) {
    // With four colours and goals for 3 and then 1, the palette becomes 3, 1, 0, 2, so 'a' stands
    // for colour 3.
    const auto add = [&](int color) {
        if (color != kNoColor && std::ssize(level.colors) < design.colorCount &&
            !std::ranges::count(level.colors, color))
            level.colors.push_back(color);
    };
    for (const Objective& objective : design.objectives)
        add(objective.basicColor);
    for (int color = 0; color < kBasicColorCount; ++color)
        add(color);

    level.colorSpawnChances.assign(kBasicColorCount, 0);
    for (const int color : level.colors)
        level.colorSpawnChances[color] = design.isLastColorRare ? 3 : 1;
    // The last colour stays at 1 while the others may have 3: of four colours, it then gets one
    // share in ten.
    level.colorSpawnChances[level.colors.back()] = 1;
}

void Paint(TileElement& tile, int color) {
    tile.basicElement = color;
    if (tile.elementType == Blocker_Lock)
        tile.elementInside = TileElement(Basic, color);
}

/// A cell whose colour is free stays empty for now, so that it matches nothing; the result says what belongs there.
std::vector<std::pair<Pos2D, TileElement>> LayOutCells(LevelData& level, const LevelDesign& design) {
    const Pos2D size(std::ssize(design.rows.at(0)), std::ssize(design.rows));
    level.tileMap = TileGrid(size);
    level.jellyMap = JellyGrid(size);

    std::vector<std::pair<Pos2D, TileElement>> freeCells;
    for (const Pos2D p : level.tileMap.Cells()) {
        // Rows are drawn from the top down while y counts from the bottom: of eight rows, y = 0
        // reads rows[7].
        const char letter = design.rows[size.y - 1 - p.y][p.x];
        if (letter == kHole)
            continue;
        // A free colour's index of -1 passes; 'd', index 3, is refused in a level of three
        // colours.
        if (!kSigns.contains(letter) || kSigns.at(letter).paletteIndex >= design.colorCount)
            throw LevelFault(fmt::format("'{}' means nothing here", letter));

        const Sign& sign = kSigns.at(letter);
        TileElement tile(sign.type, kNoColor, sign.layers);
        level.jellyMap[p] = tile.IsBlocker() ? design.jellyUnderBlockers : sign.jelly;
        if (tile.IsBlocker()) {
            tile.effectWaitRounds = tile.BlockerKind()->turnsBetweenReactions;
            tile.basicElement = level.colors.front();
        }
        if (sign.paletteIndex >= 0)
            Paint(tile, level.colors[sign.paletteIndex]);
        else if (tile.IsAbleToMatchPattern())
            freeCells.emplace_back(p, std::exchange(tile, TileElement()));
        level.tileMap[p] = tile;
    }
    return freeCells;
}

// Takes its own copy of the colours, to strike out those that fail. A colour listed more often is
// likelier to be picked, and erasing removes all its copies, so each is tried once at most.
bool PaintWithoutMatch(TileGrid& tiles, Pos2D p, std::vector<int> colors, RandomGenerator& random) {
    while (!colors.empty()) {
        const int color = random.Pick(colors);
        Paint(*tiles[p], color);
        if (PatternCheck::FindPatterns(tiles).empty())
            return true;
        std::erase(colors, color);
    }
    return false;
}

void FillInColors(LevelData& level, const std::vector<std::pair<Pos2D, TileElement>>& freeCells) {
    std::uint64_t seed = 0;
    // The seed comes from the id alone, so the same design gets the same colours on each build.
    // "ab" gives 97 * 31 + 98 = 3105.
    for (const char letter : level.id)
        seed = seed * 31 + letter;
    RandomGenerator random(seed);

    // A lock of a rare colour could wait a whole game for its match.
    std::vector<int> bag;
    std::vector<int> lockColors;
    for (const int color : level.colors) {
        bag.insert(bag.end(), level.colorSpawnChances[color], color);
        if (level.colorSpawnChances[color] == std::ranges::max(level.colorSpawnChances))
            lockColors.push_back(color);
    }

    for (int attempt = 0; attempt < kColoringAttempts; ++attempt) {
        // Each attempt starts again from the board without its free cells, while the generator
        // runs on and so deals differently.
        TileGrid tiles = level.tileMap;
        const bool isPainted = std::ranges::all_of(freeCells, [&](const auto& cell) {
            tiles[cell.first] = cell.second;
            return PaintWithoutMatch(tiles, cell.first, cell.second.IsBlocker() ? lockColors : bag, random);
        });
        // The last cell's check covered the whole board, so only the number of moves is left to
        // test.
        if (isPainted && std::ssize(PatternCheck::FindHints(tiles)) >= kMinFirstMoves) {
            level.tileMap = std::move(tiles);
            return;
        }
    }
    throw LevelFault("no colouring gives a choice of first moves without a ready match");
}

/// Tiles enter wherever a run of cells begins, so that no hole leaves a dry patch in its lee.
void PlaceSpawnCells(LevelData& level) {
    for (const Pos2D p : level.tileMap.Cells()) {
        auto directions = GravityDirectionsOf(level);
        // Drops a direction if the neighbour that tiles would come from is filled; a cell with
        // none left spawns nothing.
        std::erase_if(directions, [&](GravityDirection direction) {
            return level.tileMap.GetTile(p - TileGravity::GetDirectionPos2D(direction));
        });
        if (level.tileMap[p] && !directions.empty())
            level.spawnLocations.Set(p, directions);
    }
}

} // namespace

std::vector<GravityDirection> GravityDirectionsOf(const LevelData& level) {
    std::vector<GravityDirection> directions;
    // Gravity points down until the first change, so Down is left out if that change comes at turn
    // 0. Only the front is looked at, so the changes must be in order of turn.
    if (level.gravityChange.empty() || level.gravityChange.front().turn > 0)
        directions.push_back(GravityDirection::Down);
    for (const TileGravityChange& change : level.gravityChange)
        if (!std::ranges::count(directions, change.direction))
            directions.push_back(change.direction);
    return directions;
}

LevelData BuildLevel(const LevelDesign& design) {
    LevelData level;
    level.id = design.id;
    level.title = design.title;
    level.levelGoalType = design.isTimed ? LevelGoalType::Time : LevelGoalType::Turns;
    level.gravityChange = design.gravityChange;
    ChooseColors(level, design);
    FillInColors(level, LayOutCells(level, design));
    PlaceSpawnCells(level);

    level.questObjective = std::make_shared<QuestObjective>(design.questType, design.objectives);
    // Counts what the board really holds, replacing the design's amounts, and so has to follow the
    // random colouring.
    if (design.questType == QuestObjectiveType::Remove_All_Of_Type)
        for (Objective& objective : level.questObjective->objectives)
            objective.amountGoal = level.GetAmountOfElement(objective.element, objective.basicColor);
    return level;
}

} // namespace Tumbo::Testing
