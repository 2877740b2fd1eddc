#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "state/Interaction.h"
#include "state/content/ContentFwd.h"
#include "state/content/GPS.h"

namespace Tumbo {

struct Item {
    std::string Category;
    std::string Id;
    bool IsOwned = false;
    int Price = 0;
};

struct Inventory {
    std::vector<Item> Items;
};

/// One played level. The times are in the ticks of an Interaction.
struct MovesData {
    std::int64_t StartTimeTick = 0;
    std::int64_t EndTimeTick = 0;
    int RandomSeed = 0;
    std::vector<Interaction> Moves;
    std::vector<BoosterType> Boosters;
};

/// A backend that answers by callback, perhaps before the operation returns. The BackEndHandler asks one; the only
/// implementation is the developer tools' offline stub.
class IBackEnd {
public:
    template <class... Results>
    using Reply = std::function<void(Results...)>;

    virtual ~IBackEnd() = default;

    virtual void GetInventory(Reply<Inventory> callback) = 0;
    virtual void TryPurchaseItem(const Item& item, Reply<bool, Item> callback) = 0;
    /// Answers with success and the voucher points earned.
    virtual void SendMoves(const MovesData& data, Reply<bool, int> callback) = 0;
    virtual void GetValue(const std::string& id, Reply<bool, std::string> callback) = 0;
    virtual void SetValue(const std::string& id, const std::string& value, Reply<bool> callback) = 0;
    /// Answers with the picture's address.
    virtual void GetImage(const std::string& imageId, Reply<std::string> callback) = 0;
    virtual void GetAllFriends(Reply<std::vector<FriendPtr>> callback) = 0;
    virtual void SetScoreForLevel(const std::string& levelName, int score, Reply<bool> callback) = 0;
    virtual void GetAllChests(Reply<std::vector<ChestPtr>> callback) = 0;
    virtual void GetAllAreas(Reply<AreaList> callback) = 0;
    /// Answers with the normal levels, the golden levels and the challenge packs.
    virtual void
    GetAllLevels(Reply<std::vector<LevelPtr>, std::vector<LevelPtr>, std::vector<ChallengePackPtr>> callback) = 0;
    virtual void GetAllLinks(Reply<std::map<std::string, std::string>> callback) = 0;
    virtual void GetWorldMapExtends(Reply<GPSRect> callback) = 0;
    virtual void GetFriendMessages(Reply<std::vector<FriendMessagePtr>> callback) = 0;
    virtual void FriendMessageUsed(const FriendMessagePtr& message) = 0;
};

} // namespace Tumbo
