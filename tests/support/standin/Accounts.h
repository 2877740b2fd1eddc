#pragma once

#include "engine/io/Json.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Tumbo::Testing {

struct Account {
    std::string id;
    std::string passwordHash; ///< Empty until a password is set.
    std::string installId;    ///< The device that registered last: the only one that may upload.
    Json profile = Json::object();
    Json player;
    Json level;
    Json receivedEvents = Json::array();
    Json pendingGrants = Json::array();
    std::map<std::string, std::string> answersByKey; ///< The replies to the uploads that bore a key.
};

/// What the stand-in's services know, without any HTTP: the content, the accounts and their tokens. The stand-in owns
/// it and lets one thread in at a time.
class Accounts {
public:
    explicit Accounts(Json content);

    Json content;
    std::optional<std::int64_t> fixedTime;

    Account* Find(const std::string& email);
    /// Throws when there is no such account.
    Account& Get(const std::string& email);
    Account& FindOrCreate(const std::string& email);
    /// The account of a token that is ours and has not expired.
    Account* FindByToken(const std::string& token);

    std::string IssueToken(const Account& account) const;
    std::string HashPassword(const std::string& password) const;

    /// Applies an upload to the account's player with the game's own rules, and returns the grants to reply with.
    Json ApplyUpload(Account& account, const Json& events);

private:
    std::int64_t Now() const;
    void ApplyEvent(Account& account, const Json& event);
    void GrantChestReward(Account& account, const std::string& chestId);

    std::string secret;
    std::map<std::string, Account> byEmail;
    Json document; ///< The content with one account's records in it, for the rules to work on.
};

} // namespace Tumbo::Testing
