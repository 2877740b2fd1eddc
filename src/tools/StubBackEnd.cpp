/*
 * Answers requests for friends, areas, levels and messages from tables in the code. Each getter
 * makes new objects and calls its callback before it returns, so a caller must have ready whatever
 * the callback uses. Areas bring their hubs with them, while levels come as two flat lists in the
 * order of play. `Refuse` is for operations that have no answer here, and throws.
 */
#include "tools/StubBackEnd.h"

#include "engine/core/Text.h"
#include "framekeep/utilities/NotImplemented.h"
#include "state/content/Area.h"
#include "state/content/Friend.h"
#include "state/content/Level.h"

namespace Tumbo {
namespace {

struct CannedHub {
    const char* name;
    const char* background;
    float yOffset;
};

// Each area must fill all three hubs. One left out would still be there, with null names, and
// `GetAllAreas` would hand it to `MakeHub` like the others.
struct CannedArea {
    const char* name;
    const char* background;
    float longitude, latitude;
    CannedHub hubs[3];
};

// clang-format off
constexpr CannedArea kAreas[] = {
    {"Kensington", "areamapKensington", 1250, 1080, {{"Kensington Palace", "Hub_KensingtonPalace", 140},
                                                     {"Victoria and Albert Museum", "Hub_VictoriaAlbert", -580},
                                                     {"Royal Albert Hall", "Hub_RoyalAlbertHall", 0}}},
    {"South Bank", "areamapSouthbank", 1150, 2000, {{"Tate Modern", "Hub_TateModern", 265},
                                                    {"The London Eye", "Hub_LondonEye", 0},
                                                    {"Shakespeare's Globe", "Hub_Shakespeare", -180}}},
    {"Westminster", "areamapWestminister", 1150, 1500, {{"Big Ben", "Hub_BigBen", 55},
                                                        {"Westminster Abbey", "Hub_WestministerAbbey", -465},
                                                        {"Buckingham Palace", "Hub_BuckinghamPalace", -50}}},
    {"The City", "areamapCity", 1400, 2100, {{"Tower of London", "Hub_TowerOfLondon", -465},
                                             {"Leadenhall Market", "Hub_LeadenhallMarket", 335},
                                             {"Tower Bridge", "Hub_TowerBridge", -185}}},
};
// clang-format on

constexpr std::string_view kNormalLevels =
    "01-01-Basic 01-02-Basic 01-03-Basic 01-05-Gravity 01-04-Gravity 01-08-Basic 01-09-Jelly 01-10-GravJelly "
    "01-06_Jelly 01-07-Jelly 02-01-Simple 02-10-EmptyJellyHard 02-08-JellyUnderHard 02-07-EmptyHard 02-02-Jelly "
    "02-09-SimpleHard 02-03-GravBlocked 02-04-Grav 03-03-BasicSpreading 03-09-BasicSimpleSpread 03-02-JellySimple "
    "03-08-RemoveSimpleSpread 03-04-QuestItem 03-01-Spreading 03-05-RemoveSimple 03-06-QuestGravity "
    "04-08-BasicObstructed 04-07-QuestItemBlocked 04-04-Basic 04-06-JellySpreading 05-09-JellyBlockers "
    "05-03-DeliverHidden 05-06-SpreadingHidden 07-06 06-10 08-04 06-01 08-01 07-03 08-05 06-07 06-08 07-02 07-07 "
    "07-05 08-07 07-08 09-02 07-10 06-05 07-09 203 91 95 951 939 2300 xquest 220 109 elevator 1511 125 29 06-02 "
    "06-04 06-06 08-08 09-01 09-05 09-06 10-03 09-07 09-08 09-10 10-01 10-05 10-02 10-04 10-07 10-10 10-08 10-09 "
    "10-06";

// Single spaces part the identifiers. The compiler joins the pieces of the literal with nothing in
// between, so each break needs a space on one side: the first piece here ends without one, and the
// second begins with it.
constexpr std::string_view kGoldenLevels =
    "02-05-JellyUnder 02-06-MultiLayer 03-07-QuestSimple 03-10-QuestSpreading 04-03-RemoveSimple 04-10-QuestGainer2"
    " 04-02-BasicGainer 04-01-Gainer 04-05-QuestGainer 04-09-JellyUnderGainer 05-05-BasicBlockers 05-08-3Blockers "
    "05-02-SimpleLock 05-04-JellyLock 05-01-Lock 05-07-Gainer 05-10-HiddenBasics 06-03 07-01 08-06 06-09 08-03 "
    "08-02 07-04 09-03 08-09 08-10 09-09 09-04 196 199 77 92 452 pyramid 30";

constexpr std::array kFriendNames{"Ada Plum",    "Basil Crumpet", "Clara Finch", "Dev Marlow",
                                  "Edith Okoro", "Felix Thistle", "Greta Lund"};
constexpr std::array kSenderNames{"Your Friend!", "Another Friend", "Some Friend"};
// With three names for nine messages, each name comes up three times, in turn.
constexpr std::size_t kMessageCount = 9;

// Every hub gets the same split: ten levels, three of them golden. That agrees with the tables: 4
// areas of 3 hubs make 12 hubs, which need 36 golden levels and 84 normal ones, just as many as
// are listed. Whoever adds a hub or a level has to keep these numbers together.
HubPtr MakeHub(const CannedHub& canned) {
    auto hub = std::make_shared<Hub>();
    hub->HubName = canned.name;
    hub->BackgroundResourceFileName = canned.background;
    hub->IngameBackgroundYOffset = canned.yOffset;
    hub->GoldlevelIndicies = {4, 6, 9};
    hub->TotalLevelCount = 10;
    return hub;
}

std::vector<LevelPtr> MakeLevels(std::string_view identifiers) {
    std::vector<LevelPtr> levels;
    for (const std::string& identifier : Split(identifiers, ' ')) {
        auto level = std::make_shared<Level>();
        // The index is the place in the list, taken before the level is added, and does not come
        // from the identifier: "01-05-Gravity" is fourth, so it has index 3 and is called "Level
        // 4". The golden list counts from 0 again, so indices and names occur in both.
        level->Index = static_cast<int>(levels.size());
        level->Name = Format("Level {0}", level->Index + 1);
        level->LoadIdentifier = identifier;
        levels.push_back(std::move(level));
    }
    return levels;
}

} // namespace

// It does not return, so nothing after a call to it runs.
void StubBackEnd::Refuse(const std::string& operation) {
    throw NotImplemented(operation);
}

void StubBackEnd::GetAllFriends(Reply<std::vector<FriendPtr>> callback) {
    std::vector<FriendPtr> friends;
    for (const char* name : kFriendNames)
        friends.push_back(std::make_shared<Friend>(Friend{.ImageURL = "https://friends.invalid/a.png", .Name = name}));
    callback(std::move(friends));
}

void StubBackEnd::GetAllAreas(Reply<AreaList> callback) {
    AreaList areas;
    for (const CannedArea& canned : kAreas) {
        // The reference is to the area itself, which the shared pointer in the list keeps alive,
        // and not to an element of the list. It would stay good even if the list grew.
        Area& area = *areas.emplace_back(std::make_shared<Area>());
        area.DisplayName = canned.name;
        area.BackgroundResourceFileName = canned.background;
        area.WorldmapPosition.Longitude = canned.longitude;
        area.WorldmapPosition.Latitude = canned.latitude;
        for (const CannedHub& hub : canned.hubs)
            area.Hubs.push_back(MakeHub(hub));
    }
    callback(std::move(areas));
}

void StubBackEnd::GetAllLevels(
    Reply<std::vector<LevelPtr>, std::vector<LevelPtr>, std::vector<ChallengePackPtr>> callback) {
    // The golden levels are a list of their own, not mixed in with the normal ones. There are no
    // challenge packs.
    callback(MakeLevels(kNormalLevels), MakeLevels(kGoldenLevels), {});
}

void StubBackEnd::GetFriendMessages(Reply<std::vector<FriendMessagePtr>> callback) {
    // A message refers to its sender weakly, and these senders are in no list of friends: so each lives in one
    // allocation with its message.
    struct Letter {
        FriendPtr sender = std::make_shared<Friend>();
        FriendMessage message;
    };
    std::vector<FriendMessagePtr> messages;
    for (std::size_t i = 0; i < kMessageCount; ++i) {
        // Each message has a sender object of its own, even where the name is the same, so senders
        // cannot be told apart or matched by pointer as if they were one friend.
        const auto letter = std::make_shared<Letter>();
        letter->sender->Name = kSenderNames[i % kSenderNames.size()];
        letter->message = {.MessageId = static_cast<std::int64_t>(i), .Friend = letter->sender};
        // The pointer leads to the message but shares ownership of the whole letter. As long as
        // someone holds the message, its sender lives too, and the weak reference can be followed;
        // a plain copy of the message would lose that.
        messages.emplace_back(letter, &letter->message);
    }
    callback(std::move(messages));
}

} // namespace Tumbo
