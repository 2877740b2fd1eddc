#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "board/level/LevelGoal.h"
#include "board/level/QuestObjective.h"
#include "board/level/Reward.h"
#include "board/level/SpawnLocations.h"
#include "board/model/Grid.h"
#include "board/model/TileGravity.h"
#include "engine/io/JsonFwd.h"

namespace Tumbo {

/// What is wrong with a level's text.
struct LevelFault : std::runtime_error {
    using runtime_error::runtime_error;
};

/// One level. It travels as a JSON object in which the grid, the jelly and the spawn cells are three compact texts.
/// The level manager shares the current one with the board, which plays on it in place: after a level the record
/// shows how it ended, and playing again takes a freshly read one.
struct LevelData {
    std::string title;
    std::string id;
    Reward reward;
    TileGrid tileMap;
    std::string tileMapString; ///< rows from the bottom, a line each; cells between commas; a blank is a hole
    JellyGrid jellyMap;
    std::string jellyString; ///< every cell's layers between commas, in scanning order
    std::shared_ptr<QuestObjective> questObjective;
    std::vector<int> goalActs;          ///< see LevelGoal
    std::vector<int> colors;            ///< the colours that new elements take
    std::vector<int> colorSpawnChances; ///< refill weights, indexed by colour
    LevelGoalType levelGoalType = LevelGoalType::Turns;
    std::vector<TileGravityChange> gravityChange;
    std::string spawnLocString; ///< "(x, y)|direction,direction@" for each spawn cell
    SpawnLocations spawnLocations;

    /// Level text is outside input. These two give a level that is initialised and safe to play, or log the
    /// level's name with the fault and give null. `name` is for that line, should the text have no "id".
    static std::shared_ptr<LevelData> ConvertFromJson(std::string_view text, std::string_view name = {});
    static std::shared_ptr<LevelData> FromJson(const Json& json, std::string_view name = {});
    /// Brings the three texts up to date first.
    std::string ConvertToJson();

    /// The level editor's starting point: empty cells, fed from the top row.
    static std::shared_ptr<LevelData> CreateEmpty(Pos2D size);

    void SetTitle(std::string newTitle) { title = std::move(newTitle); }
    void SetID(std::string newId) { id = std::move(newId); }

    /// Builds the grid, the jelly and the spawn cells from their texts, unless there is no grid text.
    /// This and the three readers below throw LevelFault.
    void Initialize();
    void TileMapFromString();
    void JellyFromString();
    const SpawnLocations& SpawnLocationsFromString();

    const std::string& TileMapToString();
    void JellyToString();
    void SpawnLocationsToString();

    /// The same layout and the very same quest, without the identifier and the reward.
    LevelData Copy() const;

    /// Jelly under holes does not count.
    int GetAmountOfJelly() const;
    /// Elements inside blockers count too. The colour matters only for elements that take part in patterns.
    int GetAmountOfElement(ElementType type, int color) const;
};

} // namespace Tumbo
