// The JSON form of LevelData.

#include <limits>

#include <fmt/core.h>

#include "board/level/LevelCheck.h"
#include "board/level/LevelData.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"

namespace Tumbo {
namespace {

// One JSON value, with the member name to blame when it is not what the format asks for. Absent and null
// values read as the default of their type.
class Field {
public:
    // Keeps a pointer and a view, not copies, so the JSON value and the name must outlive the
    // field. A JSON null becomes a null pointer here, which lets the readers below treat it as
    // absent with a single test.
    Field(const Json* json, std::string_view fieldName)
        : value(json && !json->is_null() ? json : nullptr), name(fieldName) {}

    const Json* Value() const { return value; }

    // A member of an absent field is absent too, so lookups can be chained without checking each
    // step.
    Field operator[](const char* member) const {
        Require(!value || value->is_object(), "an object");
        return {value ? FindMember(*value, member) : nullptr, member};
    }

    std::string Text() const {
        // Checked before the conversion, because the JSON library would throw its own exception
        // type, which FromJson does not catch.
        Require(!value || value->is_string(), "a text");
        return value ? value->get<std::string>() : std::string();
    }

    template <typename T = int>
    T Number() const {
        // The range is tested as a double before the conversion to int, which would silently cut
        // off a larger number: 3000000000 is refused, as is 2.5. When T is an enum, any int passes
        // here, and CheckLevel decides whether it is a known value.
        Require(!value || (value->is_number_integer() && FitsInt(value->get<double>())), "a whole number");
        return static_cast<T>(value ? value->get<int>() : 0);
    }

    template <typename ReadItem>
    auto List(ReadItem readItem) const {
        // The call inside decltype is never run; it only names the item type.
        std::vector<decltype(readItem(*this))> items;
        if (!value)
            return items;
        Require(value->is_array(), "a list");
        for (const Json& item : *value)
            items.push_back(readItem(Field(&item, name)));
        return items;
    }

    std::vector<int> Numbers() const {
        return List([](const Field& item) { return item.Number(); });
    }

private:
    static bool FitsInt(double number) { return std::abs(number) <= std::numeric_limits<int>::max(); }

    void Require(bool condition, std::string_view expected) const {
        if (!condition)
            throw LevelFault(fmt::format("expected {} in \"{}\"", expected, name));
    }

    const Json* value;
    std::string_view name;
};

std::shared_ptr<QuestObjective> ReadQuest(const Field& quest) {
    // An absent quest is no fault yet; CheckGoals refuses the level for it later.
    if (!quest.Value())
        return nullptr;
    auto objectives = quest["objectives"].List([](const Field& objective) {
        // The constructor takes the amount before the colour. Both are plain ints, so swapping
        // them would still compile.
        return Objective(objective["element"].Number<ElementType>(), objective["amountGoal"].Number(),
                         objective["basicColor"].Number());
    });
    return std::make_shared<QuestObjective>(quest["questType"].Number<QuestObjectiveType>(), std::move(objectives));
}

void ReadLevel(const Field& json, LevelData& level) {
    // Read first, so that a fault in any later member can be logged with the level's identifier.
    level.id = json["id"].Text();
    level.title = json["title"].Text();
    if (const Json* reward = json["reward"].Value())
        level.reward = Reward::FromJson(*reward);
    // Only the texts are taken over here; Initialize builds the grid, the jelly and the spawn
    // cells from them.
    level.tileMapString = json["tileMapString"].Text();
    level.jellyString = json["jellyString"].Text();
    level.questObjective = ReadQuest(json["questObjective"]);
    level.goalActs = json["goalActs"].Numbers();
    level.colors = json["colors"].Numbers();
    level.colorSpawnChances = json["colorSpawnChances"].Numbers();
    level.levelGoalType = json["levelGoalType"].Number<LevelGoalType>();
    level.gravityChange = json["gravityChange"].List([](const Field& change) {
        return TileGravityChange{change["turn"].Number(), change["direction"].Number<GravityDirection>()};
    });
    level.spawnLocString = json["spawnLocString"].Text();
}

Json WriteQuest(const QuestObjective& quest) {
    // Starts as an array, so that a quest without objectives is written as an empty list and not
    // as null.
    Json objectives = Json::array();
    for (const Objective& objective : quest.objectives)
        objectives.push_back({{"element", objective.element},
                              {"basicColor", objective.basicColor},
                              {"amountGoal", objective.amountGoal}});
    return {{"questType", quest.questType}, {"objectives", objectives}};
}

Json WriteGravityChanges(const std::vector<TileGravityChange>& changes) {
    Json list = Json::array();
    for (const TileGravityChange& change : changes)
        list.push_back({{"turn", change.turn}, {"direction", change.direction}});
    return list;
}

} // namespace

std::shared_ptr<LevelData> LevelData::FromJson(const Json& json, std::string_view name) {
    // Created outside the try block, because the handler still needs the identifier that was read
    // before the fault.
    auto level = std::make_shared<LevelData>();
    try {
        if (!json.is_object())
            throw LevelFault("it is not a JSON object");
        // The order matters: Initialize needs the texts that ReadLevel stores, and CheckLevel
        // needs the structures that Initialize builds. Each of them reports by throwing
        // LevelFault, and the half-filled level is dropped with the null return.
        ReadLevel(Field(&json, "level"), *level);
        level->Initialize();
        CheckLevel(*level);
    } catch (const LevelFault& fault) {
        Log::Error("[LevelData] Level \"{}\" is refused: {}", level->id.empty() ? name : level->id, fault.what());
        return nullptr;
    }
    return level;
}

std::shared_ptr<LevelData> LevelData::ConvertFromJson(std::string_view text, std::string_view name) {
    // Text that cannot be parsed becomes a JSON null, which FromJson refuses as not being an
    // object, so both kinds of fault are logged in one place.
    return FromJson(ParseJson(text).value_or(Json()), name);
}

std::string LevelData::ConvertToJson() {
    // The three texts may be out of date after the structures were edited, so they are rewritten
    // before being stored. This changes the level's own members.
    TileMapToString();
    JellyToString();
    SpawnLocationsToString();
    // The member names must match those in ReadLevel: a name that differs would be read back as
    // absent and quietly take its default.
    const Json json = {
        {"title", title},
        {"id", id},
        {"reward", reward.ToJson()},
        {"tileMapString", tileMapString},
        {"jellyString", jellyString},
        {"questObjective", questObjective ? WriteQuest(*questObjective) : Json()},
        {"goalActs", goalActs},
        {"colors", colors},
        {"colorSpawnChances", colorSpawnChances},
        {"levelGoalType", levelGoalType},
        {"gravityChange", WriteGravityChanges(gravityChange)},
        {"spawnLocString", spawnLocString},
    };
    return ToText(json);
}

} // namespace Tumbo
