#pragma once

#include "state/handler/IBackEnd.h"

namespace Tumbo {

/// A backend without state, for working on what consumes content: it answers at once with new canned areas, levels,
/// friends and messages, and throws for everything else. The game itself shows none of this content.
class StubBackEnd : public IBackEnd {
public:
    void GetAllFriends(Reply<std::vector<FriendPtr>> callback) override;
    void GetAllAreas(Reply<AreaList> callback) override;
    void
    GetAllLevels(Reply<std::vector<LevelPtr>, std::vector<LevelPtr>, std::vector<ChallengePackPtr>> callback) override;
    void GetFriendMessages(Reply<std::vector<FriendMessagePtr>> callback) override;
    void FriendMessageUsed(const FriendMessagePtr&) override {}

    void GetInventory(Reply<Inventory>) override { Refuse(__func__); }
    void TryPurchaseItem(const Item&, Reply<bool, Item>) override { Refuse(__func__); }
    void SendMoves(const MovesData&, Reply<bool, int>) override { Refuse(__func__); }
    void GetValue(const std::string&, Reply<bool, std::string>) override { Refuse(__func__); }
    void SetValue(const std::string&, const std::string&, Reply<bool>) override { Refuse(__func__); }
    void GetImage(const std::string&, Reply<std::string>) override { Refuse(__func__); }
    void SetScoreForLevel(const std::string&, int, Reply<bool>) override { Refuse(__func__); }
    void GetAllChests(Reply<std::vector<ChestPtr>>) override { Refuse(__func__); }
    void GetAllLinks(Reply<std::map<std::string, std::string>>) override { Refuse(__func__); }
    void GetWorldMapExtends(Reply<GPSRect>) override { Refuse(__func__); }

private:
    [[noreturn]] static void Refuse(const std::string& operation);
};

} // namespace Tumbo
