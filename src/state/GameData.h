#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "board/model/BoardEnums.h"
#include "engine/core/PerRun.h"
#include "engine/io/JsonFwd.h"
#include "framekeep/panels/Panels.h"
#include "state/Containers.h"
#include "state/ItemPictureLoader.h"
#include "state/MechanicType.h"
#include "state/levels/ResourceInfo.h"

namespace Tumbo {

enum class BuyLifeType { OneLife, Refill, UnlimitedOne, UnlimitedSeven };

/// In the order in which the game shows them.
inline constexpr std::array kBoosterTypes = {BoosterType::guard, BoosterType::corgi, BoosterType::black_cab};
inline constexpr std::array kPowerupTypes = {PowerupType::beefeater, PowerupType::raven, PowerupType::doubleDecker};

/// The screens' window onto the player's economy, and the little that the game remembers for itself. Nothing here
/// changes gems, voucher points or stock: send an event through the BackendAdapter, and the containers follow.
///
///     if (GameData::Gems->Value() >= GameData::BoosterPrice->at(type)[pack]) ...
///     GameData::Gems->OnModified.Add(this, &Bar::ShowGems);
class GameData {
public:
    /// One number for each of the three packs on sale.
    using Packs = std::array<int, 3>;

    /// Empties the containers, and follows the backend's notifications from now on.
    static void InitializeAll();

    // The player.

    /// Taken from the player record once; after that it follows the notifications and the top bar's regeneration.
    static PerRun<TimedContainer> Lives;
    static PerRun<Container> Gems;
    static PerRun<Container> VoucherPoints;
    static PerRun<std::map<PowerupType, Container>> Powerups;
    static PerRun<std::map<BoosterType, Container>> Boosters;
    static PerRun<AreaContainer> Areas;
    static PerRun<GenericContainer<std::vector<FriendPtr>>> Friends;
    /// Its chests have nothing but their `Id`.
    static PerRun<GenericContainer<std::vector<ChestPtr>>> OpenedChests;

    // What the top bar regenerates lives by.

    static PerRun<float> lifePrSec;
    /// Unix seconds from which the next life is counted; 0 when lives are full.
    static PerRun<int> lastLifeGranted_TS;
    static PerRun<int> maxLives;

    // The boosters chosen for the next level, in the order of their choosing.

    static const std::vector<BoosterType>& ActivatedBoosters() { return *activatedBoosters; }
    static void SetActivatedBoosters(std::vector<BoosterType> boosters);
    static void ToggleBooster(BoosterType booster);
    static PerRun<Event<const std::vector<BoosterType>&>> ActivatedBoostersModified;

    // Prices in gems, and tuning. The game settings overwrite them, so that what is shown is what the rules charge.

    static PerRun<int> ExtraMovesCost;
    static PerRun<int> SkipLevelCost;
    static PerRun<int> VoucherPointsPerSecond;
    static PerRun<std::map<BoosterType, Packs>> BoosterPrice;
    static PerRun<std::map<BoosterType, Packs>> BoosterBuyAmount;
    static PerRun<std::map<PowerupType, Packs>> PowerupPrice;
    static PerRun<std::map<PowerupType, Packs>> PowerupBuyAmount;
    static PerRun<std::map<BuyLifeType, int>> LifePrice;
    static PerRun<int> DoubleDeckerMoves;
    static PerRun<int> DoubleDeckerTime; ///< Seconds.

    // Remembered for this run.

    static PerRun<std::vector<std::string>> ShownStories;
    static PerRun<std::map<std::string, std::string>> ShownTutorials;
    /// Never null.
    static PerRun<std::shared_ptr<ItemPictureLoader>> ttSpriteLoader;
    /// Downloaded pictures, by address.
    static std::map<std::string, Sprite>& SponsorSprites();
    static std::map<std::string, Sprite>& ImageSprites();

    // Remembered in the preferences.

    /// The mechanics whose page the player has not been shown.
    static PerRun<GenericPersistentContainer<std::vector<MechanicType>>> UnknownGameMechanics;
    /// The panel to open when a level starts, by load identifier.
    static PerRun<GenericPersistentContainer<std::map<std::string, Panels::PanelData>>> TutorialPanels;
    /// The level after which the tutorial-complete panel shows.
    static PerRun<GenericPersistentContainer<std::string>> TutorialRewardLevel;
    static PerRun<GenericPersistentContainer<std::vector<std::string>>> AreasSeen;
    /// Each hub's number of levels when its map was last shown.
    static PerRun<GenericPersistentContainer<std::map<std::string, int>>> LevelsCountForHub;

    static constexpr ResourceInfo Paths{};

    // The notifications' handlers.

    static void UpdateGem(const Json& change);
    static void UpdateVP(const Json& change);
    static void UpdateBoosters(const Json& change);
    static void UpdatePowerups(const Json& change);
    static void UpdateLifeFormula(const Json& change);

private:
    static PerRun<std::vector<BoosterType>> activatedBoosters;
};

struct GameItemsData {
    std::string gameitem;
    float datavalue = 0;
};

/// A designer's sheet of named values. The game does not read it.
struct GameItems {
    std::string SheetName;
    std::string WorksheetName;
    std::vector<GameItemsData> dataArray;
};

} // namespace Tumbo
