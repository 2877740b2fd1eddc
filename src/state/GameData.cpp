/*
 * Keeps the player's economy in observable values that follow the backend along two paths. Reading
 * gems, voucher points, stock, lives or opened chests first runs a hook that calls the
 * BackendAdapter, while notifications push changes in through the Update handlers, which take
 * `newValue` out of the change and hand it to a setter. InitializeAll registers those handlers, so
 * no notification reaches them before it has run. Prices and amounts start from the constants
 * here, and the remembered lists start from defaults that stand in when a stored preference cannot
 * be read.
 */
#include "state/GameData.h"

#include <cmath>

#include "backend/JsonTree.h"
#include "backend/pictures/ImageDownloader.h"
#include "state/BackendAdapter.h"

namespace Tumbo {
namespace {

using namespace Backend;

// One index picks both price and amount, so the two arrays must stay in step: pack 0 sells 3
// pieces for 9 gems, pack 1 sells 9 for 25, and pack 2 sells 18 for 44.
constexpr GameData::Packs kPackPrices = {9, 25, 44};
constexpr GameData::Packs kPackAmounts = {3, 9, 18};
// Shared by the panel table and the reward level below, so that both start out naming the same
// level.
constexpr char kTutorialLevel[] = "01-03-Basic";
/// The rate of regeneration is cut to five decimals.
constexpr float kLifeRateScale = 100000.f;

// Each type gets its own copy of the packs, so overwriting the price of one leaves the others as
// they were.
template <class Type, std::size_t N>
std::map<Type, GameData::Packs> SameForEach(const std::array<Type, N>& types, GameData::Packs packs) {
    std::map<Type, GameData::Packs> table;
    for (const Type type : types)
        table[type] = packs;
    return table;
}

// Makes one container for each type, with a hook that asks for that type alone. The hook captures
// the type and the member pointer by value, because it runs long after this function has returned,
// and it looks the adapter up at each read. The handlers below use `at`, which throws for a type
// that has no container here.
template <class Type, std::size_t N>
std::map<Type, Container> Stock(const std::array<Type, N>& types, void (BackendAdapter::*refresh)(Type)) {
    std::map<Type, Container> stock;
    for (const Type type : types)
        stock.try_emplace(type, [=] { (*BackendAdapter::Instance().*refresh)(type); });
    return stock;
}

// A single read of `Lives->Value()` makes all three requests. Infinite, IsMax and the time getters
// do not run this hook: they answer from the stamps as last set.
void RefreshLives() {
    BackendAdapter& adapter = *BackendAdapter::Instance();
    adapter.GetLivesLeft();
    adapter.GetLivesUnlimitedTimeLeft();
    adapter.GetFirstLifeLost();
}

// Gives a reference, not a copy, so a handler must not keep it beyond its own call.
const Json& NewValue(const Json& change) {
    return Member(change, "newValue");
}

} // namespace

PerRun<TimedContainer> GameData::Lives{[] { return TimedContainer(RefreshLives); }};
PerRun<Container> GameData::Gems{[] { return Container([] { BackendAdapter::Instance()->GetGems(); }); }};
PerRun<Container> GameData::VoucherPoints{
    [] { return Container([] { BackendAdapter::Instance()->GetVoucherPoints(); }); }};
PerRun<std::map<PowerupType, Container>> GameData::Powerups{
    [] { return Stock(kPowerupTypes, &BackendAdapter::GetPowerup); }};
PerRun<std::map<BoosterType, Container>> GameData::Boosters{
    [] { return Stock(kBoosterTypes, &BackendAdapter::GetBooster); }};
PerRun<AreaContainer> GameData::Areas;
// Friends and areas have no hook, so reading them gives what was last set and raises no event.
PerRun<GenericContainer<std::vector<FriendPtr>>> GameData::Friends;
PerRun<GenericContainer<std::vector<ChestPtr>>> GameData::OpenedChests{
    [] { return GenericContainer<std::vector<ChestPtr>>([] { BackendAdapter::Instance()->GetChests(); }); }};

PerRun<float> GameData::lifePrSec;
PerRun<int> GameData::lastLifeGranted_TS;
PerRun<int> GameData::maxLives;

PerRun<std::vector<BoosterType>> GameData::activatedBoosters;
PerRun<Event<const std::vector<BoosterType>&>> GameData::ActivatedBoostersModified;

PerRun<int> GameData::ExtraMovesCost{[] { return 5; }};
PerRun<int> GameData::SkipLevelCost{[] { return 29; }};
PerRun<int> GameData::VoucherPointsPerSecond{[] { return 2; }};
PerRun<int> GameData::DoubleDeckerMoves{[] { return 5; }};
PerRun<int> GameData::DoubleDeckerTime{[] { return 30; }};
PerRun<std::map<BoosterType, GameData::Packs>> GameData::BoosterPrice{
    [] { return SameForEach(kBoosterTypes, kPackPrices); }};
PerRun<std::map<BoosterType, GameData::Packs>> GameData::BoosterBuyAmount{
    [] { return SameForEach(kBoosterTypes, kPackAmounts); }};
PerRun<std::map<PowerupType, GameData::Packs>> GameData::PowerupPrice{
    [] { return SameForEach(kPowerupTypes, kPackPrices); }};
PerRun<std::map<PowerupType, GameData::Packs>> GameData::PowerupBuyAmount{
    [] { return SameForEach(kPowerupTypes, kPackAmounts); }};
PerRun<std::map<BuyLifeType, int>> GameData::LifePrice{[] {
    using enum BuyLifeType;
    return std::map<BuyLifeType, int>{{OneLife, 5}, {Refill, 15}, {UnlimitedOne, 65}, {UnlimitedSeven, 200}};
}};

PerRun<std::vector<std::string>> GameData::ShownStories;
PerRun<std::map<std::string, std::string>> GameData::ShownTutorials;
PerRun<std::shared_ptr<ItemPictureLoader>> GameData::ttSpriteLoader{
    [] { return std::make_shared<ItemPictureLoader>(); }};

// The name is part of the storage key, here `UnknownMechanics.Value`. Renaming it would leave a
// player's saved list behind and start again from this one, in which every mechanic named here is
// still to be shown.
PerRun<GenericPersistentContainer<std::vector<MechanicType>>> GameData::UnknownGameMechanics{[] {
    using enum MechanicType;
    return GenericPersistentContainer("UnknownMechanics",
                                      std::vector{Advanced_Color, Advanced_Vacuum, Blocker_Simple, Blocker_Lock,
                                                  Blocker_Spreading, Blocker_Alt_Spreading, Blocker_Gainer,
                                                  Blocker_Movable, Jelly, Quest_Tile, Gravity});
}};
PerRun<GenericPersistentContainer<std::map<std::string, Panels::PanelData>>> GameData::TutorialPanels{[] {
    const std::map<std::string, Panels::PanelData> panels{{kTutorialLevel, Panels::Menu::TutorialOverlay}};
    return GenericPersistentContainer("TutorialPanels", panels);
}};
// The conversion to std::string matters: the container's type is deduced from this argument, and a
// bare character array would give the wrong one.
PerRun<GenericPersistentContainer<std::string>> GameData::TutorialRewardLevel{
    [] { return GenericPersistentContainer("TutorialReward", std::string(kTutorialLevel)); }};
PerRun<GenericPersistentContainer<std::vector<std::string>>> GameData::AreasSeen{
    [] { return GenericPersistentContainer("AreasSeen", std::vector<std::string>()); }};
PerRun<GenericPersistentContainer<std::map<std::string, int>>> GameData::LevelsCountForHub{
    [] { return GenericPersistentContainer("LevelsCountForHub", std::map<std::string, int>()); }};

// Hands out the downloader's own map, so a change made through it is seen there too.
std::map<std::string, Sprite>& GameData::SponsorSprites() {
    return ImageDownloader::SponsorSprites();
}

std::map<std::string, Sprite>& GameData::ImageSprites() {
    return ImageDownloader::ImageSprites();
}

// Emptying goes through the setters, so handlers hear of it: the counts tell theirs only if they
// were not 0 already, the lists in any case. Lives are left alone.
void GameData::InitializeAll() {
    Gems->SetValue(0);
    VoucherPoints->SetValue(0);
    Areas->SetValue({});
    Friends->SetValue({});
    OpenedChests->SetValue({});
    for (const auto type : {PowerupType::beefeater, PowerupType::doubleDecker, PowerupType::raven})
        Powerups->at(type).SetValue(0);
    for (const auto type : {BoosterType::black_cab, BoosterType::corgi, BoosterType::guard})
        Boosters->at(type).SetValue(0);

    // The start-up comes here twice. That does no harm: a handler run again sets the same values.
    BackendAdapter& adapter = *BackendAdapter::Instance();
    adapter.RegisterBackendCallback(Notification::kDiamondsChanged, UpdateGem);
    adapter.RegisterBackendCallback(Notification::kVPChanged, UpdateVP);
    adapter.RegisterBackendCallback(Notification::kBoostersChanged, UpdateBoosters);
    adapter.RegisterBackendCallback(Notification::kPowerupChanged, UpdatePowerups);
    adapter.RegisterBackendCallback(Notification::kLifeFormulaChanged, UpdateLifeFormula);
}

void GameData::SetActivatedBoosters(std::vector<BoosterType> boosters) {
    activatedBoosters = std::move(boosters);
    (*ActivatedBoostersModified)(*activatedBoosters);
}

// std::erase reports how many entries it removed, and 0 means that the booster was not chosen yet.
// Toggling guard, corgi and guard again leaves corgi alone, and a booster chosen anew goes to the
// end.
void GameData::ToggleBooster(BoosterType booster) {
    if (std::erase(*activatedBoosters, booster) == 0)
        activatedBoosters->push_back(booster);
    (*ActivatedBoostersModified)(*activatedBoosters);
}

// The change carries the new total, and the container works out the difference: going from 120 to
// 95 tells the handlers 95 and -25.
void GameData::UpdateGem(const Json& change) {
    Gems->SetValue(AsInt(NewValue(change)));
}

void GameData::UpdateVP(const Json& change) {
    VoucherPoints->SetValue(AsInt(NewValue(change)));
}

// Counts are looked up by the enum's name, so renaming an enumerator breaks the match with the
// record. A booster whose count is unchanged raises no event.
void GameData::UpdateBoosters(const Json& change) {
    for (const auto type : kBoosterTypes)
        Boosters->at(type).SetValue(IntAt(NewValue(change), EnumName(type)));
}

void GameData::UpdatePowerups(const Json& change) {
    for (const auto type : {PowerupType::beefeater, PowerupType::doubleDecker, PowerupType::raven})
        Powerups->at(type).SetValue(IntAt(NewValue(change), EnumName(type)));
}

void GameData::UpdateLifeFormula(const Json& change) {
    const Json& formula = NewValue(change);
    // This must come before the lives are set: SetValue asks Infinite whether to store the count,
    // and would otherwise judge by the old stamp.
    Lives->SetInfinite(IntAt(formula, "livesUnlimTill"));
    // The record stops its life clock only once it is full. If its own regeneration filled it before the top bar's
    // did, the count on the device would otherwise stay short, with no clock left to fill it.
    const bool recordIsFull =
        IntAt(formula, "firstLifeLost") == 0 && IntAt(formula, "lives") >= IntAt(formula, "maxLives");
    // With a full record of 5 lives out of 5 and 4 on the device, the count becomes 5. With 4 out
    // of 5 in the record and no `updateLives`, it is left to the top bar. Reading `Value` runs the
    // refresh hook, which is skipped when the earlier tests settle the matter.
    if (BoolAt(formula, "updateLives") || (recordIsFull && Lives->Value() < IntAt(formula, "lives")))
        Lives->SetValue(IntAt(formula, "lives"));
    // For example 0.0020833 becomes 208.33, is floored to 208 and ends as 0.00208. A positive rate
    // below 0.00001 becomes 0.
    lifePrSec = std::floor(FloatAt(formula, "lifePrSec") * kLifeRateScale) / kLifeRateScale;
    lastLifeGranted_TS = IntAt(formula, "firstLifeLost");
    maxLives = IntAt(formula, "maxLives");
}

} // namespace Tumbo
