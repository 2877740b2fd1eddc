#pragma once

#include <string>
#include <vector>

#include "state/content/Chest.h"
#include "state/content/ContentFwd.h"
#include "state/content/GPS.h"

namespace Tumbo {

struct StoryContent {
    StoryContent() = default;
    explicit StoryContent(const AreaListJSONInfoContent& json) : Header(json.Header), Body(json.Body) {}

    std::string Header;
    std::string Body;
};

/// What an info point on an area's map has to tell.
struct Story {
    Story() = default;
    explicit Story(const AreaListJSONInfoPoint& json) : Content(json.Content), Position(json.GPS), Id(json.id) {}

    StoryContent Content;
    GPS Position;
    std::string Id;
};

/// A landmark with a path of levels. It owns none of them: the catalogue hands levels out in order, wherever they are
/// played, and the player's progression remembers where that was.
struct Hub {
    Hub() = default;
    explicit Hub(const AreaListJSONHub& json);

    /// Chooses the background by the identifier; an unknown one changes nothing.
    void SetImage();
    std::string ToString() const { return "Hub - " + HubIdentifierString; }

    GPS AreamapPosition;
    std::vector<int> GoldlevelIndicies; ///< The places on the path that take a golden level.
    int TotalLevelCount = 0;
    std::string HubName;
    std::string BackgroundResourceFileName;
    float IngameBackgroundYOffset = 0;
    std::string HubIdentifierString;
    bool LeftTurnedButton = false;
};

/// A district of the world map.
struct Area {
    Area() = default;
    explicit Area(const AreaListJSONArea& json);

    /// Chooses the background by the identifier; an unknown one changes nothing.
    void SetBGImage();
    std::string ToString() const { return "Area - " + AreaIdentifierString; }

    std::vector<Story> InfoButtonStories;
    std::vector<ChestPtr> Chests;
    std::vector<HubPtr> Hubs;
    GPS WorldmapPosition;
    SponsorPtr AreaSponsor;
    std::string DisplayName;
    std::string BackgroundResourceFileName;
    std::string AreaIdentifierString;
    bool LeftTurnedButton = false;
};

} // namespace Tumbo
