/*
 * Decides whether a downloaded or stored resource can be used, by reading its members once and
 * seeing whether a read throws. HasResourceShape picks the check for the resource from a table,
 * runs it, and turns an exception into a logged warning and false. ParseResource puts the parsing
 * of the text in front of that. The checks change nothing and return nothing, so passing means
 * only that no read threw.
 */
#include "backend/ResourceShape.h"

#include "backend/JsonTree.h"
#include "engine/core/Log.h"

#include <initializer_list>

namespace Tumbo::Backend {
namespace {

constexpr std::size_t kLoggedErrorLength = 60;

using Names = std::initializer_list<const char*>;

const Names kBoosters = {"guard", "corgi", "black_cab"};
const Names kPowerups = {"beefeater", "raven", "doubleDecker"};

// Compares the exact JSON kind, which suits objects and arrays; numbers have several kinds and go
// through DoubleAt instead.
const Json& OfKind(const Json& node, Json::value_t kind) {
    if (node.type() != kind)
        throw std::invalid_argument("A member is of the wrong kind");
    return node;
}

const Json& ObjectAt(const Json& parent, const char* name) {
    return OfKind(Member(parent, name), Json::value_t::object);
}

const Json& ArrayAt(const Json& parent, const char* name) {
    return OfKind(Member(parent, name), Json::value_t::array);
}

// The values are thrown away, since only the exception matters. A null or a text such as "12"
// passes, as DoubleAt accepts both; an absent member or a text like "abc" does not.
void CheckNumbers(const Json& object, Names names) {
    for (const char* name : names)
        DoubleAt(object, name);
}

// Accepts a value of whatever kind, as long as the member exists.
void CheckPresent(const Json& object, Names names) {
    for (const char* name : names)
        Member(object, name);
}

// Each check reads what the game will read, in the game's way, and so throws where the game would.

void CheckPlayer(const Json& player) {
    CheckNumbers(player, {"lives", "livesUnlimTill", "firstLifeLost", "diamonds", "vp"});
    CheckPresent(player, {"playerID", "level", "area", "hub"});
    CheckNumbers(ObjectAt(player, "boosters"), kBoosters);
    CheckNumbers(ObjectAt(player, "powerups"), kPowerups);
    ObjectAt(player, "teaTable");
    // The loop visits the values of the object, not its keys. An empty object passes, so a player
    // without progress is valid.
    for (const Json& entry : ObjectAt(player, "progression")) {
        CheckNumbers(entry, {"score", "stars"});
        CheckPresent(entry, {"id", "hub"});
    }
    for (const Json& chest : ObjectAt(player, "chests"))
        CheckPresent(chest, {"id", "open"});
}

void CheckLevelState(const Json& level) {
    CheckNumbers(level, {"vp"});
}

void CheckLevels(const Json& levels) {
    for (const Json& level : ObjectAt(levels, "levelData")) {
        CheckNumbers(level, {"levelGoalType"});
        ArrayAt(level, "goalActs");
        CheckPresent(ObjectAt(level, "reward"), {"teaItemID"});
    }
}

void CheckGameData(const Json& gameData) {
    ArrayAt(gameData, "levelOrder");
    ArrayAt(gameData, "goldenLevelOrder");
    for (const Json& level : ObjectAt(gameData, "allLevelInfo"))
        CheckPresent(level, {"id", "isGolden"});
    for (const Json& area : ObjectAt(gameData, "areaList")) {
        CheckPresent(area, {"id", "title", "GPS", "sponsor"});
        ObjectAt(area, "hubList");
        ArrayAt(area, "infoPointList");
        for (const Json& chest : ArrayAt(area, "treasureChestList"))
            ObjectAt(ObjectAt(chest, "Content"), "Reward");
    }
}

void CheckGameSettings(const Json& settings) {
    CheckNumbers(settings,
                 {"maxLives", "lifePerSecond", "priceOfLife", "priceOfMaxLife", "priceExtraMove", "priceLuckySpin",
                  "priceLevelSkip", "priceChestOpen", "vpSec", "maxWait", "vpLimit", "vpLimitPeriod",
                  "watchAdMultiplier", "doubleDeckerMoves", "doubleDeckerTime", "diamondsMoreMoves"});
    CheckNumbers(ObjectAt(settings, "priceBooster"), kBoosters);
    CheckNumbers(ObjectAt(settings, "pricePowerup"), kPowerups);
}

void CheckTeaTableShopItems(const Json& items) {
    for (const Json& item : items)
        CheckNumbers(item, {"price"});
}

void CheckDynamicText(const Json& texts) {
    CheckPresent(texts, {"GetEarnVPtxt", "GetWelcomeTxt", "GetRewardTxt", "GetGoToVoucherShopTxt", "GetUseVPTxt"});
}

/// In the order of VTResourceID.
constexpr std::array kChecks = {CheckPlayer,       CheckLevelState,        CheckLevels,     CheckGameData,
                                CheckGameSettings, CheckTeaTableShopItems, CheckDynamicText};

} // namespace

bool HasResourceShape(VTResourceID id, const Json& data) {
    try {
        // The id is the index into kChecks, so a new resource needs its check at the same place in
        // both lists. An id beyond the table throws inside the try and ends as false, too.
        kChecks.at(static_cast<std::size_t>(id))(OfKind(data, Json::value_t::object));
        return true;
    } catch (const std::exception& error) {
        // The message ends with the member's name, and begins with the whole object that lacks it.
        const std::string_view message = error.what();
        // Keeps the last 60 characters: a message of 100 is cut from position 40. The min keeps a
        // shorter one whole, where the unsigned subtraction would otherwise wrap round and make
        // substr throw out of this handler.
        Log::Warning("[VTBackend] Unusable {}: ...{}", InfoOf(id).name,
                     message.substr(message.size() - std::min(message.size(), kLoggedErrorLength)));
        return false;
    }
}

std::optional<Json> ParseResource(VTResourceID id, std::string_view text) {
    std::optional<Json> data = ParseJson(text);
    // The shape is checked only after the text has parsed, so text that is not JSON gives no
    // warning from here.
    if (data && !HasResourceShape(id, *data))
        data.reset();
    return data;
}

} // namespace Tumbo::Backend
