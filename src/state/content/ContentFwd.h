#pragma once

#include <memory>
#include <vector>

// Content records are built once and shared by the game data, the level manager and the screens.

namespace Tumbo {

struct Area;
struct ChallengeLevelPack;
struct Chest;
struct Friend;
struct FriendMessage;
struct Hub;
struct Level;
class Sponsor;

using AreaPtr = std::shared_ptr<Area>;
using ChallengePackPtr = std::shared_ptr<ChallengeLevelPack>;
using ChestPtr = std::shared_ptr<Chest>;
using FriendPtr = std::shared_ptr<Friend>;
using FriendMessagePtr = std::shared_ptr<FriendMessage>;
using HubPtr = std::shared_ptr<Hub>;
using LevelPtr = std::shared_ptr<Level>;
using SponsorPtr = std::shared_ptr<Sponsor>;

using AreaList = std::vector<AreaPtr>;

} // namespace Tumbo
