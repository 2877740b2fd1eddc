/*
 * Builds the areas and hubs of the world map from their parsed JSON records. An area creates its
 * sponsor, hubs and chests from the nested records, and both types look up their background in a
 * fixed table by identifier. The constructors do this look-up themselves; an object filled in by
 * hand needs SetBGImage or SetImage called once its identifier is set.
 */
#include "state/content/Area.h"

#include <span>

#include "state/content/Sponsor.h"

namespace Tumbo {
namespace {

struct Background {
    std::string_view identifier;
    std::string_view resourceName;
};

// Identifiers match by exact spelling and case: "south_bank_and_bankside" would find no row.
constexpr Background kAreaBackgrounds[] = {
    {"kensington_and_south_kensington", "areamapKensington"},
    {"city_of_london", "areamapCity"},
    {"South_Bank_and_Bankside", "areamapSouthbank"},
    {"westminster", "areamapWestminister"},
    {"greenwich", "areamapGreenwich"},
    {"covent_garden", "areamapCoventGarden"},
};

constexpr Background kHubBackgrounds[] = {
    {"kensington_palace", "Hub_KensingtonPalace"},
    {"victoria_and_albert_museum", "Hub_VictoriaAlbert"},
    {"royal_albert_hall", "Hub_RoyalAlbertHall"},
    {"tower_of_london", "Hub_TowerOfLondon"},
    {"leadenhall_market", "Hub_LeadenhallMarket"},
    {"tower_bridge", "Hub_TowerBridge"},
    {"tate_modern", "Hub_TateModern"},
    {"the_london_eye", "Hub_LondonEye"},
    {"shakespeare_globe_theatre", "Hub_Shakespeare"},
    {"big_ben", "Hub_BigBen"},
    {"westminster_abbey", "Hub_WestministerAbbey"},
    {"buckingham_palace", "Hub_BuckinghamPalace"},
    {"cutty_sark", "Hub_CuttySark"},
    {"royal_observatory", "Hub_RoyalObservatory"},
    {"greenwich_market", "Hub_GreenwichMarket"},
    {"royal_opera_house", "Hub_RoyalOperaHouse"},
    {"piazza_market", "Hub_PiazzaMarket"},
    {"lyceum_theatre", "Hub_LyceumTheatre"},
};

// Scans to the end, so if two rows shared an identifier the later one would win.
void ChooseBackground(std::span<const Background> table, std::string_view identifier, std::string& resourceName) {
    for (const Background& row : table)
        if (row.identifier == identifier)
            resourceName = row.resourceName;
}

} // namespace

Hub::Hub(const AreaListJSONHub& json)
    : AreamapPosition(json.GPS), GoldlevelIndicies(json.goldIndices), TotalLevelCount(json.totalLevelCount),
      HubName(json.title), IngameBackgroundYOffset(static_cast<float>(json.InGameYOffset)),
      HubIdentifierString(json.id) {
    // Done in the body because the look-up reads HubIdentifierString, which is declared, and so
    // initialised, after BackgroundResourceFileName.
    SetImage();
}

void Hub::SetImage() {
    ChooseBackground(kHubBackgrounds, HubIdentifierString, BackgroundResourceFileName);
}

Area::Area(const AreaListJSONArea& json)
    : InfoButtonStories(json.infoPointList.begin(), json.infoPointList.end()), WorldmapPosition(json.GPS),
      AreaSponsor(std::make_shared<Sponsor>(json.sponsor)), DisplayName(json.title), AreaIdentifierString(json.id) {
    SetBGImage();
    for (const AreaListJSONHub& hub : json.hubList)
        Hubs.push_back(std::make_shared<Hub>(hub));
    // One chest per record, in the order of the list: ReadArea later fills in the contents by
    // position.
    for (const AreaListJSONTreasure& chest : json.treasureChestList)
        Chests.push_back(std::make_shared<Chest>(chest));
}

void Area::SetBGImage() {
    ChooseBackground(kAreaBackgrounds, AreaIdentifierString, BackgroundResourceFileName);
}

} // namespace Tumbo
