#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "state/content/ContentFwd.h"

namespace Tumbo {

struct Friend {
    std::string ImageURL;
    std::map<std::string, int> LevelScores; ///< By level identifier.
    std::string Name;
    std::vector<FriendMessagePtr> Messages;
    std::string ID;
};

enum class FriendMessageType { ExtraLife };

struct FriendMessage {
    bool operator==(const FriendMessage& other) const { return MessageId == other.MessageId; }

    std::int64_t MessageId = 0;
    /// The sender. Weak, because a friend holds their messages.
    std::weak_ptr<Tumbo::Friend> Friend;
    FriendMessageType Type = FriendMessageType::ExtraLife;
    bool IsRead = false;
};

} // namespace Tumbo
