#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/io/JsonFwd.h"
#include "framekeep/singletons/Singletons.h"
#include "state/content/Area.h"
#include "state/content/Level.h"

namespace Tumbo {

struct LevelData;

/// The first with that load identifier, or null.
LevelPtr FindLevel(const std::vector<LevelPtr>& levels, std::string_view levelId);

/// The level catalogue, and where in the world the player is. The one instance lasts for the run and holds the
/// catalogue; the position is static. A look-up that finds nothing gives null.
class LevelManager : public SingletonLoad<LevelManager> {
public:
    static constexpr int StarsPerLevel = 3;

    void Initialize();

    // The position. Each change of area or hub is reported to the backend. Reading one while there is none enters one
    // at random, and setting null is refused.

    static AreaPtr CurrentArea();
    static void SetCurrentArea(AreaPtr area);
    static void LeaveArea();
    static HubPtr CurrentHub();
    static void SetCurrentHub(HubPtr hub);
    static void LeaveHub();
    /// Until one is set, the next normal level; null when all of those are complete.
    static LevelPtr CurrentLevel();
    static void SetCurrentLevel(LevelPtr level);
    static std::vector<LevelPtr> CompletedLevelsForCurrentHub();
    static inline PerRun<std::shared_ptr<ChallengeProgress>> CurrentChallengePack;

    // The world.

    static AreaPtr GetAreaFromIdentifier(std::string_view areaIdentifier);
    static AreaPtr GetAreaFromHubIdentifier(std::string_view hubIdentifier);
    static HubPtr GetHubFromIdentifier(std::string_view hubIdentifier);
    static std::vector<HubPtr> GetAllHubs();
    static AreaPtr GetRandomArea();
    static HubPtr GetRandomHubInArea(const Area& area);

    // The catalogue.

    /// Reads the progression into the levels. The packs are not kept: SetChallengePacks is their way in.
    void SetLevels(std::vector<LevelPtr> normalLevels, std::vector<LevelPtr> goldenLevels,
                   const std::vector<ChallengePackPtr>& challengeLevels);
    void SetProgression(const std::vector<progressionLevelJSON>& progression);
    void UpdateProgression(const Json& change);

    /// The first in catalogue order that is not complete.
    LevelPtr GetNextLevel() const;
    LevelPtr GetNextGoldenLevel() const;
    LevelPtr GetLevelFromIdentifier(std::string_view levelId) const;
    LevelPtr GetNormalLevel(std::string_view levelId) const { return FindLevel(allNormalLevels, levelId); }
    LevelPtr GetGoldenLevel(std::string_view levelId) const { return FindLevel(allGoldenLevels, levelId); }
    const std::vector<LevelPtr>& GetAllNormalLevels() const { return allNormalLevels; }
    const std::vector<LevelPtr>& GetAllGoldenLevels() const { return allGoldenLevels; }
    /// Normal and golden together, by index.
    std::vector<LevelPtr> GetCompletedLevels() const;
    std::vector<LevelPtr> GetNotCompletedLevels() const;
    /// In the order of their completion.
    std::vector<LevelPtr> GetCompletedLevelsForHub(std::string_view hub) const;
    int GetNumberOfGoldenLevels() const { return static_cast<int>(allGoldenLevels.size()); }
    int TotalNumberOfStarsPossible() const;
    /// The current level's place among the normal levels, or -1.
    int GetCurrentLevelIndex() const;

    void SetChallengePacks(std::vector<ChallengePackPtr> packs) { allChallengeLevels = std::move(packs); }
    ChallengePackPtr GetHubChallenge(std::string_view forHub) const;
    /// Replaces the pack of the same hub, if there is one.
    void SetHubChallenge(ChallengePackPtr pack);
    int GetChallengePackCount() const { return static_cast<int>(allChallengeLevels.size()); }

    // The board.

    /// Reads a fresh board, has its colours shuffled and makes it current. Null when the level is faulty.
    static std::shared_ptr<LevelData> LoadLevelData(const Level& level);
    /// Asks the tile resources to shuffle the basic colours' looks, but for the colours given.
    static inline PerRun<Event<const std::vector<int>&>> ShuffleBasicColors;

    std::shared_ptr<LevelData> CurrentLevelData;

private:
    template <class Filter>
    std::vector<LevelPtr> Select(Filter wanted, int Level::*sortKey) const;

    std::vector<LevelPtr> allGoldenLevels;
    std::vector<LevelPtr> allNormalLevels;
    std::vector<ChallengePackPtr> allChallengeLevels;

    static inline PerRun<AreaPtr> currentArea;
    static inline PerRun<HubPtr> currentHub;
    static inline PerRun<LevelPtr> currentLevel;
};

} // namespace Tumbo
