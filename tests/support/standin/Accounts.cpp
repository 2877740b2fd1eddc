/*
 * Keeps player accounts in memory, issues and checks their tokens, and plays uploaded events
 * through the game's rules. A new account starts with the content's player and level, and its
 * token carries its id, signed with this object's secret. ApplyUpload copies one account's records
 * into the member document, lets ApplyEvent and GrantChestReward work there, and copies them back.
 * That document is shared, so two uploads must not run at once.
 */
#include "support/standin/Accounts.h"

#include "backend/EventNames.h"
#include "backend/rules/Rules.h"
#include "support/standin/Credentials.h"

#include <ctime>

namespace Tumbo::Testing {
namespace {

namespace Evt = Backend::Evt;
namespace Rules = Backend::Rules;

constexpr std::int64_t kTokenLifetimeSeconds = 365 * 24 * 3600;

Json FindChestReward(const Json& gameData, const std::string& chestId) {
    // Iterating a Json object yields its values, so the areas may be keyed by name, as they are in
    // SampleContent.
    for (const Json& area : gameData.at("areaList"))
        for (const Json& chest : area.at("treasureChestList"))
            if (chest.at("id") == chestId)
                return chest.at("Content").at("Reward");
    // For an unknown chest GrantChestReward then reads only its defaults, and grants nothing.
    return Json::object();
}

} // namespace

Accounts::Accounts(Json content) : content(std::move(content)), secret(RandomSecret()) {}

Account* Accounts::Find(const std::string& email) {
    const auto found = byEmail.find(email);
    return found == byEmail.end() ? nullptr : &found->second;
}

Account& Accounts::Get(const std::string& email) {
    if (Account* account = Find(email))
        return *account;
    throw std::out_of_range("The stand-in has no account " + email);
}

Account& Accounts::FindOrCreate(const std::string& email) {
    const auto [entry, isNew] = byEmail.try_emplace(email);
    Account& account = entry->second;
    if (isNew) {
        // The size already counts the new entry, so the first account is player-1. Ids stay unique
        // because entries are never erased.
        account.id = "player-" + std::to_string(byEmail.size());
        account.player = content.at("player");
        account.player["playerID"] = account.id;
        account.level = content.at("level");
    }
    return account;
}

Account* Accounts::FindByToken(const std::string& token) {
    const std::optional<Json> payload = VerifyJwt(token, secret);
    // A token still holds in the very second of its expiry. Issued at 1000, it lasts up to and
    // including 31537000.
    if (!payload || payload->at("exp") < Now())
        return nullptr;
    // The map is keyed by e-mail but the token names the id, hence the search.
    for (auto& [email, account] : byEmail)
        if (payload->at("id") == account.id)
            return &account;
    return nullptr;
}

std::string Accounts::IssueToken(const Account& account) const {
    const std::int64_t now = Now();
    return MakeJwt({{"id", account.id}, {"role", "player"}, {"iat", now}, {"exp", now + kTokenLifetimeSeconds}},
                   secret);
}

// Equal passwords give equal hashes for as long as this object keeps its secret, which is what
// lets Login compare them.
std::string Accounts::HashPassword(const std::string& password) const {
    return Sign(password, secret);
}

// A fixed time replaces the real clock both for issuing tokens and for checking them, so moving it
// forward can expire a token.
std::int64_t Accounts::Now() const {
    return fixedTime.value_or(std::time(nullptr));
}

Json Accounts::ApplyUpload(Account& account, const Json& events) {
    document = content;
    document["player"] = account.player;
    document["level"] = account.level;
    for (const Json& event : events) {
        // Recorded before the rules see it, so rejected events are listed too.
        account.receivedEvents.push_back(event);
        try {
            ApplyEvent(account, event);
        } catch (const std::exception&) {
            // The game uploads the events that its rules rejected too; they change nothing here either.
        }
    }
    // A grant enters the record as it is handed out, so that both copies of the player stay equal.
    for (const Json& grant : account.pendingGrants) {
        try {
            Rules::ApplyServerEvent(document, grant);
        } catch (const std::exception&) {
            // A test may queue a broken grant to see what the game makes of it.
        }
    }
    account.player = document["player"];
    account.level = document["level"];
    // Hands the grants over and leaves an empty list, so that each goes out with one reply only.
    return std::exchange(account.pendingGrants, Json::array());
}

void Accounts::ApplyEvent(Account& account, const Json& event) {
    // Asked before the rules run, as they may record the chest. A chest already on record earns
    // nothing more, and an event that the rules reject throws past the grant.
    const bool opensNewChest = event.at("evt") == Evt::kChestOpen &&
                               !document["player"]["chests"].contains(event.at("chestID").get<std::string>());
    Rules::ApplyGameEvent(document, event);
    if (opensNewChest)
        GrantChestReward(account, event.at("chestID"));
}

void Accounts::GrantChestReward(Account& account, const std::string& chestId) {
    const Json reward = FindChestReward(document.at("gameData"), chestId);
    // With 40 diamonds and a lifeReward of 1, the chest queues two grants, which ApplyUpload
    // applies and returns in the same reply.
    if (const int diamonds = reward.value("diamonds", 0); diamonds > 0)
        account.pendingGrants.push_back({{"evt", Evt::kAddDiamonds}, {"diamonds", diamonds}});
    if (const int lives = reward.value("lifeReward", 0); lives > 0)
        account.pendingGrants.push_back({{"evt", Evt::kAddLives}, {"lives", lives}});
    // No server event carries a tea-table item: the game sees it when it next loads the player.
    if (const std::string item = reward.value("teaTableReward", ""); !item.empty())
        Rules::ApplyGameEvent(document, {{"evt", Evt::kUnlockTeaTableItemWithGameplay}, {"teaItemID", item}});
}

} // namespace Tumbo::Testing
