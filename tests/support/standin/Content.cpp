/*
 * Supplies backend documents for tests: one put together from the game's resource files, and a
 * small one written out in the code. BuiltInContent and WriteBuiltInContent walk the same list of
 * resources and use the same member names, so a document read by the first can be stored by the
 * second. Each resource is one member of the document, under the name that InfoOf gives it.
 */
#include "support/standin/Content.h"

#include "backend/VTResourceID.h"
#include "engine/core/BuildInfo.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace Tumbo::Testing {

using Backend::BuiltInResourceName;
using Backend::InfoOf;
using Backend::VTResourceID;

namespace {

// The player is added to kDataFiles by hand. Reading and writing both depend on this list, so a
// resource left out of it would be missing from the document and from the written folder alike.
std::vector<VTResourceID> AllResources() {
    std::vector ids = {VTResourceID::player};
    ids.insert(ids.end(), Backend::kDataFiles.begin(), Backend::kDataFiles.end());
    return ids;
}

/// Reads the roots directly, so that it works before any application has started.
Json ReadBuiltIn(VTResourceID id) {
    // The first root that has the file wins, and later roots serve only as fallbacks. That is why
    // a folder placed first can replace the shipped data. When no root has the file, the error
    // names it.
    for (const Files::Path& root : BuildInfo::ResourceRoots())
        if (const auto text = Files::Read(root / BuiltInResourceName(id)))
            return Json::parse(*text);
    throw std::runtime_error("The resource " + BuiltInResourceName(id) + " is missing");
}

} // namespace

Json BuiltInContent() {
    Json content;
    for (const VTResourceID id : AllResources())
        content[InfoOf(id).name] = ReadBuiltIn(id);
    return content;
}

// Every listed resource must be in the document: a missing member makes at() throw, by which time
// the files before it have been written.
void WriteBuiltInContent(const Json& content, const Files::Path& resourceRoot) {
    for (const VTResourceID id : AllResources())
        Files::Write(resourceRoot / BuiltInResourceName(id), ToText(content.at(InfoOf(id).name)));
}

Json SampleContent() {
    // The parts refer to each other by id, so a renamed level must change in levelData,
    // allLevelInfo and the level orders together. The level "boardless" is listed in allLevelInfo
    // alone, without data or a place in an order. Accounts::FindOrCreate fills in playerID for
    // each new account. The figure for lifePerSecond is 1/1800, cut short.
    return Json::parse(R"({
      "player": {
        "playerID": "", "lives": 5, "livesUnlimTill": 0, "firstLifeLost": 0, "diamonds": 100, "vp": 50,
        "boosters": {"guard": 1, "corgi": 0, "black_cab": 2},
        "powerups": {"beefeater": 1, "raven": 2, "doubleDecker": 0},
        "unlockedBoosters": {}, "unlockedPowerups": {}, "progression": {}, "friends": {"ann": {}},
        "level": "", "area": "", "hub": "", "lastSpin": 7, "lastSpinAdWatched": 0,
        "teaTable": {"tableClothId": "plain", "tableItems": [], "shopData": {}},
        "chests": {}, "hubStories": {}, "tutorials": {}
      },
      "level": {"vp": 0, "lastActive": 0, "isGolden": false, "remainingMoves": 0, "remainingTime": 0},
      "levels": {"levelData": {
        "moves": {"levelGoalType": 0, "goalActs": [20], "reward": {"teaItemID": ""}},
        "timed": {"levelGoalType": 1, "goalActs": [90], "reward": {"teaItemID": "teapot"}}
      }},
      "gameData": {
        "areaList": {"park": {
          "id": "park", "title": "Park", "GPS": {"lat": 0, "lon": 0}, "sponsor": {}, "hubList": {}, "infoPointList": [],
          "treasureChestList": [{"id": "box", "Content": {"Reward": {
            "diamonds": 40, "lifeReward": 1, "teaTableReward": "", "voucherReward": ""}}}]
        }},
        "allLevelInfo": {
          "moves": {"id": "moves", "isGolden": false},
          "timed": {"id": "timed", "isGolden": true},
          "boardless": {"id": "boardless", "isGolden": false}
        },
        "levelOrder": ["moves"], "goldenLevelOrder": ["timed"]
      },
      "gameSettings": {
        "maxLives": 5, "lifePerSecond": 0.0005555555555, "priceOfLife": 5.5, "priceOfMaxLife": 15,
        "priceExtraMove": 1.5, "priceLuckySpin": 5, "priceLevelSkip": 30, "priceChestOpen": 25,
        "priceBooster": {"guard": 3, "corgi": 4, "black_cab": 5},
        "pricePowerup": {"beefeater": 2, "raven": 2.5, "doubleDecker": 6},
        "vpSec": 0.5, "maxWait": 10, "vpLimit": 100, "vpLimitPeriod": 3600, "watchAdMultiplier": 1.5,
        "doubleDeckerMoves": 5, "doubleDeckerTime": 15, "diamondsMoreMoves": 5
      },
      "teaTableShopItems": {"teapot": {"price": 20, "priceDiamonds": 8}},
      "dynamicText": {
        "GetEarnVPtxt": "a", "GetWelcomeTxt": "b", "GetRewardTxt": "c", "GetGoToVoucherShopTxt": "d", "GetUseVPTxt": "e"
      }
    })");
}

} // namespace Tumbo::Testing
