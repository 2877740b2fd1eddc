/*
 * Copies the backend's JSON document into the game's own state. The Get methods read either the
 * player's record or the shared game data, convert the values and push them into GameData or
 * LevelManager, while a few return a text or a board to the caller instead. GetAllGameData builds
 * the levels that GetProgression's records refer to, so the catalogue has to be loaded before
 * progression can be applied to it.
 */
#include "state/BackendAdapter.h"

#include <cmath>

#include "backend/JsonTree.h"
#include "engine/core/Text.h"
#include "state/GameData.h"
#include "state/LevelManager.h"
#include "state/content/Area.h"

namespace Tumbo {
namespace {

using namespace Backend;

/// What the rules charge for so many.
int PriceOf(int number, double priceOfOne) {
    // Rounds down once, after multiplying, so fractions add up across a pack: 3 at 0.5 cost 1,
    // where rounding each one first would give 0.
    return TruncateToInt(std::floor(priceOfOne * number));
}

// The price table decides which types and how many packs are filled. The amounts must hold each of
// those types, with at least as many packs. An amount of 5 at 9.5 each gives a pack price of 47.
template <class Type>
void PricePacks(std::map<Type, GameData::Packs>& prices, const std::map<Type, GameData::Packs>& amounts,
                const Json& pricesOfOne) {
    for (auto& [type, packs] : prices)
        for (std::size_t pack = 0; pack < packs.size(); ++pack)
            packs[pack] = PriceOf(amounts.at(type)[pack], DoubleAt(pricesOfOne, EnumName(type)));
}

// Updates existing entries only: a type without a container is logged and not added.
template <class Type>
void ReadStock(std::map<Type, Container>& stock, Type type, const Json& counts, std::string_view kind) {
    if (const auto found = stock.find(type); found != stock.end())
        found->second.SetValue(IntAt(counts, EnumName(type)));
    else
        Log::Error("getting count of {} with type of {} doesn't have a backend call", kind, EnumName(type));
}

AreaPtr ReadArea(const Json& json) {
    auto area = std::make_shared<Area>(MapArea(json));
    // Area's constructor makes one chest for each treasure record, in order. This walk relies on
    // that to pair chest and record by position, so the two lists must keep the same length and
    // order.
    auto chest = area->Chests.begin();
    for (const Json& record : Member(json, "treasureChestList"))
        (*chest++)->Content = ChestContent(MapReward(Member(Member(record, "Content"), "Reward")));
    return area;
}

/// An entry that names no level leaves a gap in the indexes.
std::vector<LevelPtr> PutInOrder(const std::vector<LevelPtr>& catalogue, const Json& order, bool golden) {
    std::vector<LevelPtr> levels;
    int position = 0;
    for (const Json& entry : order) {
        const std::string identifier = AsText(entry);
        if (const LevelPtr level = FindLevel(catalogue, identifier)) {
            // The level object is shared with the catalogue, so these writes show wherever it is
            // held. A level listed twice is added twice and keeps its last position.
            level->Index = position;
            // Or-ed so that the pass over the normal order leaves a flag that is already set.
            level->IsGolden |= golden;
            levels.push_back(level);
        } else if (golden) {
            Log::Info("Dropped: {}", identifier);
        }
        // Counts unmatched entries too: for the order a, x, b with x unknown, a gets index 0 and b
        // gets 2.
        ++position;
    }
    return levels;
}

} // namespace

void BackendAdapter::GetGameSettings() {
    const Json& settings = Member(DOM(), "gameSettings");
    GameData::SkipLevelCost = IntAt(settings, "priceLevelSkip");
    GameData::VoucherPointsPerSecond = IntAt(settings, "vpSec");
    GameData::ExtraMovesCost = IntAt(settings, "diamondsMoreMoves");
    GameData::DoubleDeckerMoves = IntAt(settings, "doubleDeckerMoves");
    GameData::DoubleDeckerTime = IntAt(settings, "doubleDeckerTime");

    PricePacks(*GameData::BoosterPrice, *GameData::BoosterBuyAmount, Member(settings, "priceBooster"));
    PricePacks(*GameData::PowerupPrice, *GameData::PowerupBuyAmount, Member(settings, "pricePowerup"));
    GameData::LifePrice->at(BuyLifeType::OneLife) = PriceOf(1, DoubleAt(settings, "priceOfLife"));
    // The refill has a flat price of its own and is not worked out from the price of one life.
    GameData::LifePrice->at(BuyLifeType::Refill) = IntAt(settings, "priceOfMaxLife");
}

// Takes effect once: while hasBeenSet is true, a further call leaves the running counter as it is.
void BackendAdapter::GetLivesLeft() {
    if (hasBeenSet)
        return;
    const int lives = IntAt(Player(), "lives");
    hasBeenSet = true; // Before the handlers run, for they read the counter.
    GameData::Lives->SetValue(lives);
}

void BackendAdapter::GetGems() {
    GameData::Gems->SetValue(IntAt(Player(), "diamonds"));
}

void BackendAdapter::GetLivesUnlimitedTimeLeft() {
    GameData::Lives->SetInfinite(IntAt(Player(), "livesUnlimTill"));
}

void BackendAdapter::GetVoucherPoints() {
    GameData::VoucherPoints->SetValue(IntAt(Player(), "vp"));
}

void BackendAdapter::GetFirstLifeLost() {
    GameData::Lives->SetTimeForNextLife(IntAt(Player(), "firstLifeLost"));
}

void BackendAdapter::GetBoosters() {
    for (const BoosterType type : kBoosterTypes)
        GetBooster(type);
}

void BackendAdapter::GetBooster(BoosterType boosterType) {
    ReadStock(*GameData::Boosters, boosterType, Member(Player(), "boosters"), "booster");
}

void BackendAdapter::GetPowerups() {
    for (const PowerupType type : kPowerupTypes)
        GetPowerup(type);
}

void BackendAdapter::GetPowerup(PowerupType powerupType) {
    ReadStock(*GameData::Powerups, powerupType, Member(Player(), "powerups"), "powerup");
}

// Replaces the whole list of opened chests. The entries made here are given only an identifier,
// not their content.
void BackendAdapter::GetChests() {
    std::vector<ChestPtr> opened;
    // Compared as lower-cased text, so "True" counts as open as well; other values leave the chest
    // out.
    for (const Json& entry : Member(Player(), "chests"))
        if (ToLower(TextAt(entry, "open")) == "true")
            opened.emplace_back(std::make_shared<Chest>())->Id = TextAt(entry, "id");
    GameData::OpenedChests->SetValue(std::move(opened));
}

void BackendAdapter::GetAllGameData() {
    GameData::InitializeAll();
    const Json& gameData = Member(DOM(), "gameData");

    AreaList areas;
    for (const Json& area : Member(gameData, "areaList"))
        areas.push_back(ReadArea(area));

    std::vector<LevelPtr> catalogue;
    for (const Json& info : Member(gameData, "allLevelInfo"))
        catalogue.push_back(std::make_shared<Level>(MapLevelInfo(info)));
    // Both orders pick from the same catalogue. A level named in both ends up golden, with its
    // golden position as index, because that pass runs second; a level named in neither is
    // dropped.
    auto normal = PutInOrder(catalogue, Member(gameData, "levelOrder"), false);
    auto golden = PutInOrder(catalogue, Member(gameData, "goldenLevelOrder"), true);

    LevelManager::Instance()->SetLevels(std::move(normal), std::move(golden), {});
    // Set after the levels, so that whoever reacts to the new areas finds the catalogue already
    // filled.
    GameData::Areas->SetValue(std::move(areas));
}

void BackendAdapter::GetProgression() {
    std::vector<progressionLevelJSON> records;
    for (const Json& entry : Member(Player(), "progression"))
        records.push_back({TextAt(entry, "id"), TextAt(entry, "hub"), IntAt(entry, "score"), IntAt(entry, "stars")});
    LevelManager::Instance()->SetProgression(records);
    // The list of areas has not changed, only the progress within it, so the change is announced
    // by hand.
    GameData::Areas->PokeChange();
}

std::string BackendAdapter::GetDOMArea() {
    return TextAt(Player(), "area");
}

std::string BackendAdapter::GetDOMHub() {
    return TextAt(Player(), "hub");
}

std::string BackendAdapter::GetDOMLevel() {
    return TextAt(Player(), "level");
}

void BackendAdapter::GetDynamicText(dynamicText dynamicTextIdentifier, DynamicText& text) {
    text.CallbackSetText(TextAt(Member(DOM(), "dynamicText"), EnumName(dynamicTextIdentifier)));
}

// The load identifier is both the key of the board in the document and the name handed to the
// parser.
std::shared_ptr<LevelData> BackendAdapter::GetLevelData(const Level& level) {
    const Json& boards = Member(Member(DOM(), "levels"), "levelData");
    return LevelData::FromJson(Member(boards, level.LoadIdentifier), level.LoadIdentifier);
}

} // namespace Tumbo
