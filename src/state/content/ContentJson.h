#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/io/JsonFwd.h"

// The content store's records, field for member. A member that is absent or null leaves its field at the default.

namespace Tumbo {

struct GpsJSON {
    float lat = 0;
    float lon = 0;
};

struct SponsorJSON {
    std::string imgURL;
    std::string name;
    std::string visitURL;
};

struct AreaListJSONHub {
    std::string title;
    std::vector<int> goldIndices;
    GpsJSON GPS;
    std::string id;
    int InGameYOffset = 0;
    std::optional<SponsorJSON> sponsor;
    int totalLevelCount = 0;
};

/// A chest's reward as the content store writes it.
struct JsonReward {
    std::string teaTableReward;
    std::string voucherReward;
    int diamonds = 0;
    int lifeReward = 0;
};

/// One of a chest's rewards as the offline stub writes it.
struct AreaListJSONReward {
    std::string RewardName;
    std::string Type;
    int Quantity = 0;
};

struct AreaListJSONTreasureContent {
    std::vector<AreaListJSONReward> Reward;
};

struct AreaListJSONTreasure {
    AreaListJSONTreasureContent Content;
    GpsJSON GPS;
    std::optional<SponsorJSON> sponsor;
    std::string id;
    std::string title;
    int unlockPrice = 0;
};

struct AreaListJSONInfoContent {
    std::string Body;
    std::string Header;
};

struct AreaListJSONInfoPoint {
    std::string id;
    AreaListJSONInfoContent Content;
    GpsJSON GPS;
};

struct AreaListJSONArea {
    std::string id;
    std::string title;
    GpsJSON GPS;
    std::vector<AreaListJSONHub> hubList;
    std::vector<AreaListJSONInfoPoint> infoPointList;
    std::optional<SponsorJSON> sponsor;
    std::vector<AreaListJSONTreasure> treasureChestList;
};

struct AllLevelInfoJSON {
    std::string title;
    bool isGolden = false;
    std::string id;
    std::optional<SponsorJSON> sponsor;
};

/// One entry of the player's "progression".
struct progressionLevelJSON {
    std::string levelIdentifier;
    std::string hub;
    int score = 0;
    int stars = 0;
};

/// The area's own members are required; those of the records inside it are not.
AreaListJSONArea MapArea(const Json& json);
AllLevelInfoJSON MapLevelInfo(const Json& json);
JsonReward MapReward(const Json& json);

} // namespace Tumbo
